// Editing the product table: the add-new-product panel, in-place edit, delete.
#include "FendaroMainForm.h"

void TFendaroMainForm::MenuItemAddNewProductClick(QObject*) {}
void TFendaroMainForm::AddNewProductButtonClick(QObject*) {}
void TFendaroMainForm::CancelAddProductButtonClick(QObject*) {}
void TFendaroMainForm::MenuItemEditProductClick(QObject*) {}
void TFendaroMainForm::ProductStringGridEditingDone(QObject*, int, int) {}
void TFendaroMainForm::MenuItemDeleteSelectedProductClick(QObject*) {}
void TFendaroMainForm::SetUpCatalogueEditing() {}
