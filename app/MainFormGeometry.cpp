// Window resize, panel dragging and the on-screen keyboard.
#include "AddProductPanel.h"
#include "AnchorLayout.h"
#include "FendaroMainForm.h"
#include "Geometry.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace {

// Gaps the resize rule keeps between the stretched controls and the window's edges.
constexpr int RightGap = 20;
constexpr int MemoBottomGap = 40;

// The content's height when no room is added for a keyboard: the design height or
// the scroll box's, less a horizontal scroll bar if the design width does not fit.
int NaturalContentHeight(const QScrollArea* box, const QSize& DesignContentSize) {
    const QSize area = box->maximumViewportSize();
    const int barWidth = box->verticalScrollBar()->sizeHint().width();
    const int barHeight = box->horizontalScrollBar()->sizeHint().height();
    bool vertical = area.height() < DesignContentSize.height();
    bool horizontal = area.width() < DesignContentSize.width();
    if (vertical && !horizontal)
        horizontal = area.width() - barWidth < DesignContentSize.width();
    if (horizontal && !vertical)
        vertical = area.height() - barHeight < DesignContentSize.height();
    return qMax(DesignContentSize.height(), area.height() - (horizontal ? barHeight : 0));
}

} // namespace

void TFendaroMainForm::SetUpScrollBox() {
    FendaroScrollBox = new QScrollArea(this);
    FendaroScrollBox->setObjectName(QStringLiteral("FendaroScrollBox"));
    FendaroScrollBox->setFrameShape(QFrame::NoFrame);
    FendaroScrollBox->setWidgetResizable(true);
    // The scroll box's content at design size; a smaller window scrolls to reach it.
    const QSize DesignContentSize = m_anchors->Scaled(QSize(671, 700));
    FendaroScrollBox->setGeometry(QRect(QPoint(0, 0), DesignContentSize));
    FendaroScrollBoxContent = new QWidget;
    FendaroScrollBoxContent->setObjectName(QStringLiteral("FendaroScrollBoxContent"));
    // Smaller than the design size, the scroll box scrolls instead of squeezing the controls.
    FendaroScrollBoxContent->setMinimumSize(DesignContentSize);
    FendaroScrollBoxContent->resize(DesignContentSize);
    FendaroScrollBox->setWidget(FendaroScrollBoxContent);
}

void TFendaroMainForm::WireGeometryEvents() {
    // The stretched controls take their size from the window, not from the scroll
    // box's content, so every later placement by the anchors agrees with FormResize.
    m_anchors->Follow(ProductStringGrid, this, RightGap);
    m_anchors->Follow(SelectedProductstListStringGrid, this, RightGap);
    m_anchors->Follow(AboutMemo, this, RightGap, MemoBottomGap);

    // Panel drags: every mouse move over a panel, with or without a button.
    for (QFrame* panel : {CalculateBMRPanel, AddNewProductPanel}) {
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
    }
    // The global is cleared first thing in the destructor; focus moves while the
    // controls are torn down must not reach the half-destroyed window.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (FendaroMainForm == this)
            FormFocusChanged(this);
    });
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    connect(inputMethod, &QInputMethod::visibleChanged, this, [this] { InputPanelChanged(); });
    connect(inputMethod, &QInputMethod::keyboardRectangleChanged, this, [this] { InputPanelChanged(); });
}

void TFendaroMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize(this);
}

bool TFendaroMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != CalculateBMRPanel && watched != AddNewProductPanel)
        return QWidget::eventFilter(watched, event);
    // Moves reach the panel from its own surface and from the children that leave
    // the mouse alone (labels, text, the gender frame); edits, buttons and lists
    // take the mouse themselves, so a drag cannot start on them.
    if (event->type() == QEvent::KeyPress &&
        PanelKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // Screen readers drop or take back the window's other controls with the panel.
        QAccessibleEvent changed(FendaroScrollBoxContent,
                                 OpenPanel() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&changed);
    }
    if (event->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPointF p = me->position();
        if (watched == CalculateBMRPanel)
            CalculateBMRPanelMouseMove(watched, me->buttons(), float(p.x()), float(p.y()));
        else
            AddNewProductPanelMouseMove(watched, me->buttons(), float(p.x()), float(p.y()));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Letting go ends the drag, so the next drag of either panel takes its own grab point.
        if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            PanelDragging = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TFendaroMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FollowFont();
}

