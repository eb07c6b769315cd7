// Switching the interface language, its texts, and the About text.
#include "FendaroMainForm.h"

#include <QLabel>

void TFendaroMainForm::LanguageComboBoxChange(QObject*) {}

void TFendaroMainForm::ChangeLanguage() {
    LoadProductListTable();
    CurrentProductText->setText(QString());
}

void TFendaroMainForm::AboutButtonClick(QObject*) {}
