// Mouse events go through the window, which picks the control under the pointer as a real click does.
#define QTEST_QPA_MOUSE_HANDLING

#include "Edit.h"
#include "FendaroMainForm.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFrame>
#include <QInputMethod>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

const QByteArray NotFirstRun = "[Calories]\nfirst_run_of_program=0\n";

QScrollBar* Vertical(const TFendaroMainForm& form) {
    return form.Controls().FendaroScrollBox->verticalScrollBar();
}

QScrollBar* Horizontal(const TFendaroMainForm& form) {
    return form.Controls().FendaroScrollBox->horizontalScrollBar();
}

// Resizes the shown window and lets the scroll bars settle.
void ResizeTo(TFendaroMainForm& form, int w, int h) {
    form.resize(w, h);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Where a control shows in the window's client area.
QRect InWindow(const QWidget* control, const TFendaroMainForm& form) {
    return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
}

// A mouse move as the window hands it to a panel: position in the panel's coordinates.
void SendMove(QWidget* panel, QPointF pos, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, pos, panel->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
}

void SendRelease(QWidget* panel, QPointF pos) {
    QMouseEvent release(QEvent::MouseButtonRelease, pos, panel->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &release);
}

// A keyboard that covers the client area from y = top down, as the platform reports it (screen coordinates).
QRect KeyboardFrom(const TFendaroMainForm& form, int top) {
    return QRect(form.mapToGlobal(QPoint(0, top)), QSize(form.width(), form.height() - top + 100));
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    // ---- Resizing the window ----
    void resizeFollowsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("design size") << QSize(671, 700);
        QTest::newRow("smaller: 500 x 400") << QSize(500, 400);
        QTest::newRow("larger: 1000 x 900") << QSize(1000, 900);
    }
    void resizeFollowsTheWindow() {
        QFETCH(QSize, size);
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        form.Controls().AboutButton->click(); // the About text shows over the grid
        ResizeTo(form, size.width(), size.height());
        const int w = form.width(), h = form.height();
        QCOMPARE(QSize(w, h), size);

        QCOMPARE(form.Controls().ProductStringGrid->width(), w - 28);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->width(), w - 28);
        QCOMPARE(form.Controls().AboutMemo->geometry(), QRect(8, 40, w - 28, h - 80));
        QCOMPARE(form.Controls().CalculateBMRPanel->geometry(), QRect(0, 0, w, h));
        QCOMPARE(form.Controls().FendaroScrollBox->geometry(), QRect(0, 0, w, h));

        // The content never gets smaller than the design; larger, it fills the scroll box
        // and the controls anchored to its bottom follow.
        const QWidget* content = form.Controls().FendaroScrollBoxContent;
        const QWidget* viewport = form.Controls().FendaroScrollBox->viewport();
        QCOMPARE(content->height(), qMax(700, viewport->height()));
        QCOMPARE(content->width(), qMax(671, viewport->width()));
        QCOMPARE(form.Controls().LanguageComboBox->geometry().bottom() + 1, content->height() - 3);
        // Under the meal list: today's weight, the line of the day's goals, then the total.
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->geometry().bottom() + 1,
                 content->height() - 184);
        QCOMPARE(form.Controls().DayGoalsLabel->geometry(),
                 QRect(8, content->height() - 151, content->width() - 28, 18));
        QCOMPARE(form.Controls().ProductStringGrid->height(), content->height() - 435);
        QCOMPARE(form.Controls().AboutButton->pos(), QPoint(515, 8));

        // Scrolled to the bottom, then to the right edge, the lowest and the rightmost controls show.
        const QRect visible(form.Controls().FendaroScrollBox->viewport()->mapTo(&form, QPoint(0, 0)),
                            viewport->size());
        Vertical(form)->setValue(Vertical(form)->maximum());
        QVERIFY(visible.contains(InWindow(form.Controls().LanguageComboBox, form)));
        Horizontal(form)->setValue(Horizontal(form)->maximum());
        QVERIFY(visible.contains(InWindow(form.Controls().MaintainYourWeightLabel, form)));
        QVERIFY(visible.contains(InWindow(form.Controls().ClearButton, form)));
    }

    void stretchedControlsKeepTheirRuleWhenTheScrollBarComes() {
        // The grids' width comes from the window, not from the room a scroll bar leaves.
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        ResizeTo(form, 900, 800);
        QCOMPARE(form.Controls().ProductStringGrid->width(), 872);
        ResizeTo(form, 900, 650);
        QVERIFY(Vertical(form)->isVisible());
        QCOMPARE(form.Controls().ProductStringGrid->width(), 872);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->width(), 872);
    }

    // ---- Dragging the panels ----
    void draggingByALabelMovesThePanelExactly() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        form.Controls().AddNewProductPanel->show();
        const QPoint before = form.Controls().AddNewProductPanel->pos();
        // Grab the panel by its "Product name" label, as a user would.
        const QPoint grab = InWindow(form.Controls().AddNewProductNameLabel, form).center();
        QTest::mouseMove(&form, grab);
        QTest::mousePress(&form, Qt::LeftButton, Qt::NoModifier, grab);
        // The drag takes its grab point at the first move and follows the pointer from there.
        QTest::mouseMove(&form, grab + QPoint(1, 1));
        QCOMPARE(form.Controls().AddNewProductPanel->pos(), before);
        QTest::mouseMove(&form, grab + QPoint(11, 5));
        QTest::mouseMove(&form, grab + QPoint(31, 11));
        QTest::mouseRelease(&form, Qt::LeftButton, Qt::NoModifier, grab + QPoint(31, 11));
        QCOMPARE(form.Controls().AddNewProductPanel->pos(), before + QPoint(30, 10));
        QVERIFY(!form.State().PanelDragging);

        // Only the personal-data panel goes back on a resize.
        ResizeTo(form, 800, 600);
        QCOMPARE(form.Controls().AddNewProductPanel->pos(), before + QPoint(30, 10));
    }

    void theEntryFieldKeepsItsMouse() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        form.Controls().AddNewProductPanel->show();
        form.Controls().AddNewProductNameEdit->setText(QStringLiteral("Buckwheat porridge"));
        const QPoint before = form.Controls().AddNewProductPanel->pos();
        const QRect field = InWindow(form.Controls().AddNewProductNameEdit, form);
        const QPoint start(field.left() + 4, field.center().y());
        QTest::mouseMove(&form, start);
        QTest::mousePress(&form, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&form, start + QPoint(60, 5));
        QTest::mouseRelease(&form, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 5));
        QCOMPARE(form.Controls().AddNewProductPanel->pos(), before);
        QVERIFY(form.Controls().AddNewProductNameEdit->hasSelectedText());
    }

    void personalDataPanelCoversTheWindowAgainAfterADrag() {
        FormFixture f; // first run: the personal-data panel is open
        TFendaroMainForm& form = f.StartShown();
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible());
        SendMove(form.Controls().CalculateBMRPanel, QPointF(300, 150), Qt::LeftButton);
        SendMove(form.Controls().CalculateBMRPanel, QPointF(340, 190), Qt::LeftButton);
        SendMove(form.Controls().CalculateBMRPanel, QPointF(300, 150), Qt::NoButton);
        QCOMPARE(form.Controls().CalculateBMRPanel->pos(), QPoint(40, 40));
        ResizeTo(form, 800, 600);
        QCOMPARE(form.Controls().CalculateBMRPanel->geometry(), QRect(0, 0, 800, 600));
    }

    void eachDragTakesItsOwnGrabPoint() {
        FormFixture f;
        TFendaroMainForm& form = f.StartShown();
        form.Controls().AddNewProductPanel->show();
        QFrame* add = form.Controls().AddNewProductPanel;
        QFrame* bmr = form.Controls().CalculateBMRPanel;
        const QPoint addStart = add->pos();
        // Drag one panel, let go of the button, and leave without another move over a panel.
        SendMove(add, QPointF(20, 5), Qt::LeftButton);
        SendMove(add, QPointF(25, 8), Qt::LeftButton);
        SendRelease(add, QPointF(20, 5));
        QCOMPARE(add->pos(), addStart + QPoint(5, 3));
        QVERIFY(!form.State().PanelDragging);
        // The next drag, of the other panel, moves it by exactly the pointer's way.
        const QPoint bmrStart = bmr->pos();
        SendMove(bmr, QPointF(400, 150), Qt::LeftButton);
        QCOMPARE(bmr->pos(), bmrStart);
        SendMove(bmr, QPointF(405, 152), Qt::LeftButton);
        QCOMPARE(bmr->pos(), bmrStart + QPoint(5, 2));
    }

    void aPanelDraggedPastTheEdgeCanStillBeTaken() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        QFrame* add = form.Controls().AddNewProductPanel;
        add->show();
        SendMove(add, QPointF(20, 5), Qt::LeftButton);
        SendMove(add, QPointF(20 + 5000, 5 + 5000), Qt::LeftButton);
        // The grab point stopped at the window's last pixel.
        QCOMPARE(add->pos() + QPoint(20, 5), QPoint(form.width() - 1, form.height() - 1));
        SendMove(add, QPointF(20 - 100, 5 - 50), Qt::LeftButton);
        QCOMPARE(add->pos() + QPoint(20, 5), QPoint(form.width() - 101, form.height() - 51));
    }

    // ---- Focus and the on-screen keyboard ----
    // Without a keyboard a focus change scrolls back to the top as far as the focused control
    // stays in view; one below the window's edge is brought into view, never left hidden.
    void withoutKeyboardAFocusChangeKeepsTheControlInView() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        ResizeTo(form, 500, 400);
        QVERIFY(Vertical(form)->maximum() > 0);
        Horizontal(form)->setValue(50);
        Vertical(form)->setValue(200);
        form.Controls().CalculateCaloriesButton->setFocus();
        QCOMPARE(Vertical(form)->value(), 0);
        QCOMPARE(Horizontal(form)->value(), 50);
        Edit* quantity = form.Controls().QuantityEdit;
        quantity->setFocus();
        const QRect shown(quantity->mapTo(form.Controls().FendaroScrollBox->viewport(), QPoint(0, 0)),
                          quantity->size());
        QVERIFY(Vertical(form)->value() > 0);
        QVERIFY2(form.Controls().FendaroScrollBox->viewport()->rect().contains(shown),
                 "the focused field is cut");
        Edit* total = form.Controls().TotalCaloriesEdit;
        total->setFocus();
        const QRect totalShown(total->mapTo(form.Controls().FendaroScrollBox->viewport(), QPoint(0, 0)),
                               total->size());
        QVERIFY2(form.Controls().FendaroScrollBox->viewport()->rect().contains(totalShown),
                 "the focused total is cut");
        QVERIFY(!form.State().NeedOffset);
        QCOMPARE(form.State().KBBounds, QRectF());
    }

    void aClickInAScrolledWindowStaysWhereItIs() {
        // The clicked control is under the pointer; scrolling away would lose the click.
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        ResizeTo(form, 500, 400);
        Vertical(form)->setValue(300);
        Horizontal(form)->setValue(Horizontal(form)->maximum());
        QSignalSpy clicked(form.Controls().ClearButton, &QPushButton::clicked);
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        Vertical(form)->setValue(300);
        QTest::mouseClick(form.Controls().QuantityEdit, Qt::LeftButton);
        QVERIFY(form.Controls().QuantityEdit->hasFocus());
        QCOMPARE(Vertical(form)->value(), 300);
    }

    void keyboardOverAFieldLiftsItAboveTheKeyboard() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        // 801 high, the search field (anchored to the bottom) ends at 450.
        ResizeTo(form, 671, 801);
        QVERIFY(form.Controls().SearchEdit->hasFocus());
        QCOMPARE(InWindow(form.Controls().SearchEdit, form).bottom() + 1, 450);

        form.FormVirtualKeyboardShown(&form, true, KeyboardFrom(form, 400));
        QCOMPARE(form.State().KBBounds.top(), 400.0);
        QCOMPARE(form.State().KBBounds.left(), 0.0);
        QVERIFY(form.State().NeedOffset);
        QCOMPARE(Vertical(form)->value(), 50);
        QVERIFY(form.Controls().FendaroScrollBoxContent->height() >= 2 * form.height() - 400);
        // The field now ends right on the keyboard's top edge, and the room added
        // below did not pull it down.
        QCOMPARE(InWindow(form.Controls().SearchEdit, form).bottom() + 1, 400);
        QCOMPARE(form.Controls().SearchEdit->geometry().bottom() + 1, 450);
        // A resize meanwhile still moves the bottom-anchored controls with the window.
        ResizeTo(form, 671, 851);
        QCOMPARE(form.Controls().SearchEdit->geometry().bottom() + 1, 500);
        ResizeTo(form, 671, 801);
        QCOMPARE(form.Controls().SearchEdit->geometry().bottom() + 1, 450);

        // Focus on a control the keyboard does not hide: back to the top.
        form.Controls().AboutButton->setFocus();
        QVERIFY(!form.State().NeedOffset);
        QCOMPARE(Vertical(form)->value(), 0);
        QCOMPARE(form.Controls().FendaroScrollBoxContent->height(), 801);

        // Back to the hidden field, then the keyboard goes away.
        form.Controls().SearchEdit->setFocus();
        QCOMPARE(Vertical(form)->value(), 50);
        form.FormVirtualKeyboardHidden(&form, false, QRect());
        QCOMPARE(form.State().KBBounds, QRectF());
        QVERIFY(!form.State().NeedOffset);
        QCOMPARE(Vertical(form)->value(), 0);
        QTRY_COMPARE(form.Controls().FendaroScrollBoxContent->height(), 801);
        QCOMPARE(form.Controls().LanguageComboBox->geometry().bottom() + 1, 801 - 3);
    }

    void keyboardBelowTheFieldLeavesTheTop() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        QVERIFY(form.Controls().SearchEdit->hasFocus()); // ends at 349
        form.FormVirtualKeyboardShown(&form, true, KeyboardFrom(form, 500));
        QVERIFY(!form.State().NeedOffset);
        QCOMPARE(Vertical(form)->value(), 0);
        QCOMPARE(form.Controls().FendaroScrollBoxContent->height(), 700);
    }

    void keyboardCornersAreSwappedIntoPlace() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        // Reported from its bottom-right corner with a negative size.
        const QPoint bottomRight = form.mapToGlobal(QPoint(671, 700));
        form.FormVirtualKeyboardShown(&form, true, QRect(bottomRight, QSize(-671, -370)));
        QCOMPARE(form.State().KBBounds, QRectF(0, 330, 671, 370));
        // The search field (324 to 349) reaches 19 pixels into it.
        QCOMPARE(Vertical(form)->value(), 19);
    }

    void inputMethodReportingTheKeyboardGoneScrollsBack() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        form.FormVirtualKeyboardShown(&form, true, KeyboardFrom(form, 300));
        QCOMPARE(Vertical(form)->value(), 49);
        // No platform keyboard is up here, so the input method reads as not visible.
        QInputMethod* inputMethod = QGuiApplication::inputMethod();
        QVERIFY(!inputMethod->isVisible());
        emit inputMethod->visibleChanged();
        QCOMPARE(form.State().KBBounds, QRectF());
        QCOMPARE(Vertical(form)->value(), 0);
        QTRY_COMPARE(form.Controls().FendaroScrollBoxContent->height(), 700);
    }

    void detachedContentBoundsHandlerAddsNoRoom() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        TFendaroMainForm& form = f.StartShown();
        QVERIFY(form.close()); // detaches the handler
        form.FormVirtualKeyboardShown(&form, true, KeyboardFrom(form, 300));
        QVERIFY(form.State().NeedOffset);
        QCOMPARE(form.Controls().FendaroScrollBoxContent->height(), 700);
    }

    // ---- The remembered window ----

    // Size and place are stored at closing, apart from the nine settings, and come back.
    void placementKeptInSettings() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        auto& form = f.StartShown();
        form.setGeometry(30, 40, 700, 500);
        QTRY_COMPARE(form.geometry(), QRect(30, 40, 700, 500));
        QVERIFY(form.close());
        const QByteArray ini = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        QVERIFY2(ini.contains("window_placement=30,40,700,500,0\n"), ini.constData());
        // The first-run flag, the shipped data the copied tables came with, and the window: the
        // rest keep their defaults.
        QCOMPARE(ini.count('='), 3);
        f.Form.reset();
        auto& again = f.StartShown();
        QCOMPARE(again.geometry(), QRect(30, 40, 700, 500));
        QVERIFY(!again.isMaximized());
    }

    void storedPlacementRefused_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("off every screen") << QByteArray("5000,5000,700,500,0");
        QTest::newRow("larger than the screen") << QByteArray("0,0,5000,4000,0");
        QTest::newRow("unreadable") << QByteArray("wide");
    }
    // A place that no longer fits gives the first start's centred design size.
    void storedPlacementRefused() {
        QFETCH(QByteArray, value);
        FormFixture f;
        f.WriteIni(NotFirstRun + "window_placement=" + value + "\n");
        auto& form = f.StartShown();
        QCOMPARE(form.size(), QSize(671, 700));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(form.frameGeometry().center().x() - screen.center().x()) <= 2);
    }

    void maximisedRestored() {
        FormFixture f;
        f.WriteIni(NotFirstRun + "window_placement=20,30,700,500,1\n");
        auto& form = f.StartShown();
        QTRY_VERIFY(form.isMaximized());
        QVERIFY(form.close());
        QVERIFY(
            f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("window_placement=20,30,700,500,1"));
    }

    // At a larger size the last shown column of each grid takes the spare width.
    void lastColumnTakesSpareWidth() {
        FormFixture f;
        f.WriteIni(NotFirstRun);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        ResizeTo(form, 1200, 700);
        for (StringGrid* grid :
             {form.Controls().ProductStringGrid, form.Controls().SelectedProductstListStringGrid}) {
            int used = 0;
            for (int c = 0; c < grid->ColumnCount(); ++c)
                used += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
            QVERIFY2(used >= grid->viewport()->width() - 1, qPrintable(grid->objectName()));
        }
        QCOMPARE(form.Controls().ProductStringGrid->columnWidth(ProductTable::Name),
                 250); // the name column keeps its width
    }
};

QTEST_MAIN(TestGeometry)
#include "test_geometry.moc"
