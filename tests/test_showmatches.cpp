// "Show only matches" through the window: off by default and not written until the user
// turns it on; on, the product table shows the rows that contain the typed text, best first,
// find next still walks them in table order, and clearing the search shows every row again
// with the chosen product in view.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Sorted as the loader sorts them; the apples are rows 0 to 3, then 40 other foods.
QStringList Table() {
    QStringList lines = {
        QStringLiteral("Apple cider vinegar;21;0;0;0.9;"), QStringLiteral("Apple, baked;68;0.3;0.2;17;"),
        QStringLiteral("Apple, raw;52;0.3;0.2;13.8;"), QStringLiteral("Applesauce;68;0.2;0.1;17;")};
    for (int i = 10; i < 50; ++i)
        lines << QStringLiteral("Food %1;100;1;1;1;").arg(i);
    lines << QStringLiteral("Pineapple;50;0.5;0.1;13;");
    return lines;
}

QStringList ShownNames(const StringGrid* grid) {
    QStringList names;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        names << grid->model()->index(r, 0).data().toString();
    return names;
}

// Turns the option over as a user does: F10 opens the window's menu, a click takes the entry.
// The menu runs while it is open, so the click comes from inside it.
void ToggleShowOnlyMatches(TFendaroMainForm& form) {
    QMenu* menu = form.Controls().MainMenu;
    QAction* option = form.findChild<QAction*>(QStringLiteral("MenuItemShowOnlyMatches"));
    QVERIFY(option);
    bool shown = false;
    QTimer::singleShot(50, menu, [&] {
        shown = menu->isVisible();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(option).center());
    });
    QTest::keyClick(form.Controls().SearchEdit, Qt::Key_F10);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(shown);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

} // namespace

class TestShowMatches : public QObject {
    Q_OBJECT
private slots:
    void offByDefaultAndWrittenOnlyWhenChanged() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTables(Table());
        TFendaroMainForm& form = f.StartShown();
        QTest::keyClicks(form.Controls().SearchEdit, QStringLiteral("apple"));
        QCOMPARE(form.Controls().ProductStringGrid->model()->rowCount(), Table().size());
        QCOMPARE(form.Controls().ProductStringGrid->Row(), 2); // "Apple, raw", the type-ahead's choice
        QVERIFY(!f.DataFileAfterClosing(QStringLiteral("Fendaro.ini")).contains("show_only_matches"));
    }

    void onShowsTheMatchesBestFirst() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTables(Table());
        TFendaroMainForm& form = f.StartShown();
        const MainFormControls& c = form.Controls();
        ToggleShowOnlyMatches(form);
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("show_only_matches=1"));

        c.SearchEdit->setFocus();
        QTest::keyClicks(c.SearchEdit, QStringLiteral("apple"));
        StringGrid* grid = c.ProductStringGrid;
        QCOMPARE(ShownNames(grid), QStringList({QStringLiteral("Apple, raw"), QStringLiteral("Apple, baked"),
                                                QStringLiteral("Apple cider vinegar"),
                                                QStringLiteral("Applesauce"), QStringLiteral("Pineapple")}));
        QCOMPARE(grid->Row(), 2);
        QTest::keyClick(c.SearchEdit, Qt::Key_Return);
        QCOMPARE(c.CurrentProductText->text(), QStringLiteral("Apple, raw"));
        // Find next walks the table's order: after row 2 comes row 3, then the pineapple.
        QTest::mouseClick(c.FindNextButton, Qt::LeftButton);
        QCOMPARE(c.CurrentProductText->text(), QStringLiteral("Applesauce"));
        QTest::mouseClick(c.FindNextButton, Qt::LeftButton);
        QCOMPARE(c.CurrentProductText->text(), QStringLiteral("Pineapple"));
        // A click on a shown row chooses that product, not the table's row of that number.
        ClickRow(grid, 1);
        QCOMPARE(c.CurrentProductText->text(), QStringLiteral("Apple, baked"));
        QCOMPARE(grid->Row(), 1);

        // Clearing the search shows every row, the chosen product still chosen and in view.
        TypeInto(c.SearchEdit, QStringLiteral("pine"));
        QCOMPARE(ShownNames(grid), QStringList{QStringLiteral("Pineapple")});
        QTest::keyClick(c.SearchEdit, Qt::Key_Return);
        QTest::keyClick(c.SearchEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c.SearchEdit, Qt::Key_Backspace);
        QCOMPARE(grid->model()->rowCount(), Table().size());
        const int pineapple = int(Table().size()) - 1;
        QCOMPARE(grid->Row(), pineapple);
        QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(grid->model()->index(pineapple, 0))));

        // It stays on through a restart; turned off, every row is shown while typing again.
        f.Form->close();
        TFendaroMainForm& again = f.StartShown();
        QVERIFY(again.findChild<QAction*>(QStringLiteral("MenuItemShowOnlyMatches"))->isChecked());
        ToggleShowOnlyMatches(again);
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("show_only_matches=0"));
        again.Controls().SearchEdit->setFocus();
        QTest::keyClicks(again.Controls().SearchEdit, QStringLiteral("apple"));
        QCOMPARE(again.Controls().ProductStringGrid->model()->rowCount(), Table().size());
    }

    // Adding the product empties the search: the whole table comes back.
    void addingShowsEveryRowAgain() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nshow_only_matches=1\n");
        f.WriteTables(Table());
        TFendaroMainForm& form = f.StartShown();
        const MainFormControls& c = form.Controls();
        c.SearchEdit->setFocus();
        QTest::keyClicks(c.SearchEdit, QStringLiteral("sauce"));
        QCOMPARE(c.ProductStringGrid->model()->rowCount(), 1);
        QTest::keyClick(c.SearchEdit, Qt::Key_Return);
        QTest::keyClicks(c.ProductGEdit, QStringLiteral("100"));
        QTest::keyClick(c.ProductGEdit, Qt::Key_Return);
        QCOMPARE(form.Meals().RowCount(), 1);
        QCOMPARE(c.ProductStringGrid->model()->rowCount(), Table().size());
        QCOMPARE(c.ProductStringGrid->Row(), 3);
    }
};

QTEST_MAIN(TestShowMatches)
#include "test_showmatches.moc"