void TFendaroMainForm::FollowFont() {
    if (!m_anchors)
        return; // still being built: the layout takes the font it finds
    const QFont base = font();
    // Texts made larger or smaller than the window's font keep that proportion to the new one
    // (the children already follow the new font, so their sizes are read against the old).
    const qreal oldBase =
        m_layoutFont.pointSizeF() > 0 ? m_layoutFont.pointSizeF() : m_layoutFont.pixelSize();
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->window() != this || !w->testAttribute(Qt::WA_SetFont) || oldBase <= 0)
            continue;
        const QFont own = w->font();
        const qreal ratio = (own.pointSizeF() > 0 ? own.pointSizeF() : own.pixelSize()) / oldBase;
        QFont f = w->parentWidget() ? w->parentWidget()->font() : base;
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * ratio);
        else
            f.setPixelSize(qMax(1, qRound(f.pixelSize() * ratio)));
        f.setBold(own.bold());
        w->setFont(f);
    }
    m_layoutFont = base;

    const qreal before = m_anchors->Scale();
    const qreal scale = AnchorLayout::FontScale(base);
    if (scale == before)
        return;
    const QSize oldDesign = FirstStartSize();
    const bool firstStartPlace = isVisible() && IsAtFirstStartPlace();
    m_anchors->SetScale(scale);
    setMinimumSize(m_anchors->Scaled(QSize(320, 240)));
    const QPoint panelAt = AddNewProductPanel->pos();
    AddNewProductPanel->setGeometry(
        QRect(QPoint(qRound(panelAt.x() * scale / before), qRound(panelAt.y() * scale / before)),
              m_anchors->Scaled(AddProductPanel::DesignSize)));
    for (StringGrid* grid : {ProductStringGrid, SelectedProductstListStringGrid})
        grid->verticalHeader()->setDefaultSectionSize(qRound(21 * scale));
    if (ProductStringGrid->ColumnCount() == ProductTable::ColumnCount) {
        SizeFixedColumns();
    }
    // A window at the design size stays at it, and one left at its first place stays
    // centred; a size the user chose stays as it is.
    if (!isMaximized() && !isFullScreen() && size() == oldDesign)
        resize(FirstStartSize());
    if (firstStartPlace)
        CentreOnScreen();
    m_anchors->ApplyAll();
    RealignScrollBoxContent();
    FormResize(this);
}

void TFendaroMainForm::FormResize(QObject*) {
    const int w = width();
    const int h = height();
    CalculateBMRPanel->setGeometry(0, 0, w, h);
    // The scroll box is aligned to the client area: it always fills it.
    FendaroScrollBox->setGeometry(0, 0, w, h);
    // With room added for a keyboard the controls keep a fixed layout height; it
    // follows the new window, not the height of the old one.
    if (m_anchors->LayoutHeight(FendaroScrollBoxContent) != 0)
        m_anchors->SetLayoutHeight(
            FendaroScrollBoxContent,
            NaturalContentHeight(FendaroScrollBox, m_anchors->Scaled(QSize(671, 700))));
    for (StringGrid* grid : {ProductStringGrid, SelectedProductstListStringGrid})
        grid->resize(qMax(0, w - grid->x() - RightGap), grid->height());
    AboutMemo->resize(qMax(0, w - AboutMemo->x() - RightGap), qMax(0, h - AboutMemo->y() - MemoBottomGap));
}

void TFendaroMainForm::FormVirtualKeyboardShown(QObject*, bool, const QRect& bounds) {
    // The rectangle's right and bottom edges are left + width and top + height.
    KBBounds = QRectF(bounds);
    const QPointF topLeft = mapFromGlobal(KBBounds.topLeft());
    const QPointF bottomRight = mapFromGlobal(KBBounds.bottomRight());
    KBBounds = Geometry::FromCorners(topLeft, bottomRight);
    UpdateKBBounds();
}

void TFendaroMainForm::FormVirtualKeyboardHidden(QObject*, bool, const QRect&) {
    KBBounds = QRectF();
    NeedOffset = false;
    RestorePosition();
}

