// The window's controls: places, drawing and tab order, anchors, context menus
// and what a screen reader hears.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HistoryView.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

namespace {

struct Place {
    const char* Name;
    const char* Parent;
    int X, Y, W, H;
};

// Every control after start-up at the default font, in drawing order within its
// parent. TotalCaloriesPercentLabel lies above the progress bar it is written across.
// clang-format off
const Place Places[] = {
    {"CaloriesPerDayLabel", "FendaroScrollBoxContent", 8, 643, 129, 20},
    {"ClearButton", "FendaroScrollBoxContent", 538, 379, 113, 25},
    {"CurrentProductText", "FendaroScrollBoxContent", 8, 348, 411, 25},
    {"DeleteProductButton", "FendaroScrollBoxContent", 404, 379, 130, 25},
    {"FindNextButton", "FendaroScrollBoxContent", 355, 324, 145, 25},
    {"FindPreviousButton", "FendaroScrollBoxContent", 506, 324, 145, 25},
    {"FullDetailsLabel", "FendaroScrollBoxContent", 238, 12, 72, 17},
    {"HowMuchPerDayLabel", "FendaroScrollBoxContent", 8, 12, 145, 17},
    {"KgKcalSwitch", "FendaroScrollBoxContent", 152, 8, 81, 25},
    {"LanguageComboBox", "FendaroScrollBoxContent", 8, 672, 113, 25},
    {"Lose05kgPerWeekEdit", "FendaroScrollBoxContent", 306, 643, 177, 25},
    {"Lose05kgPerWeekLabel", "FendaroScrollBoxContent", 306, 669, 177, 20},
    {"Lose1kgPerWeekEdit", "FendaroScrollBoxContent", 136, 643, 166, 25},
    {"Lose1kgPerWeekLabel", "FendaroScrollBoxContent", 136, 669, 166, 20},
    {"MaintainYourWeightEdit", "FendaroScrollBoxContent", 487, 643, 164, 25},
    {"MaintainYourWeightLabel", "FendaroScrollBoxContent", 487, 669, 164, 20},
    {"OutputText", "FendaroScrollBoxContent", 252, 572, 399, 33},
    {"CalculateCaloriesButton", "FendaroScrollBoxContent", 312, 8, 199, 25},
    {"AddProductButton", "FendaroScrollBoxContent", 270, 379, 130, 25},
    {"AboutButton", "FendaroScrollBoxContent", 515, 8, 102, 25},
    {"MainMenuButton", "FendaroScrollBoxContent", 621, 8, 30, 25},
    {"ProductGEdit", "FendaroScrollBoxContent", 74, 379, 44, 25},
    {"ProductGLabel", "FendaroScrollBoxContent", 120, 379, 46, 25},
    {"ProductKgEdit", "FendaroScrollBoxContent", 8, 379, 44, 25},
    {"ProductKgLabel", "FendaroScrollBoxContent", 54, 379, 18, 25},
    {"ProductStringGrid", "FendaroScrollBoxContent", 8, 40, 656, 265},
    {"QuantityEdit", "FendaroScrollBoxContent", 168, 379, 40, 25},
    {"SearchEdit", "FendaroScrollBoxContent", 8, 324, 341, 25},
    {"SearchLabel", "FendaroScrollBoxContent", 8, 304, 377, 20},
    {"SelectedProductstListStringGrid", "FendaroScrollBoxContent", 8, 412, 656, 104},
    {"TotalCaloriesColorBox", "FendaroScrollBoxContent", 8, 572, 105, 41},
    {"TotalCaloriesEdit", "FendaroScrollBoxContent", 16, 579, 89, 25},
    {"TotalCaloriesLabel", "FendaroScrollBoxContent", 118, 579, 130, 25},
    {"TotalCaloriesProgressBar", "FendaroScrollBoxContent", 8, 611, 643, 25},
    {"TotalCaloriesPercentLabel", "FendaroScrollBoxContent", 248, 611, 185, 26},
    {"DebugText", "FendaroScrollBoxContent", 16, 544, 617, 41},
    {"QuantityLabel", "FendaroScrollBoxContent", 210, 379, 56, 25},
    {"AboutMemo", "FendaroScrollBoxContent", 8, 40, 161, 105},
    // The portions of the chosen product, beside its name, above the weight fields.
    {"PortionLabel", "FendaroScrollBoxContent", 423, 348, 62, 25},
    {"PortionComboBox", "FendaroScrollBoxContent", 487, 348, 164, 25},
    // The day's nutrients, under the total's caption.
    {"DayNutrientsLabel", "FendaroScrollBoxContent", 120, 597, 121, 14},
    // The day's nutrients against their goals, under the meal list.
    {"DayGoalsLabel", "FendaroScrollBoxContent", 8, 549, 643, 18},
    // Today's weight, between the meal list and its goals line.
    {"WeightTodayLabel", "FendaroScrollBoxContent", 8, 520, 150, 25},
    {"WeightTodayEdit", "FendaroScrollBoxContent", 160, 520, 60, 25},
    {"WeightTodayText", "FendaroScrollBoxContent", 226, 520, 425, 25},
    {"AgeEdit", "CalculateBMRPanel", 8, 32, 70, 25},
    {"AgeLabel", "CalculateBMRPanel", 8, 8, 108, 25},
    {"HeightEdit", "CalculateBMRPanel", 120, 32, 70, 25},
    {"HeightLabel", "CalculateBMRPanel", 120, 8, 89, 25},
    {"WeightEdit", "CalculateBMRPanel", 224, 32, 70, 25},
    {"WeightLabel", "CalculateBMRPanel", 224, 8, 89, 25},
    {"ActivityLabel", "CalculateBMRPanel", 8, 64, 497, 25},
    {"ActivityComboBox", "CalculateBMRPanel", 8, 88, 497, 25},
    {"GenderGroupBox", "CalculateBMRPanel", 312, 16, 193, 49},
    {"CalculateBMRButton", "CalculateBMRPanel", 512, 24, 89, 33},
    {"CloseBMRButton", "CalculateBMRPanel", 512, 80, 89, 33},
    {"YouNeedCaloriesPerDayText", "CalculateBMRPanel", 8, 120, 593, 49},
    {"MaleRadioButton", "GenderGroupBox", 8, 16, 89, 20},
    {"FemaleRadioButton", "GenderGroupBox", 96, 16, 89, 20},
    {"AddNewProductkcalEdit", "AddNewProductPanel", 8, 72, 105, 25},
    {"AddNewProductGramsEdit", "AddNewProductPanel", 128, 72, 105, 25},
    {"kcalLabel", "AddNewProductPanel", 8, 56, 49, 17},
    {"GramsLabel", "AddNewProductPanel", 128, 56, 57, 17},
    {"AddNewProductNameEdit", "AddNewProductPanel", 8, 24, 593, 25},
    {"AddNewProductNameLabel", "AddNewProductPanel", 8, 8, 169, 17},
    {"AddNewProductButton", "AddNewProductPanel", 8, 152, 180, 25},
    {"ProteinEdit", "AddNewProductPanel", 248, 72, 73, 25},
    {"FatEdit", "AddNewProductPanel", 334, 72, 73, 25},
    {"CarbohydrateEdit", "AddNewProductPanel", 420, 72, 73, 25},
    {"ProteinLabel", "AddNewProductPanel", 248, 56, 80, 17},
    {"FatLabel", "AddNewProductPanel", 334, 56, 80, 17},
    {"CarbohydrateLabel", "AddNewProductPanel", 420, 56, 120, 17},
    {"CancelAddProductButton", "AddNewProductPanel", 196, 152, 121, 25},
    {"FibreEdit", "AddNewProductPanel", 8, 120, 73, 25},
    {"SugarEdit", "AddNewProductPanel", 128, 120, 73, 25},
    {"SaturatedFatEdit", "AddNewProductPanel", 248, 120, 73, 25},
    {"SaltEdit", "AddNewProductPanel", 368, 120, 73, 25},
    {"FibreLabel", "AddNewProductPanel", 8, 104, 112, 17},
    {"SugarLabel", "AddNewProductPanel", 128, 104, 112, 17},
    {"SaturatedFatLabel", "AddNewProductPanel", 248, 104, 112, 17},
    {"SaltLabel", "AddNewProductPanel", 368, 104, 112, 17},
};
// clang-format on

// The named children of a parent, bottom first.
QStringList DrawingOrder(const QWidget* parent) {
    QStringList names;
    for (const QObject* child : parent->children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow() &&
            !child->objectName().isEmpty())
            names.append(child->objectName());
    return names;
}

QString AccessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

void WriteSmallTable(const FormFixture& f) {
    f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                 {QStringLiteral("Bread;265;9;3.2;49;"), QStringLiteral("Apple;52;0.3;0.2;13.8;")});
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    // Starts the form without showing it and checks every entry of Places in table order: the
    // widget exists under that name, its parent has the named object, and its geometry matches.
    // Because each parent's list is compared whole against DrawingOrder, any new named child must
    // also be added to Places at its stacking position, or the order check fails.
    void controlsAtTheirPlacesInDrawingOrder() {
        FormFixture f;
        TFendaroMainForm& form = f.Start();
        // Keyed by parent name; names are appended in table order, so the table's order within one
        // parent is the stacking order required of that parent.
        QHash<QString, QStringList> expectedOrder;
        for (const Place& p : Places) {
            const QString name = QString::fromLatin1(p.Name);
            // findChild searches the whole tree by object name; the QVERIFY2 message prints the
            // missing name.
            auto* w = form.findChild<QWidget*>(name);
            QVERIFY2(w, p.Name);
            // parentWidget() is compared by name, so a control moved into another panel fails here
            // even if its coordinates still match.
            QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(p.Parent));
            // The window's own resize rule sets the width of the grids and the About text.
            const bool followsWindow = name == u"ProductStringGrid" ||
                                       name == u"SelectedProductstListStringGrid" || name == u"AboutMemo";
            // For the three widgets whose width the window sets at run time, only the top-left
            // corner is fixed by the table; every other widget must match size as well.
            if (followsWindow)
                QCOMPARE(w->pos(), QPoint(p.X, p.Y));
            else
                QCOMPARE(w->geometry(), QRect(p.X, p.Y, p.W, p.H));
            expectedOrder[QString::fromLatin1(p.Parent)].append(name);
        }
        // QHash iteration order is arbitrary, but each parent is checked on its own, so the order
        // of these comparisons does not matter.
        for (auto it = expectedOrder.cbegin(); it != expectedOrder.cend(); ++it)
            QCOMPARE(DrawingOrder(form.findChild<QWidget*>(it.key())), it.value());

