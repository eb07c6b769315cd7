// Window resize, panel dragging and the on-screen keyboard.
#include "FendaroMainForm.h"

#include <QFrame>

void TFendaroMainForm::FormResize(QObject*) {}
void TFendaroMainForm::FormVirtualKeyboardShown(QObject*, bool, const QRect&) {}
void TFendaroMainForm::FormVirtualKeyboardHidden(QObject*, bool, const QRect&) {}
void TFendaroMainForm::FormFocusChanged(QObject*) {}
void TFendaroMainForm::CalcContentBoundsProc(QObject*, QRectF&) {}
void TFendaroMainForm::RestorePosition() {}
void TFendaroMainForm::UpdateKBBounds() {}
void TFendaroMainForm::CalculateBMRPanelMouseMove(QObject*, Qt::MouseButtons buttons, float x, float y) {
    PanelMouseMove(CalculateBMRPanel, buttons, x, y);
}
void TFendaroMainForm::AddNewProductPanelMouseMove(QObject*, Qt::MouseButtons buttons, float x, float y) {
    PanelMouseMove(AddNewProductPanel, buttons, x, y);
}
void TFendaroMainForm::PanelMouseMove(QWidget*, Qt::MouseButtons, float, float) {}