void TFendaroMainForm::FormFocusChanged(QObject*) {
    // A click that gives a control the focus finds it under the pointer, so it is in
    // view already; scrolling now would pull it away before the button is released
    // and the click would be lost. Without a keyboard there is nothing to make room for.
    if (!Geometry::IsKeyboardShown(KBBounds) && QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    UpdateKBBounds();
}

void TFendaroMainForm::UpdateKBBounds() {
    NeedOffset = false;
    if (QWidget* focused = focusWidget()) {
        QScrollBar* horizontal = FendaroScrollBox->horizontalScrollBar();
        QScrollBar* vertical = FendaroScrollBox->verticalScrollBar();
        // Where the control lies in the unscrolled content.
        const QRectF control = QRectF(QPointF(focused->mapTo(this, QPoint(0, 0))), QSizeF(focused->size()))
                                   .translated(horizontal->value(), vertical->value());
        if (const auto offset = Geometry::KeyboardOffset(control, KBBounds)) {
            NeedOffset = true;
            RealignScrollBoxContent();
            // The scroll bars come and go through queued events; let them settle once.
            QCoreApplication::processEvents();
            vertical->setValue(int(std::lround(*offset)));
        }
    }
    if (!NeedOffset)
        RestorePosition();
}

void TFendaroMainForm::RestorePosition() {
    FendaroScrollBox->verticalScrollBar()->setValue(0);
    RealignScrollBoxContent();
    // In a window smaller than its layout the focused control is brought into view,
    // not left below the edge.
    QWidget* focused = focusWidget();
    if (focused && FendaroScrollBoxContent->isAncestorOf(focused) && !Geometry::IsKeyboardShown(KBBounds)) {
        // The whole control, not only a field's caret, which is all ensureWidgetVisible would show.
        const QRect whole(focused->mapTo(FendaroScrollBoxContent, QPoint(0, 0)), focused->size());
        FendaroScrollBox->ensureVisible(whole.center().x(), whole.center().y(), whole.width() / 2 + 1,
                                        whole.height() / 2 + 1);
    }
}

void TFendaroMainForm::CalcContentBoundsProc(QObject*, QRectF& contentBounds) {
    contentBounds = Geometry::EnlargeForKeyboard(contentBounds, NeedOffset, KBBounds, height());
}

void TFendaroMainForm::RealignScrollBoxContent() {
    QWidget* content = FendaroScrollBoxContent;
    const QSize DesignContentSize = m_anchors->Scaled(QSize(671, 700));
    // The design size keeps its margins; a control placed beyond it widens the content.
    const QRectF natural = QRectF(QPointF(0, 0), QSizeF(DesignContentSize)) |
                           QRectF(m_anchors->ChildrenRect(content, DesignContentSize));
    QRectF bounds = natural;
    if (m_contentBoundsAttached)
        CalcContentBoundsProc(FendaroScrollBox, bounds);
    // Room added for a keyboard lies below the controls: those anchored to the bottom
    // keep their places instead of moving down into the new room.
    if (bounds.bottom() > natural.bottom()) {
        if (m_anchors->LayoutHeight(content) == 0)
            m_anchors->SetLayoutHeight(content, NaturalContentHeight(FendaroScrollBox, DesignContentSize));
    } else if (m_anchors->LayoutHeight(content) != 0) {
        m_anchors->SetLayoutHeight(content, 0);
    }
    content->setMinimumSize(int(std::ceil(bounds.right())), int(std::ceil(bounds.bottom())));
    // The scroll box sizes its content and scroll ranges now, not at the next event.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(FendaroScrollBox, &request);
}

void TFendaroMainForm::InputPanelChanged() {
    if (FendaroMainForm != this)
        return;
    const QInputMethod* inputMethod = QGuiApplication::inputMethod();
    if (inputMethod->isVisible()) {
        // The rectangle is given in the focused control's coordinates; its transform
        // leads to that control's window, and from there to the screen.
        const QRectF inWindow = inputMethod->inputItemTransform().mapRect(inputMethod->keyboardRectangle());
        const QWidget* focused = QApplication::focusWidget();
        const QWidget* window = focused ? focused->window() : this;
        const QRect onScreen = inWindow.translated(window->mapToGlobal(QPointF(0, 0))).toAlignedRect();
        FormVirtualKeyboardShown(this, true, onScreen);
    } else if (Geometry::IsKeyboardShown(KBBounds) || NeedOffset) {
        FormVirtualKeyboardHidden(this, false, QRect());
    }
}

void TFendaroMainForm::CalculateBMRPanelMouseMove(QObject*, Qt::MouseButtons buttons, float x, float y) {
    PanelMouseMove(CalculateBMRPanel, buttons, x, y);
}

void TFendaroMainForm::AddNewProductPanelMouseMove(QObject*, Qt::MouseButtons buttons, float x, float y) {
    PanelMouseMove(AddNewProductPanel, buttons, x, y);
}

void TFendaroMainForm::PanelMouseMove(QWidget* panel, Qt::MouseButtons buttons, float x, float y) {
    const bool left = buttons.testFlag(Qt::LeftButton);
    if (left && !PanelDragging) {
        PanelDragging = true;
        PanelDragStartX = x;
        PanelDragStartY = y;
    }
    if (left && PanelDragging) {
        const QPointF grab(PanelDragStartX, PanelDragStartY);
        QPointF to = Geometry::DraggedPosition(QPointF(panel->pos()), QPointF(x, y), grab);
        // Dragged past the window's edge, the panel stops with its grab point still inside.
        to = Geometry::KeepGrabPointInside(to, grab, width(), height());
        panel->move(int(std::lround(to.x())), int(std::lround(to.y())));
    }
    if (!left)
        PanelDragging = false;
}

QSize TFendaroMainForm::FirstStartSize() const {
    const QSize design = m_anchors->Scaled(QSize(671, 700));
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return design;
    // A small screen or a large font: the window stays within the screen and its content
    // scrolls. The frame is known only once shown; a title bar's height is always kept free.
    const QSize frame = (frameGeometry().size() - size())
                            .expandedTo(QSize(0, qMax(32, style()->pixelMetric(QStyle::PM_TitleBarHeight))));
    const QSize room = shownOn->availableGeometry().size() - frame;
    QSize size = design.boundedTo(room);
    // Cut in height, the content gets a vertical scroll bar; the width makes room for it, or
    // a horizontal one would follow for the few pixels the bar takes.
    if (size.height() < design.height())
        size.setWidth(qMin(design.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), room.width()));
    return size.expandedTo(minimumSize());
}

