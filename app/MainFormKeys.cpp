// Admitted characters and Enter-key chains of the entry fields.
#include "FendaroMainForm.h"

void TFendaroMainForm::ProductKgEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::ProductGEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::QuantityEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::AddNewProductNameEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::AddNewProductkcalEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::AddNewProductGramsEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::ProteinEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::FatEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::CarbohydrateEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::AgeEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::HeightEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::WeightEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
