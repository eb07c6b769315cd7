// Key-down handlers of the entry fields: the decimal rule, the grams field's
// three-character rule and the Enter chains of the three little forms.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "KeyRules.h"

#include <functional>

namespace {

// The decimal rule on one field; enterAction is empty for fields where Enter does nothing.
void DecimalKeyDown(const Edit* field, quint16& key, QChar& keyChar,
                    const std::function<void()>& enterAction) {
    switch (KeyRules::DecimalRule(key, keyChar, field->KeyDownText(), bool(enterAction))) {
    case KeyRules::DecimalVerdict::Enter:
        enterAction();
        break;
    case KeyRules::DecimalVerdict::LetThrough:
        break;
    case KeyRules::DecimalVerdict::Swallow:
        key = 0;
        keyChar = QChar();
        break;
    }
}

} // namespace

void TFendaroMainForm::ProductKgEditKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers) {
    if (key != Edit::KeyEnter)
        return;
    ProductGEdit->setText(QStringLiteral("0"));
    if (DeviceKind != DevicePhone)
        ProductGEdit->setFocus();
}

void TFendaroMainForm::ProductGEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    if (KeyRules::GramsRuleClearsChar(keyChar, ProductGEdit->FilterChar(), ProductGEdit->KeyDownText())) {
        keyChar = QChar();
        return;
    }
    if (key == Edit::KeyEnter)
        AddProductButtonClick(ProductGEdit);
}

void TFendaroMainForm::QuantityEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    DecimalKeyDown(QuantityEdit, key, keyChar, {});
}

void TFendaroMainForm::AddNewProductNameEditKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers) {
    if (key != Edit::KeyEnter)
        return;
    AddNewProductkcalEdit->setText(QStringLiteral("0"));
    if (DeviceKind != DevicePhone)
        AddNewProductkcalEdit->setFocus();
}

void TFendaroMainForm::AddNewProductkcalEditKeyDown(QObject*, quint16& key, QChar& keyChar,
                                                    Qt::KeyboardModifiers) {
    DecimalKeyDown(AddNewProductkcalEdit, key, keyChar, [this] {
        if (DeviceKind != DevicePhone)
            AddNewProductGramsEdit->setFocus();
    });
}

void TFendaroMainForm::AddNewProductGramsEditKeyDown(QObject*, quint16& key, QChar& keyChar,
                                                     Qt::KeyboardModifiers) {
    DecimalKeyDown(AddNewProductGramsEdit, key, keyChar,
                   [this] { AddNewProductButtonClick(AddNewProductGramsEdit); });
}

void TFendaroMainForm::ProteinEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    DecimalKeyDown(ProteinEdit, key, keyChar, {});
}

void TFendaroMainForm::FatEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    DecimalKeyDown(FatEdit, key, keyChar, {});
}

void TFendaroMainForm::CarbohydrateEditKeyDown(QObject*, quint16& key, QChar& keyChar,
                                               Qt::KeyboardModifiers) {
    DecimalKeyDown(CarbohydrateEdit, key, keyChar, {});
}

void TFendaroMainForm::AgeEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    DecimalKeyDown(AgeEdit, key, keyChar, [this] { CalculateBMRButtonClick(AgeEdit); });
}

void TFendaroMainForm::HeightEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    DecimalKeyDown(HeightEdit, key, keyChar, [this] { CalculateBMRButtonClick(HeightEdit); });
}

void TFendaroMainForm::WeightEditKeyDown(QObject*, quint16& key, QChar& keyChar, Qt::KeyboardModifiers) {
    DecimalKeyDown(WeightEdit, key, keyChar, [this] { CalculateBMRButtonClick(WeightEdit); });
}
