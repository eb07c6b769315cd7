// Quick search in the product table.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "PortionPicker.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SearchMatch.h"
#include "SearchTexts.h"
#include "StringGrid.h"

#include <QLabel>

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
    const SearchMatch::Hit hit = m_products->FindBest(typed);
    FoundPosition = hit.Position;
    if (hit.Row >= 0)
        ProductStringGrid->SetRow(hit.Row);
    else if (!typed.isEmpty())
        ShowNoProductFound();
}

// A product the text is not in must not stay chosen: Enter or "Add product" would take it.
void TFendaroMainForm::ShowNoProductFound() {
    ProductStringGrid->SetRow(-1);
    m_portionPicker->ShowProduct(-1, Language());
    CurrentProductText->setText(SearchTexts::NoProductContains(Language(), SearchEdit->text()));
}

void TFendaroMainForm::SearchEditKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers) {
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