void TFendaroMainForm::RestoreWindowPlacement() {
    const std::optional<Geometry::WindowPlacement> placement = Geometry::PlacementFromText(m_storedPlacement);
    if (!placement)
        return; // first start or an unreadable value: centred at the design size
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // A screen that has gone or shrunk since would put the window out of reach.
    if (!Geometry::PlacementFits(placement->Normal, screens, minimumSize()))
        return;
    setGeometry(placement->Normal);
    if (placement->Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool TFendaroMainForm::IsAtFirstStartPlace() const {
    // Centred at the design size; a window taller than the screen keeps its title bar at the top.
    const QScreen* shownOn = screen();
    if (!shownOn || size() != FirstStartSize())
        return false;
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    constexpr int Slack = 4; // frame margins the platform adds when the window shows
    const bool across = qAbs(frame.center().x() - available.center().x()) <= Slack;
    const bool down = frame.height() > available.height()
                          ? qAbs(frame.top() - available.top()) <= Slack
                          : qAbs(frame.center().y() - available.center().y()) <= Slack;
    return across && down;
}

QString TFendaroMainForm::WindowPlacementText() const {
    if (!m_windowShown)
        return QString(); // nothing the user has seen: the stored value stays
    Geometry::WindowPlacement placement;
    placement.Maximised = isMaximized();
    placement.Normal = (isMaximized() || isFullScreen()) ? normalGeometry() : geometry();
    if (!placement.Normal.isValid()) {
        // Maximised from the start: keep the normal place known before.
        const auto stored = Geometry::PlacementFromText(m_storedPlacement);
        placement.Normal = stored ? stored->Normal : QRect(pos(), FirstStartSize());
    }
    // Like the other keys, the value an absent key stands for is not added.
    if (m_storedPlacement.isEmpty() && !placement.Maximised && IsAtFirstStartPlace())
        return QString();
    return Geometry::PlacementToText(placement);
}
