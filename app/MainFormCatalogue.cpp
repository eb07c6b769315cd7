// Editing the product table: opening the add-new-product panel, in-place edit, delete.
#include "AddProductPanel.h"
#include "BoundsTexts.h"
#include "Catalogue.h"
#include "CatalogueTexts.h"
#include "Dialogs.h"
#include "Edit.h"
#include "EnergyTexts.h"
#include "ExtraNutrientTexts.h"
#include "ExtraNutrients.h"
#include "FendaroMainForm.h"
#include "InterfaceLanguage.h"
#include "NumberText.h"
#include "PersonalData.h"
#include "ProductCatalogue.h"
#include "ProductCellDelegate.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "StringGrid.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

void TFendaroMainForm::SetUpCatalogueEditing() {
    m_nutrientColumn = ExtraNutrients::AddColumns(*m_products, [this] { return Language(); });
    // The delegate refuses text the table file cannot hold; the grid reports the end of
    // every edit, committed or not, which is the table's end-of-edit event.
    auto* delegate = new ProductCellDelegate(ProductStringGrid);
    ProductStringGrid->setItemDelegate(delegate);
    QList<int> nutrientColumns;
    for (int n = 0; n < ExtraNutrients::Count; ++n)
        nutrientColumns.append(m_nutrientColumn + n);
    delegate->SetOptionalNumberColumns(nutrientColumns);
    // The message of the refusal, made once the editor has closed.
    auto refusal = std::make_shared<std::function<QString()>>();
    const auto refuse = [this, refusal](std::function<QString()> message) {
        m_editRefused = true;
        *refusal = std::move(message);
    };
    connect(delegate, &ProductCellDelegate::Refused, this, [this, refuse] {
        refuse([this] { return CatalogueTexts::ForbiddenCharactersMessage(Language()); });
    });
    connect(delegate, &ProductCellDelegate::OutOfBounds, this, [this, refuse](int column, int) {
        const Bounds::Quantity quantity =
            column == ProductTable::Kcal ? Bounds::Quantity::KcalPer100g : Bounds::Quantity::NutrientPer100g;
        refuse([this, quantity] { return BoundsTexts::OutOfRangeMessage(quantity, Language()); });
    });
    connect(delegate, &ProductCellDelegate::NotANumber, this,
            [this, refuse] { refuse([this] { return ExtraNutrientTexts::NotANumberMessage(Language()); }); });
    connect(delegate, &ProductCellDelegate::NotKept, this,
            [this, refuse] { refuse([this] { return ExtraNutrientTexts::OtherFormMessage(Language()); }); });
    connect(ProductStringGrid, &StringGrid::EditingDone, this,
            [this](int column, int row) { ProductStringGridEditingDone(ProductStringGrid, column, row); });
    connect(ProductStringGrid, &StringGrid::EditorClosed, this, [this, refusal] {
        // Shown only now: a modal box while the editor is still open would pull the focus
        // from under it.
        if (!m_editRefused)
            return;
        m_editRefused = false;
        if (!m_language->Known() || !*refusal)
            return;
        Dlg().Message((*refusal)());
    });
}

void TFendaroMainForm::ShowNutrientColumns() {
    // The panel's captions are the columns' headings, in the same language.
    if (m_addPanel)
        m_addPanel->ApplyTexts();
    if (m_nutrientColumn < 0)
        return;
    QHeaderView* header = ProductStringGrid->horizontalHeader();
    // They follow the other nutrients: shown and hidden with them, placed after the carbohydrate.
    const bool hidden = ProductStringGrid->isColumnHidden(ProductTable::Kcal);
    for (int n = 0; n < ExtraNutrients::Count; ++n) {
        const int column = m_nutrientColumn + n;
        const int place = header->visualIndex(ProductTable::Carbohydrate) + 1 + n;
        if (header->visualIndex(column) != place)
            header->moveSection(header->visualIndex(column), place);
        if (m_language->Known())
            ProductStringGrid->Model()->SetHeader(column, ExtraNutrientTexts::Headings[n](Language()));
        ProductStringGrid->setColumnHidden(column, hidden);
        if (!hidden)
            ProductStringGrid->setColumnWidth(column, DesignColumnWidth(ProductStringGrid, column, 100));
    }
}

void TFendaroMainForm::MenuItemAddNewProductClick(QObject*) {
    m_addPanel->Open();
}

void TFendaroMainForm::SetUpAddProductPanel() {
    m_addPanel = new AddProductPanel(
        {AddNewProductPanel,
         AddNewProductNameEdit,
         AddNewProductkcalEdit,
         AddNewProductGramsEdit,
         ProteinEdit,
         FatEdit,
         CarbohydrateEdit,
         AddNewProductButton,
         CancelAddProductButton,
         {FibreEdit, SugarEdit, SaturatedFatEdit, SaltEdit},
         {FibreLabel, SugarLabel, SaturatedFatLabel, SaltLabel}},
        *m_products, *m_personal, *m_language, Dlg(),
        [this](QWidget* target) { return FocusUnlessPhone(target); }, ProductStringGrid, this);
    // The new product is chosen as a click on it would choose it, so the details line,
    // the weight fields and "Add product" all mean the product just added.
    connect(m_addPanel, &AddProductPanel::ProductAdded, this, [this](int row) {
        SelectProductRowQuietly(row);
        bool canSelect = true;
        ProductStringGridSelectCell(ProductStringGrid, ProductTable::Name, row, canSelect);
    });
}

