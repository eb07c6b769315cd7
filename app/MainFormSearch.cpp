// Quick search in the product table.
#include "FendaroMainForm.h"

void TFendaroMainForm::SearchEditChangeTracking(QObject*) {}
void TFendaroMainForm::SearchEditKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
void TFendaroMainForm::SearchEditExit(QObject*) {}
void TFendaroMainForm::FindNextButtonClick(QObject*) {}
void TFendaroMainForm::FindPreviousButtonClick(QObject*) {}
// Kept for completeness: no event is wired to it.
void TFendaroMainForm::ProductStringGridKeyDown(QObject*, quint16&, QChar&, Qt::KeyboardModifiers) {}
