// The in-place edit of a product cell, on a grid of its own: the delegate stores only
// text the table file can hold, and the grid reports the end of every edit.
#include "ProductCellDelegate.h"
#include "StringGrid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

enum class Ending { Return, Escape, Tab, LeaveByCode };

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestProductCell : public QObject {
    Q_OBJECT

private slots:
    void editEndings_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Return stores") << Ending::Return << "Rye bread"
                                       << "Rye bread" << false;
        QTest::newRow("Tab stores") << Ending::Tab << "Rye bread"
                                    << "Rye bread" << false;
        QTest::newRow("leaving stores") << Ending::LeaveByCode << "Rye bread"
                                        << "Rye bread" << false;
        QTest::newRow("Escape keeps") << Ending::Escape << "Rye bread"
                                      << "Bread" << false;
        QTest::newRow("semicolon refused") << Ending::Return << "Rye;bread"
                                           << "Bread" << true;
        QTest::newRow("refused on leaving") << Ending::LeaveByCode << "a;b"
                                            << "Bread" << true;
        QTest::newRow("line break refused") << Ending::Tab << "Rye\nbread"
                                            << "Bread" << true;
        QTest::newRow("empty stored") << Ending::Return << ""
                                      << "" << false;
    }
    void editEndings() {
        QFETCH(Ending, ending);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);

        StringGridModel rows;
        for (int c = 0; c < 2; ++c)
            rows.AddColumn();
        rows.SetRowCount(2);
        rows.SetCell(0, 1, QStringLiteral("Bread"));
        rows.SetCell(1, 1, QStringLiteral("250"));
        StringGrid grid;
        grid.SetGridModel(&rows);
        auto* delegate = new ProductCellDelegate(&grid);
        grid.setItemDelegate(delegate);
        grid.show();
        QVERIFY(QTest::qWaitForWindowActive(&grid));

        QSignalSpy refusals(delegate, &ProductCellDelegate::Refused);
        QSignalSpy ends(&grid, &StringGrid::EditingDone);
        QSignalSpy closes(&grid, &StringGrid::EditorClosed);
        // The owner ends the edit as the window does: the grid is read-only again at once.
        bool closedLast = false;
        connect(&grid, &StringGrid::EditingDone, &grid, [&] {
            grid.SetReadOnly(true);
            closedLast = false;
        });
        connect(&grid, &StringGrid::EditorClosed, &grid, [&] { closedLast = true; });

        grid.SetRow(1);
        grid.SetReadOnly(false);
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor && editor->isVisible());
        editor->setText(typed); // a line break cannot be typed, but it can be pasted
        switch (ending) {
        case Ending::Return:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        case Ending::Escape:
            QTest::keyClick(editor, Qt::Key_Escape);
            break;
        case Ending::Tab:
            QTest::keyClick(editor, Qt::Key_Tab);
            break;
        case Ending::LeaveByCode:
            grid.CommitEdit();
            break;
        }
        QTRY_COMPARE(closes.size(), 1);

        QCOMPARE(grid.Cell(0, 1), stored);
        QCOMPARE(grid.Cell(1, 1), QStringLiteral("250"));
        QCOMPARE(refusals.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(refusals.first(), (QVariantList{0, 1}));
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends.first(), (QVariantList{0, 1}));
        // The closing notice comes after the editor is gone: a message shown then takes no focus from it.
        QVERIFY(closedLast);
        // Tab moved on without a second editor: the owner's read-only grid opens none.
        QTest::qWait(0);
        for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
            QVERIFY(!e->isVisible());
        QVERIFY(grid.ReadOnly());
    }

    // A grid that is not being edited has nothing to commit.
    void commitWithoutEditorDoesNothing() {
        StringGridModel rows;
        rows.AddColumn();
        rows.SetRowCount(1);
        StringGrid grid;
        grid.SetGridModel(&rows);
        QSignalSpy ends(&grid, &StringGrid::EditingDone);
        grid.CommitEdit();
        QCOMPARE(ends.size(), 0);
    }
};

QTEST_MAIN(TestProductCell)
#include "test_productcell.moc"
