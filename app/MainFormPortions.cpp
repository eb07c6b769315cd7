// Portions: the list beside the weight fields and the user's own portions of a product.
#include "Dialogs.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "MealTexts.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "PortionPicker.h"
#include "PortionTexts.h"
#include "PortionsDialog.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "StringGridModel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include <cmath>

void TFendaroMainForm::SetUpPortions() {
    m_portionPicker = new PortionPicker(PortionComboBox, PortionLabel, *m_products, this);
    connect(m_portionPicker, &PortionPicker::PortionChosen, this, &TFendaroMainForm::PortionChosen);
    connect(m_portionPicker, &PortionPicker::AddRequested, this,
            [this] { AddProductButtonClick(PortionComboBox); });
    // A weight typed by hand is no longer the portion's.
    for (Edit* field : {ProductKgEdit, ProductGEdit})
        connect(field, &QLineEdit::textEdited, m_portionPicker, &PortionPicker::ChooseGrams);

    MenuItemPortions = PopupMenuProductStringGrid->addAction(QString());
    MenuItemPortions->setObjectName(QStringLiteral("MenuItemPortions"));
    connect(MenuItemPortions, &QAction::triggered, this, [this] {
        // The menu's row is the product; the chosen one comes back when the menu has closed.
        OpenPortionsDialog(ProductStringGrid->Row());
    });
    MainMenuItemPortions = MainMenu->addAction(QString());
    MainMenuItemPortions->setObjectName(QStringLiteral("MainMenuItemPortions"));
    connect(MainMenuItemPortions, &QAction::triggered, this, [this] {
        if (ProductStringGrid->Row() < 0) {
            if (m_language->Known())
                Dlg().Message(MealTexts::SelectProductMessage(Language()));
            FocusUnlessPhone(SearchEdit);
            return;
        }
        OpenPortionsDialog(ProductStringGrid->Row());
    });
    m_portionPicker->ShowProduct(-1, Language());
    SetUpMatchFilter();
}

void TFendaroMainForm::ApplyPortionTexts() {
    if (!m_language->Known())
        return;
    m_portionPicker->ApplyTexts(Language());
    MenuItemPortions->setText(PortionTexts::MenuItem(Language()));
    MainMenuItemPortions->setText(PortionTexts::MenuItem(Language()));
    MenuItemShowOnlyMatches->setText(PortionTexts::ShowOnlyMatches(Language()));
    MenuItemShowOnlyMatches->setChecked(ShowsOnlyMatches());
}

void TFendaroMainForm::ShowPortionsOfChosenProduct() {
    m_portionPicker->ShowProduct(ProductStringGrid->Row(), Language());
}

void TFendaroMainForm::PortionChosen(double grams) {
    // The fields hold whole grams; what is added is the portion's own weight (AddProductButtonClick).
    const double rounded = NumberText::RoundHalfEven(grams);
    const double kilograms = std::floor(rounded / 1000);
    ProductKgEdit->setText(NumberText::FloatToText(kilograms));
    ProductGEdit->setText(NumberText::FloatToText(rounded - kilograms * 1000));
}

void TFendaroMainForm::OpenPortionsDialog(int row) {
    if (row < 0 || row >= m_products->RowCount() || !m_language->Known())
        return;
    // The dialog holds on to the row, which may move while it is open (an edit elsewhere
    // is not possible, but the table may be reloaded).
    const QPersistentModelIndex product(m_products->Model()->index(row, 0));
    auto* dialog = new PortionsDialog(m_products->Cell(ProductTable::Name, row),
                                      m_products->Extras(row).Portions, Language(), Dlg(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, product] {
        if (!product.isValid())
            return;
        ProductExtras::Extras extras = m_products->Extras(product.row());
        if (extras.Portions == dialog->Portions())
            return;
        extras.Portions = dialog->Portions();
        if (!m_products->SetExtras(product.row(), extras)) {
            Dlg().Message(PortionTexts::TailOfOtherFormMessage(Language()));
            return;
        }
        if (product.row() == ProductStringGrid->Row())
            ShowPortionsOfChosenProduct();
    });
    dialog->open();
}
