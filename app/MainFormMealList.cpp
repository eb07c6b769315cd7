// The meal list: choosing, adding, deleting, clearing, the total and the row colouring.
#include "FendaroMainForm.h"
#include "StringGrid.h"

void TFendaroMainForm::ProductStringGridSelectCell(QObject*, int, int, bool&) {}
void TFendaroMainForm::AddProductButtonClick(QObject*) {}
void TFendaroMainForm::DeleteProductButtonClick(QObject*) {}
void TFendaroMainForm::ClearButtonClick(QObject*) {}

void TFendaroMainForm::ShowDetailsOfProducts(int view) {
    if (view != 0 && view != 1)
        return;
    ProductStringGrid->setColumnWidth(0, ProductNameListColumnWidth);
    for (int c = 1; c <= 4; ++c) {
        if (view == 1)
            ProductStringGrid->setColumnWidth(c, 100);
        ProductStringGrid->setColumnHidden(c, view == 0);
    }
    ProductStringGrid->setColumnWidth(5, 200);
}

void TFendaroMainForm::CalculateTotalCalories() {}
void TFendaroMainForm::ProductStringGridDrawColumnCell() {}
void TFendaroMainForm::SelectedProductstListStringGridDrawColumnCell() {}
void TFendaroMainForm::ProductStringGridSelChanged(QObject*) {}
void TFendaroMainForm::SelectedProductstListStringGridSelChanged(QObject*) {}
void TFendaroMainForm::SetUpGridColouring() {}
