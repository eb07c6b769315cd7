// Window resize, panel dragging and the on-screen keyboard.
#include "FendaroMainForm.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollArea>

void TFendaroMainForm::SetUpScrollBox() {
    FendaroScrollBox = new QScrollArea(this);
    FendaroScrollBox->setObjectName(QStringLiteral("FendaroScrollBox"));
    FendaroScrollBox->setFrameShape(QFrame::NoFrame);
    FendaroScrollBox->setWidgetResizable(true);
    FendaroScrollBox->setGeometry(0, 0, 671, 700);
    FendaroScrollBoxContent = new QWidget;
    FendaroScrollBoxContent->setObjectName(QStringLiteral("FendaroScrollBoxContent"));
    // Smaller than the design size, the scroll box scrolls instead of squeezing the controls.
    FendaroScrollBoxContent->setMinimumSize(671, 700);
    FendaroScrollBoxContent->resize(671, 700);
    FendaroScrollBox->setWidget(FendaroScrollBoxContent);
}

void TFendaroMainForm::WireGeometryEvents() {
    // Panel drags: every mouse move over a panel, with or without a button.
    for (QFrame* panel : {CalculateBMRPanel, AddNewProductPanel}) {
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, [this] { FormFocusChanged(this); });
}

void TFendaroMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize(this);
}

bool TFendaroMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        (watched == CalculateBMRPanel || watched == AddNewProductPanel)) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPointF p = me->position();
        if (watched == CalculateBMRPanel)
            CalculateBMRPanelMouseMove(watched, me->buttons(), float(p.x()), float(p.y()));
        else
            AddNewProductPanelMouseMove(watched, me->buttons(), float(p.x()), float(p.y()));
    }
    return QWidget::eventFilter(watched, event);
}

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
