// Saving the meal list to a ".cal" file and appending one.
#include "FendaroMainForm.h"

void TFendaroMainForm::SaveSelectedProductListTable() {}
void TFendaroMainForm::LoadSelectedProductListTable() {}
void TFendaroMainForm::MenuItemSaveSelectedProductsListClick(QObject*) {
    SaveSelectedProductListTable();
}
void TFendaroMainForm::MenuItemLoadSelectedProductsListClick(QObject*) {
    LoadSelectedProductListTable();
}