void TFendaroMainForm::MenuItemEditProductClick(QObject*) {
    // The row whose menu this is is the one to edit: it stays selected and becomes the chosen one.
    const bool menuRow = TakeMenuRow();
    if (!ProductStringGridEditing) {
        ProductStringGridEditing = true;
        m_editRefused = false;
        ProductStringGrid->SetReadOnly(false);
    }
    if (menuRow) {
        bool canSelect = true;
        ProductStringGridSelectCell(ProductStringGrid, ProductTable::Name, ProductStringGrid->Row(),
                                    canSelect);
    }
}

void TFendaroMainForm::ProductStringGridEditingDone(QObject*, int column, int row) {
    if (!ProductStringGridEditing)
        return;
    ProductStringGridEditing = false;
    ProductStringGrid->SetReadOnly(true);
    // A refused text never reached the table: it stays as it was.
    if (m_editRefused)
        return;
    // The catalogue saw the change itself; the details line must name the chosen product as
    // "Add product" will append it.
    const bool inTable = column >= 0 && row >= 0 && row < m_products->RowCount();
    if (inTable && column == ProductTable::Name && row == ProductStringGrid->Row() &&
        ProductStringGridSelectCellConnected())
        CurrentProductText->setText(m_products->Cell(column, row));
}

void TFendaroMainForm::MenuItemDeleteSelectedProductClick(QObject*) {
    // From the menu of a row other than the chosen one: that row goes, the chosen one stays
    // chosen with the weight typed for it.
    const bool menuRow = TakeMenuRow();
    const int chosen = menuRow ? m_rowChosenBeforeMenu : -1;
    const int selected = ProductStringGrid->Row();
    if (m_language->Known()) {
        const QString name = selected >= 0 ? m_products->Cell(ProductTable::Name, selected) : QString();
        if (!Dlg().Confirm(CatalogueTexts::DeleteQuestionFirstPart(Language()) + name +
                           QString::fromUtf8(CatalogueTexts::DeleteQuestionEnd))) {
            if (menuRow)
                SelectProductRowQuietly(chosen);
            return;
        }
    }
    // Removing the row would drop an open editor with what was typed in it.
    ProductStringGrid->CommitEdit();
    const int rows = m_products->RowCount();
    if (rows == 0)
        return;
    if (selected < 0) {
        if (m_language->Known())
            Dlg().Message(CatalogueTexts::SelectForDeletionMessage(Language()));
        return;
    }
    DeleteRowIndex = selected;

    // The view does not jump. The selection stays where it was, on the product that moved
    // up, and that product is chosen (the focus stays in the table); or the chosen product
    // of a menu opened on another row keeps its choice, in its new place.
    const bool selectCellConnected = ProductStringGridSelectCellConnected();
    const int scrolledTo = ProductStringGrid->verticalScrollBar()->value();
    AskAboutRecipeFile(DeleteRowIndex);
    DisconnectProductStringGridSelectCell();
    m_products->Remove(DeleteRowIndex);
    if (selectCellConnected)
        ConnectProductStringGridSelectCell();
    if (menuRow) {
        SelectProductRowQuietly(chosen > DeleteRowIndex ? chosen - 1 : chosen);
    } else {
        const int next = qMin(DeleteRowIndex, m_products->RowCount() - 1);
        SelectProductRowQuietly(next);
        // While the quick search is searching, its selection stays silent until confirmed.
        if (selectCellConnected)
            ShowChosenProduct(next);
    }
    ProductStringGrid->verticalScrollBar()->setValue(scrolledTo);

    FocusUnlessPhone(ProductStringGrid);
}

void TFendaroMainForm::SelectProductRowQuietly(int row) {
    const bool connected = ProductStringGridSelectCellConnected();
    DisconnectProductStringGridSelectCell();
    ProductStringGrid->SetRow(row);
    if (connected)
        ConnectProductStringGridSelectCell();
}

void TFendaroMainForm::ProductStringGridMenuRequested(const QPoint& position) {
    // A right-click is not a choice: the weight typed for the chosen product stays. The
    // clicked row shows as selected while its menu is open, so the menu's "selected
    // product" is the row the user pointed at.
    RestoreChoiceAfterMenu();
    const int row = ProductStringGrid->MenuRow(position);
    const int selected = ProductStringGrid->Row();
    if (row >= 0 && row != selected) {
        m_rowChosenBeforeMenu = selected;
        SelectProductRowQuietly(row);
        m_menuRowSelected = true;
    }
    PopupMenuProductStringGrid->popup(ProductStringGrid->viewport()->mapToGlobal(position));
}

void TFendaroMainForm::RestoreChoiceAfterMenu() {
    if (!m_menuRowSelected)
        return;
    m_menuRowSelected = false;
    SelectProductRowQuietly(m_rowChosenBeforeMenu);
}

bool TFendaroMainForm::TakeMenuRow() {
    const bool menuRow = m_menuRowSelected;
    m_menuRowSelected = false;
    return menuRow;
}