        // The design size; the anchor test below grows and shrinks the window relative to it.
        QCOMPARE(form.size(), QSize(671, 700));
        // The window itself holds only the scroll box and the two panels, in this order, so both
        // panels are stacked above the scrolled content.
        QCOMPARE(DrawingOrder(&form),
                 (QStringList{QStringLiteral("FendaroScrollBox"), QStringLiteral("CalculateBMRPanel"),
                              QStringLiteral("AddNewProductPanel")}));
        // In the client-area check that follows, LanguageComboBox sits at y 672 with height 25;
        // QRect::bottom() is y + h - 1 = 696, hence the + 1 to reach 697, three pixels inside the
        // 700-pixel height.
        QCOMPARE(form.Controls().AddNewProductPanel->geometry(), QRect(8, 184, 609, 185));
        // The lowest control ends inside the client area.
        QCOMPARE(form.Controls().LanguageComboBox->geometry().bottom() + 1, 697);
        QCOMPARE(form.windowTitle(), QStringLiteral("Fendaro"));
        // These four fields only show computed values, so each must refuse typing; the message
        // names the one that does not.
        for (Edit* e : {form.Controls().Lose05kgPerWeekEdit, form.Controls().Lose1kgPerWeekEdit,
                        form.Controls().MaintainYourWeightEdit, form.Controls().TotalCaloriesEdit})
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
        // ReadOnly() is the grid's own accessor, checked separately from the line edits above.
        QVERIFY(form.Controls().ProductStringGrid->ReadOnly());
        QVERIFY(form.Controls().SelectedProductstListStringGrid->ReadOnly());
        // Both grids must use the same 21-pixel row height.
        QCOMPARE(form.Controls().ProductStringGrid->verticalHeader()->defaultSectionSize(), 21);
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->verticalHeader()->defaultSectionSize(), 21);
    }

    // Compares the frame geometry, which includes the title bar, with the primary screen's
    // available area. The tolerance of one pixel allows for QRect::center() rounding halves down.
    // An axis is only checked when the frame fits on it; a frame taller than the screen must
    // instead start at the screen's top.
    void windowStartsCentred() {
        FormFixture f;
        TFendaroMainForm& form = f.Start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        if (frame.width() <= screen.width())
            QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        if (frame.height() <= screen.height())
            QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
        else
            QCOMPARE(frame.top(), screen.top()); // the title bar stays on the screen
    }

    // Tab follows the screen, row by row from the top, left to right.
    void tabFollowsTheScreen() {
        // Writes settings and a two-product table before start-up, then shows the window so that
        // focus and key handling work.
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        WriteSmallTable(f);
        TFendaroMainForm& form = f.StartShown();
        // The list starts and ends with KgKcalSwitch: 22 names give 21 Tab presses, and the last
        // press must wrap back to the first control, so the chain forms a closed loop over the
        // visible controls only.
        const QStringList expected = {
            QStringLiteral("KgKcalSwitch"),
            QStringLiteral("CalculateCaloriesButton"),
            QStringLiteral("AboutButton"),
            QStringLiteral("MainMenuButton"),
            QStringLiteral("ProductStringGrid"),
            QStringLiteral("SearchEdit"),
            QStringLiteral("FindNextButton"),
            QStringLiteral("FindPreviousButton"),
            QStringLiteral("ProductKgEdit"),
            QStringLiteral("ProductGEdit"),
            QStringLiteral("QuantityEdit"),
            QStringLiteral("AddProductButton"),
            QStringLiteral("DeleteProductButton"),
            QStringLiteral("ClearButton"),
            QStringLiteral("SelectedProductstListStringGrid"),
            QStringLiteral("WeightTodayEdit"),
            QStringLiteral("TotalCaloriesEdit"),
            QStringLiteral("Lose1kgPerWeekEdit"),
            QStringLiteral("Lose05kgPerWeekEdit"),
            QStringLiteral("MaintainYourWeightEdit"),
            QStringLiteral("LanguageComboBox"),
            QStringLiteral("KgKcalSwitch"),
        };
        // Focus requests take effect through the event loop once the window is active, so
        // QTRY_COMPARE polls instead of checking at once.
        form.Controls().KgKcalSwitch->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form.Controls().KgKcalSwitch);
        // Tab is sent to the window: some fields keep the key for themselves on purpose,
        // and what is checked here is the order the window moves the focus in.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(&form, Qt::Key_Tab);
            // Checked before objectName() is read from the result, so a lost focus fails here
            // rather than crashing.
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), expected.at(i));
            // Passing through the product table chooses no product.
            QCOMPARE(form.Controls().ProductStringGrid->Row(), -1);
        }
        // Shift+Tab walks back.
        QTest::keyClick(&form, Qt::Key_Backtab);
        // After the wrap onto KgKcalSwitch, one Shift+Tab must land on the last control of the
        // loop.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LanguageComboBox"));
    }

    // Opened from the keyboard, either panel takes the focus into its first field; Tab follows
    // the screen and never leaves the panel; screen readers read its controls in the same
    // order and nothing of the window behind it; Esc closes it from any of its controls.
    void panelsFollowTheScreen_data() {
        // The panel's object name, the expected Tab order (its last entry repeats the first to
        // prove the wrap), and the expected order of the panel's accessible children.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("read");
        // Turns a brace list of C strings into a QStringList for the data rows.
        const auto names = [](std::initializer_list<const char*> list) {
            QStringList out;
            for (const char* n : list)
                out << QLatin1String(n);
            return out;
        };
        // Only MaleRadioButton appears in the Tab order, because Tab stops at one radio button of
        // a group. Male is checked at start, as radioButtonsExcludeEachOther checks. For readers
        // the group box stands as one child and its radio buttons are not listed.
        QTest::newRow("personal data")
            << QStringLiteral("CalculateBMRPanel")
            << names({"AgeEdit", "HeightEdit", "WeightEdit", "MaleRadioButton", "CalculateBMRButton",
                      "ActivityComboBox", "CloseBMRButton", "AgeEdit"})
            << names({"AgeLabel", "HeightLabel", "WeightLabel", "AgeEdit", "HeightEdit", "WeightEdit",
                      "GenderGroupBox", "CalculateBMRButton", "ActivityLabel", "ActivityComboBox",
                      "CloseBMRButton", "YouNeedCaloriesPerDayText"});
        // The read order goes row by row through Places: the name label at y 8, the name field at
        // 24, the captions at 56, their fields at 72, the second captions at 104, their fields at
        // 120, and the buttons at 152.
        QTest::newRow("add product") << QStringLiteral("AddNewProductPanel")
                                     << names({"AddNewProductNameEdit", "AddNewProductkcalEdit",
                                               "AddNewProductGramsEdit", "ProteinEdit", "FatEdit",
                                               "CarbohydrateEdit", "FibreEdit", "SugarEdit",
                                               "SaturatedFatEdit", "SaltEdit", "AddNewProductButton",
                                               "CancelAddProductButton", "AddNewProductNameEdit"})
                                     << names({"AddNewProductNameLabel",
                                               "AddNewProductNameEdit",
                                               "kcalLabel",
                                               "GramsLabel",
                                               "ProteinLabel",
                                               "FatLabel",
                                               "CarbohydrateLabel",
                                               "AddNewProductkcalEdit",
                                               "AddNewProductGramsEdit",
                                               "ProteinEdit",
                                               "FatEdit",
                                               "CarbohydrateEdit",
                                               "FibreLabel",
                                               "SugarLabel",
                                               "SaturatedFatLabel",
                                               "SaltLabel",
                                               "FibreEdit",
                                               "SugarEdit",
                                               "SaturatedFatEdit",
                                               "SaltEdit",
                                               "AddNewProductButton",
                                               "CancelAddProductButton"});
    }
    void panelsFollowTheScreen() {
        QFETCH(QString, panel);
        QFETCH(QStringList, order);
        QFETCH(QStringList, read);
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        WriteSmallTable(f);
        TFendaroMainForm& form = f.StartShown();
        // Queried before a panel opens, so the same interface can later be checked for hiding its
        // children while the panel is up and showing them again after Esc.
        QAccessibleInterface* content =
            QAccessible::queryAccessibleInterface(form.Controls().FendaroScrollBoxContent);
        QVERIFY(content->childCount() > 0);
        // Focus is given with TabFocusReason and the button is pressed with Space, so the panel
        // opens as it would from the keyboard.
        if (panel == QLatin1String("CalculateBMRPanel")) {
            form.Controls().CalculateCaloriesButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form.Controls().CalculateCaloriesButton, Qt::Key_Space);
        } else {
            form.Controls().ProductStringGrid->setFocus(Qt::TabFocusReason);
            // Shift+F10 opens the grid's context menu from the keyboard; the item is then chosen
            // with Return after making it the active action.
            QTest::keyClick(form.Controls().ProductStringGrid, Qt::Key_F10, Qt::ShiftModifier);
            QMenu* menu = form.Controls().PopupMenuProductStringGrid;
            QTRY_VERIFY(menu->isVisible());
            menu->setActiveAction(form.Controls().MenuItemAddNewProduct);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
            // Once the menu has closed the window is activated again, because the focus checks
            // below need an active window.
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        }
        // Waits, because the panel moves focus into its first field after it appears.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), order.first());
        // When the first field is a line edit, all of its text must be selected; an empty field
        // passes, since both strings are empty.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(edit->selectedText(), edit->text());
        // Tab goes to the window as in tabFollowsTheScreen; the repeated last entry shows that the
        // focus wraps inside the panel.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(&form, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        }
        QWidget* open = form.findChild<QWidget*>(panel);
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(open);
        QStringList got;
        // Collects the accessible children in the order a screen reader walks them.
        for (int i = 0; i < group->childCount(); ++i)
            got << group->child(i)->object()->objectName();
        QCOMPARE(got, read);
        // While the panel is open, the content behind it reports no children and the invisible
        // state.
        QCOMPARE(content->childCount(), 0);
        QVERIFY(content->state().invisible);
        // Two more Tabs move away from the first field, so the Esc below is proven to close the
        // panel from a control other than the first.
        for (int tabs = 0; tabs < 2; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // After closing, the content must again expose its children and lose the invisible state.
        QTRY_VERIFY(!open->isVisible());
        QVERIFY(content->childCount() > 0);
        QVERIFY(!content->state().invisible);
    }

    // The window's one menu opens with F10 and holds History, which Ctrl+H opens too; its
    // button is named in the interface language, since it shows only a sign.
    void oneMenu_data() {
        // The language code written into the settings, and the accessible name the sign-only menu
        // button must have in that language.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << 1 << QStringLiteral("Menu");
        QTest::newRow("Russian") << 2 << QStringLiteral("Меню");
        QTest::newRow("Lithuanian") << 3 << QStringLiteral("Meniu");
    }
    void oneMenu() {
        QFETCH(int, language);
        QFETCH(QString, name);
        FormFixture f;
        // The settings are built with the language code and written as UTF-8 bytes.
        f.WriteIni(
            QStringLiteral("[Calories]\nfirst_run_of_program=0\nlanguage=%1\n").arg(language).toUtf8());
        f.WriteTables({QStringLiteral("Apple;52;0.3;0.2;14;")});
        TFendaroMainForm& form = f.StartShown();
        QCOMPARE(form.Controls().MainMenuButton->accessibleName(), name);
        // F10 is pressed from a text field, so the menu must open even while an edit has the
        // focus.
        form.Controls().SearchEdit->setFocus();
        // The menu runs while it is open: what it shows is read from inside, then Esc closes it.
        QMenu* menu = form.Controls().MainMenu;
        // The menu runs while it is open, so keyClick below may not return until it closes. The
        // timer therefore reads the menu's state from inside that loop 50 ms later and then
        // presses Esc. Passing menu as the context object drops the call if the menu is destroyed
        // first, and the captured locals outlive it because the test waits for the menu to close.
        bool shown = false;
        bool holdsHistory = false;
        QTimer::singleShot(50, menu, [&] {
            shown = menu->isVisible();
            holdsHistory = menu->actions().contains(form.Controls().MenuItemHistory);
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::keyClick(form.Controls().SearchEdit, Qt::Key_F10);
        // Waits for the Esc from the timer; the flags are only read once the menu is closed.
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(shown);
        QVERIFY(holdsHistory);
        // Activates the window again after the popup, so the shortcut below reaches it.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        // History() is checked before its visibility is read, in case no history window exists
        // yet.
        QTRY_VERIFY(form.History() && form.History()->isVisible());
        // Closed so the window does not carry over into later tests.
        form.History()->close();
    }

    void anchorsFollowTheWindowSize() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        TFendaroMainForm& form = f.StartShown();
        // Geometries are recorded at the design size, so each check below is a difference from
        // start-up.
        const QRect grid = form.Controls().ProductStringGrid->geometry();
        const QRect meal = form.Controls().SelectedProductstListStringGrid->geometry();
        const QRect language = form.Controls().LanguageComboBox->geometry();
        const QRect about = form.Controls().AboutButton->geometry();
        const QRect label = form.Controls().CaloriesPerDayLabel->geometry();

        form.resize(form.width() + 100, form.height() + 50);
        // Growing by 100 by 50 makes the content 671 + 100 = 771 wide and 700 + 50 = 750 high, so
        // the content follows the window when it is larger than the design.
        QTRY_COMPARE(form.Controls().FendaroScrollBoxContent->size(), QSize(771, 750));
        // The grids' widths follow the window by its own resize rule; here the anchors' part.
        QCOMPARE(form.Controls().ProductStringGrid->pos(), grid.topLeft()); // L,T,R,B
        // Anchored top and bottom, the product grid keeps its corner and gains all 50 pixels of
        // height.
        QCOMPARE(form.Controls().ProductStringGrid->height(), grid.height() + 50);
        // Anchored to the bottom only, the meal grid moves down 50 pixels and keeps its height.
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->pos(),
                 meal.topLeft() + QPoint(0, 50)); // L,R,B
        QCOMPARE(form.Controls().SelectedProductstListStringGrid->height(), meal.height());
        QCOMPARE(form.Controls().LanguageComboBox->geometry(), language.translated(0, 50)); // L,B
        QCOMPARE(form.Controls().AboutButton->geometry(), about);                           // L,T
        // The height the start-up gave the label survives the resize.
        QCOMPARE(form.Controls().CaloriesPerDayLabel->geometry(), label.translated(0, 50));

        // Smaller than the design, the content keeps its size and scrolls.
        form.resize(400, 300);
        // At 400 by 300 the scroll box follows the window, but the content keeps its 700-pixel
        // design height. The bottom-anchored combo box then returns from y 722 to its start-up
        // place at 672.
        QTRY_COMPARE(form.Controls().FendaroScrollBox->size(), QSize(400, 300));
        QCOMPARE(form.Controls().FendaroScrollBoxContent->height(), 700);
        QCOMPARE(form.Controls().LanguageComboBox->geometry(), language);
    }

    void contextMenusOfBothGrids_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        // Empty strings stand for separators, whose actions have no text: the meal menu has nine
        // entries, three of them separators.
        QTest::newRow("products") << QStringLiteral("ProductStringGrid")
                                  << QStringLiteral("PopupMenuProductStringGrid")
                                  << QStringList{QStringLiteral("Edit product"),
                                                 QStringLiteral("Delete selected product"),
                                                 QStringLiteral("Add new product"),
                                                 QStringLiteral("Edit recipe…"),
                                                 QStringLiteral("Portions of the product…")};
        QTest::newRow("meal list") << QStringLiteral("SelectedProductstListStringGrid")
                                   << QStringLiteral("PopupMenuSelectedProductstListStringGrid")
                                   << QStringList{QStringLiteral("Add product list which was saved earlier"),
                                                  QStringLiteral("Save current list of selected products"),
                                                  QString(),
                                                  QStringLiteral("Undo"),
                                                  QStringLiteral("Redo"),
                                                  QString(),
                                                  QStringLiteral("History"),
                                                  QString(),
                                                  QStringLiteral("Save as recipe…")};
    }
    void contextMenusOfBothGrids() {
        QFETCH(QString, grid);
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        WriteSmallTable(f);
        TFendaroMainForm& form = f.StartShown();
        auto* view = form.findChild<StringGrid*>(grid);
        auto* popup = form.findChild<QMenu*>(menu);
        QVERIFY(view && popup);
        QVERIFY(!popup->isVisible());

        // A synthetic mouse context-menu event is sent to the viewport, which receives the mouse
        // events of a scroll area; the global position is mapped from the same local point.
        const QPoint at(30, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        QTRY_VERIFY(popup->isVisible());
        QStringList shown;
        for (const QAction* a : popup->actions())
            shown.append(a->text());
        // The texts depend on the language code; the number and order of entries do not.
        QCOMPARE(shown.size(), entries.size());
        QCOMPARE(shown, entries);
        // Hidden so that the popup does not stay open after the test.
        popup->hide();
    }

    void radioButtonsExcludeEachOther() {
        FormFixture f;
        TFendaroMainForm& form = f.StartShown();
        // Male is the checked button after start-up.
        QVERIFY(form.Controls().MaleRadioButton->isChecked());
        // Clicks at (8, 10), inside the 89 by 20 button near its left edge where the indicator is
        // drawn; each click must check one button and clear the other.
        QTest::mouseClick(form.Controls().FemaleRadioButton, Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(form.Controls().FemaleRadioButton->isChecked());
        QVERIFY(!form.Controls().MaleRadioButton->isChecked());
        QTest::mouseClick(form.Controls().MaleRadioButton, Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(form.Controls().MaleRadioButton->isChecked());
        QVERIFY(!form.Controls().FemaleRadioButton->isChecked());
    }

    // Pairs each field with the label shown next to it and checks both the Label relation and the
    // accessible name.
    void screenReaderNamesFieldsByTheirLabels() {
        FormFixture f;
        WriteSmallTable(f);
        TFendaroMainForm& form = f.Start();
        const QList<QPair<QWidget*, QLabel*>> fields = {
            {form.Controls().AgeEdit, form.Controls().AgeLabel},
            {form.Controls().HeightEdit, form.Controls().HeightLabel},
            {form.Controls().WeightEdit, form.Controls().WeightLabel},
            {form.Controls().ActivityComboBox, form.Controls().ActivityLabel},
            {form.Controls().ProductKgEdit, form.Controls().ProductKgLabel},
            {form.Controls().ProductGEdit, form.Controls().ProductGLabel},
            {form.Controls().QuantityEdit, form.Controls().QuantityLabel},
            {form.Controls().PortionComboBox, form.Controls().PortionLabel},
            {form.Controls().SearchEdit, form.Controls().SearchLabel},
            {form.Controls().TotalCaloriesEdit, form.Controls().TotalCaloriesLabel},
            {form.Controls().MaintainYourWeightEdit, form.Controls().MaintainYourWeightLabel},
            {form.Controls().Lose05kgPerWeekEdit, form.Controls().Lose05kgPerWeekLabel},
            {form.Controls().Lose1kgPerWeekEdit, form.Controls().Lose1kgPerWeekLabel},
            {form.Controls().AddNewProductNameEdit, form.Controls().AddNewProductNameLabel},
            {form.Controls().AddNewProductkcalEdit, form.Controls().kcalLabel},
            {form.Controls().AddNewProductGramsEdit, form.Controls().GramsLabel},
            {form.Controls().ProteinEdit, form.Controls().ProteinLabel},
            {form.Controls().FatEdit, form.Controls().FatLabel},
            {form.Controls().CarbohydrateEdit, form.Controls().CarbohydrateLabel},
            {form.Controls().KgKcalSwitch, form.Controls().FullDetailsLabel},
        };
        for (const auto& [field, label] : fields) {
            // A label with empty text would name its field with nothing, so an empty label fails
            // first, with the label's name in the message.
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            // Every field is labelled by its label, so a reader can go from one to the other.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
            QVERIFY(iface);
            bool labelled = false;
            // relations(QAccessible::Label) yields pairs of an interface and a relation flag; the
            // field passes if any of those interfaces wraps this label object.
            for (const auto& relation : iface->relations(QAccessible::Label))
                labelled = labelled || relation.first->object() == label;
            QVERIFY2(labelled, qPrintable(field->objectName()));
            // A list's name is its chosen item on Linux (the label comes through the
            // relation); the weight fields, whose captions repeat in the add panel, have
            // names of their own; every other field is named by its label.
            const bool ownName = field == form.Controls().ProductKgEdit ||
                                 field == form.Controls().ProductGEdit ||
                                 field == form.Controls().AddNewProductkcalEdit ||
                                 field == form.Controls().AddNewProductGramsEdit;
            if (!qobject_cast<QComboBox*>(field) && !ownName)
                QCOMPARE(AccessibleName(field), label->text());
        }
        // The name follows the label when its text changes, as on a language switch.
        form.Controls().SearchLabel->setText(QStringLiteral("Быстрый поиск"));
        QCOMPARE(AccessibleName(form.Controls().SearchEdit), QStringLiteral("Быстрый поиск"));
        form.Controls().FullDetailsLabel->setText(QStringLiteral("Detaliai"));
        QCOMPARE(AccessibleName(form.Controls().KgKcalSwitch), QStringLiteral("Detaliai"));

        // Buttons, radio buttons and labels carry their visible text.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 form.Controls().ClearButton, form.Controls().AboutButton, form.Controls().CalculateBMRButton,
                 form.Controls().MaleRadioButton})
            QCOMPARE(AccessibleName(b), b->text());
        QCOMPARE(AccessibleName(form.Controls().SearchLabel), form.Controls().SearchLabel->text());
    }

    void screenReaderReadsGridCellsAndHeaders() {
        FormFixture f;
        WriteSmallTable(f);
        TFendaroMainForm& form = f.Start();
        // The name column's header is set to a known text, so columnDescription is checked against
        // it whatever the interface language.
        form.Controls().ProductStringGrid->Model()->SetHeader(ProductTable::Name, QStringLiteral("Product"));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.Controls().ProductStringGrid);
        QVERIFY(grid);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        // The compact view shows the name and the per-day amount, and that is all a reader gets.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 2);
        // cellAt takes the row first: row 1, column 0 must hold Bread.
        QAccessibleInterface* cell = table->cellAt(1, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Bread"));
        // Cell() on the grid takes the column first, then the row, the reverse of cellAt, so both
        // calls name the same cell, row 0 of the per-day column.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name),
                 form.Controls().ProductStringGrid->Cell(ProductTable::PerDay, 0));
        QCOMPARE(table->columnDescription(0), QStringLiteral("Product"));
        // The cell must report the same row and column it was fetched at.
        QAccessibleTableCellInterface* cellInfo = cell->tableCellInterface();
        QVERIFY(cellInfo);
        QCOMPARE(cellInfo->rowIndex(), 1);
        QCOMPARE(cellInfo->columnIndex(), 0);
    }
};

// Creates the application object and runs the private slots in declaration order, with
// initTestCase first and each _data slot feeding the test of the same name. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
