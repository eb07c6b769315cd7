// Quick search in the product table.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "PersonalData.h"
#include "PortionPicker.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "SearchTexts.h"
#include "StringGrid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

void TFendaroMainForm::ConfirmSearchedProduct() {
    CurrentProductText->setText(m_products->Cell(ProductTable::Name, ProductStringGrid->Row()));
    ResetWeightFields();
    ShowPortionsOfChosenProduct();
}

// Runs on the user's edits only: the program's own clearing of the field after a
// change of the meal list does not search, so the table stays in its normal state.
void TFendaroMainForm::SearchEditChangeTracking(QObject*) {
    CurrentProductText->setText(QString());
    // The selection moves silently while the user types; Enter or leaving the field confirms it.
    // Until then no product is confirmed, so none has portions to offer.
    DisconnectProductStringGridSelectCell();
    m_portionPicker->ShowProduct(-1, Language());
    const QString typed = SearchEdit->text();
    if (ShowsOnlyMatches()) {
        // The empty text is handled where every change of the field is seen (SetUpMatchFilter).
        if (typed.isEmpty())
            return;
        std::vector<int> rows = m_products->RankedMatches(typed);
        const int best = rows.empty() ? -1 : rows.front();
        ProductStringGrid->ShowOnlyRows(std::move(rows));
        FoundPosition =
            best < 0 ? 0 : SearchMatch::Position(m_products->Names().View(best), SearchMatch::Fold(typed));
        if (best >= 0) {
            ProductStringGrid->SetRow(best);
            ProductStringGrid->scrollToTop();
        } else {
            ShowNoProductFound();
        }
        return;
    }
    const SearchMatch::Hit hit = m_products->FindBest(typed);
    FoundPosition = hit.Position;
    if (hit.Row >= 0)
        ProductStringGrid->SetRow(hit.Row);
    else if (!typed.isEmpty())
        ShowNoProductFound();
}

void TFendaroMainForm::SetUpMatchFilter() {
    MenuItemShowOnlyMatches = MainMenu->addAction(QString());
    MenuItemShowOnlyMatches->setObjectName(QStringLiteral("MenuItemShowOnlyMatches"));
    MenuItemShowOnlyMatches->setCheckable(true);
    connect(MenuItemShowOnlyMatches, &QAction::triggered, this, &TFendaroMainForm::ShowOnlyMatchesToggled);
    // The program empties the field after every change of the meal list, the user with the keys:
    // either way the whole table comes back.
    connect(SearchEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            ShowAllProducts();
    });
}

bool TFendaroMainForm::ShowsOnlyMatches() const {
    return m_personal->Values().ShowOnlyMatches == 1;
}

void TFendaroMainForm::ShowOnlyMatchesToggled(bool on) {
    Settings::Values values = m_personal->Values();
    values.ShowOnlyMatches = on ? 1 : 0;
    m_personal->SetValues(values);
    SaveIniFile();
    if (!on) {
        ShowAllProducts();
        return;
    }
    // A text still being typed is filtered at once, its best match chosen as typing it would; a
    // product chosen already stays as it is shown until the next text.
    if (!SearchEdit->text().isEmpty() && !m_selectCellConnected)
        SearchEditChangeTracking(SearchEdit);
}

void TFendaroMainForm::ShowAllProducts() {
    if (!ProductStringGrid->ShowsOnlySomeRows())
        return;
    const int chosen = ProductStringGrid->Row();
    const bool connected = m_selectCellConnected;
    // The same product stays chosen: nothing is chosen anew.
    DisconnectProductStringGridSelectCell();
    ProductStringGrid->ShowAllRows();
    ProductStringGrid->SetRow(chosen);
    if (chosen >= 0)
        ProductStringGrid->scrollTo(ProductStringGrid->model()->index(chosen, ProductTable::Name),
                                    QAbstractItemView::PositionAtCenter);
    if (connected)
        ConnectProductStringGridSelectCell();
}

// A product the text is not in must not stay chosen: Enter or "Add product" would take it.
void TFendaroMainForm::ShowNoProductFound() {
    ProductStringGrid->SetRow(-1);
    m_portionPicker->ShowProduct(-1, Language());
    CurrentProductText->setText(SearchTexts::NoProductContains(Language(), SearchEdit->text()));
}

void TFendaroMainForm::SearchEditKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers) {
    // Typing ends the choice; a scanned code unknown here may be attached to the product it ended.
    if (m_selectCellConnected)
        m_rowChosenBeforeTyping = ProductStringGrid->Row();
    if (key == Edit::KeyEnter && ChooseByBarcode())
        return;
    if (key != Edit::KeyEnter || ProductStringGrid->Row() < 0)
        return;
    ConnectProductStringGridSelectCell();
    ConfirmSearchedProduct();
    FocusGrams();
}

void TFendaroMainForm::SearchEditExit(QObject*) {
    ConnectProductStringGridSelectCell();
    if (ProductStringGrid->Row() >= 0)
        CurrentProductText->setText(m_products->Cell(ProductTable::Name, ProductStringGrid->Row()));
    ResetWeightFields();
    ShowPortionsOfChosenProduct();
}

void TFendaroMainForm::FindNextButtonClick(QObject*) {
    FindFromSelectedProduct(true);
}

void TFendaroMainForm::FindPreviousButtonClick(QObject*) {
    FindFromSelectedProduct(false);
}

void TFendaroMainForm::FindFromSelectedProduct(bool forward) {
    const int selected = ProductStringGrid->Row();
    if (selected < 0)
        return;
    CurrentProductText->setText(QString());
    DisconnectProductStringGridSelectCell();
    SearchWrapCount = 0;
    const QString typed = SearchEdit->text();
    const SearchMatch::Hit hit = m_products->Find(forward, selected, typed);
    SearchWrapCount = hit.WrapCount;
    FoundPosition = hit.Position;
    if (hit.Row >= 0) {
        ProductStringGrid->SetRow(hit.Row);
    } else if (!typed.isEmpty()) {
        ShowNoProductFound();
        ConnectProductStringGridSelectCell();
        // It is the text that needs changing, not a weight.
        FocusUnlessPhone(SearchEdit);
        return;
    }
    ConnectProductStringGridSelectCell();
    ConfirmSearchedProduct();
    FocusGrams();
}

// Kept for completeness: no event is wired to it.
void TFendaroMainForm::ProductStringGridKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
