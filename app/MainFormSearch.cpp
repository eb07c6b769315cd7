// Quick search in the product table.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "SearchMatch.h"
#include "StringGrid.h"

#include <QLabel>

void TFendaroMainForm::ConfirmSearchedProduct() {
    CurrentProductText->setText(ProductStringGrid->Cell(0, ProductStringGrid->Row()));
    ProductKgEdit->setText(QStringLiteral("0"));
    ProductGEdit->setText(QStringLiteral("0"));
    QuantityEdit->setText(QStringLiteral("1"));
}

// Runs on the user's edits only: the program's own clearing of the field after a
// change of the meal list does not search, so the table stays in its normal state.
void TFendaroMainForm::SearchEditChangeTracking(QObject*) {
    CurrentProductText->setText(QString());
    // The selection moves silently while the user types; Enter or leaving the field confirms it.
    DisconnectProductStringGridSelectCell();
    const SearchMatch::Hit hit = SearchMatch::FindFirst(ProductNamesLowerCase, ProductStringGrid->RowCount(),
                                                        SearchMatch::Lower(SearchEdit->text()));
    FoundPosition = hit.Position;
    if (hit.Row >= 0)
        ProductStringGrid->SetRow(hit.Row);
}

void TFendaroMainForm::SearchEditKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers) {
    if (key != Edit::KeyEnter || ProductStringGrid->Row() < 0)
        return;
    ConnectProductStringGridSelectCell();
    ConfirmSearchedProduct();
    if (DeviceKind != DevicePhone)
        ProductGEdit->setFocus();
}

void TFendaroMainForm::SearchEditExit(QObject*) {
    ConnectProductStringGridSelectCell();
    if (ProductStringGrid->Row() >= 0)
        CurrentProductText->setText(ProductStringGrid->Cell(0, ProductStringGrid->Row()));
    ProductKgEdit->setText(QStringLiteral("0"));
    ProductGEdit->setText(QStringLiteral("0"));
    QuantityEdit->setText(QStringLiteral("1"));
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
    const QString text = SearchMatch::Lower(SearchEdit->text());
    const int rows = ProductStringGrid->RowCount();
    const SearchMatch::Hit hit = forward
                                     ? SearchMatch::FindNext(ProductNamesLowerCase, rows, selected, text)
                                     : SearchMatch::FindPrevious(ProductNamesLowerCase, rows, selected, text);
    SearchWrapCount = hit.WrapCount;
    FoundPosition = hit.Position;
    if (hit.Row >= 0)
        ProductStringGrid->SetRow(hit.Row);
    ConnectProductStringGridSelectCell();
    ConfirmSearchedProduct();
    if (DeviceKind != DevicePhone)
        ProductGEdit->setFocus();
}

// Kept for completeness: no event is wired to it.
void TFendaroMainForm::ProductStringGridKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
