// The grid model on its own: its contract as views rely on it, and the row and
// column operations announced as the one change they are.
#include "StringGridModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QtTest>

class TestGridModel : public QObject {
    Q_OBJECT
private slots:
    void gridModelKeepsItsContract() {
        StringGridModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetRowCount(3); // rows before columns, as the window builds its grids
        for (int c = 0; c < 6; ++c)
            model.AddColumn();
        model.SetCell(0, 2, QStringLiteral("Tea"));
        model.SetCell(7, 2, QStringLiteral("out of range")); // ignored
        QCOMPARE(model.Cell(0, 2), QStringLiteral("Tea"));
        QCOMPARE(model.Cell(7, 2), QString());
        model.SetRowCount(1);
        QCOMPARE(model.RowCount(), 1);
        std::vector<QString> cells(12);
        cells[6] = QStringLiteral("second row");
        model.SetAllCells(std::move(cells));
        QCOMPARE(model.RowCount(), 2);
        QCOMPARE(model.Cell(0, 1), QStringLiteral("second row"));
        model.AppendRow({QStringLiteral("Pie"), QStringLiteral("300")});
        model.AppendRows({{QStringLiteral("a")}, {QStringLiteral("b"), QStringLiteral("1")}});
        model.RemoveRow(0);
        model.SetComputedColumn(5, 1, [](QStringView kcal) { return kcal.toString() + u'!'; });
        QCOMPARE(model.Cell(5, 0), QStringLiteral("!"));
        // Only an editable grid takes edits through the view.
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
        model.SetEditable(true);
        QSignalSpy edited(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(1, 2), QStringLiteral("x")));
        QCOMPARE(edited.size(), 1);
        QCOMPARE(model.Cell(2, 1), QStringLiteral("x"));
        model.SetHeader(0, QStringLiteral("Product"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Product"));
        // A caption cut by a narrow column stays readable: start in view, whole text as tooltip.
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Product"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                     Qt::AlignHorizontal_Mask,
                 Qt::Alignment(Qt::AlignLeft));
        model.SetRowCount(0);
        QCOMPARE(model.rowCount(), 0);
    }

    // Views keep their selection and scroll place through the model's notices: each
    // operation tells exactly which rows came or went, and indices held across it
    // follow their rows.
    void rowOperationsAnnounceWhatChanged() {
        StringGridModel model;
        for (int c = 0; c < 3; ++c)
            model.AddColumn();
        model.AppendRows({{QStringLiteral("Apple"), QStringLiteral("52")},
                          {QStringLiteral("Bread"), QStringLiteral("250")},
                          {QStringLiteral("Cheese"), QStringLiteral("402.5")}});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const QPersistentModelIndex cheese = model.index(2, 0);
        const QPersistentModelIndex apple = model.index(0, 1);

        model.AppendRow({QStringLiteral("Dates"), QStringLiteral("282"), QStringLiteral("2.5"),
                         QStringLiteral("beyond the columns")});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 3);
        QCOMPARE(inserted.at(0).at(2).toInt(), 3);
        QCOMPARE(changed.size(), 0); // the row comes with its cells
        QCOMPARE(model.Cell(0, 3), QStringLiteral("Dates"));
        QCOMPARE(model.Cell(2, 3), QStringLiteral("2.5"));

        model.RemoveRow(1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);
        QCOMPARE(cheese.row(), 1);
        QCOMPARE(cheese.data().toString(), QStringLiteral("Cheese"));
        QCOMPARE(apple.row(), 0);
        QCOMPARE(model.Cell(0, 2), QStringLiteral("Dates"));

        model.AppendRows({{QStringLiteral("Eggs")}, {QStringLiteral("Figs")}});
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 3);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        QCOMPARE(model.Cell(1, 4), QString());

        model.SetComputedColumn(
            2, 1, [](QStringView kcal) { return kcal.toString() + QStringLiteral(" per day"); });
        QCOMPARE(changed.size(), 1); // one notice for the whole column
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 2));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(4, 2));
        QCOMPARE(model.Cell(2, 1), QStringLiteral("402.5 per day"));
        QCOMPARE(reset.size(), 0);

        model.RemoveRow(7); // no such row: nothing happens
        model.AppendRows({});
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 2);
    }

    // Columns derived from a kept cell: made only for the rows a view asks about, edited
    // through their owner, and told as changed whenever their source cell changes.
    void derivedColumnsFollowTheirSource() {
        StringGridModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int c = 0; c < 3; ++c)
            model.AddColumn();
        model.SetShownColumns(2); // column 2 is kept, never shown
        model.AppendRows({{QStringLiteral("Apple"), QStringLiteral("52"), QStringLiteral("2.4")},
                          {QStringLiteral("Bread"), QStringLiteral("250"), QString()}});
        QList<int> asked;
        StringGridModel::DerivedColumn column;
        column.SourceColumn = 2;
        column.Data = [&](int row, int role) -> QVariant {
            if (role != Qt::DisplayRole)
                return QVariant();
            asked.append(row);
            const QString kept = model.Cell(2, row);
            return kept.isEmpty() ? QStringLiteral("?") : kept + QStringLiteral(" g");
        };
        column.SetText = [&](int row, const QString& text) {
            if (text == u"refused")
                return false;
            model.SetCell(2, row, text);
            return true;
        };
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        QCOMPARE(model.AddDerivedColumn(column, QStringLiteral("Fibre")), 2);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model.columnCount(), 3);
        QVERIFY(asked.isEmpty()); // nothing made for rows nobody asked about
        QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("?"));
        QCOMPARE(asked, QList<int>{1});
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Fibre"));
        model.SetHeader(2, QStringLiteral("Fibre, g"));
        QCOMPARE(model.Header(2), QStringLiteral("Fibre, g"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.SetCell(2, 0, QStringLiteral("3"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 2));
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("3 g"));

        // An edit goes to the owner; what it refuses changes nothing.
        QVERIFY(!model.setData(model.index(0, 2), QStringLiteral("5"))); // not editable yet
        model.SetEditable(true);
        QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
        QVERIFY(model.setData(model.index(1, 2), QStringLiteral("5")));
        QCOMPARE(model.Cell(2, 1), QStringLiteral("5"));
        QCOMPARE(changed.size(), 2);
        QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("refused")));
        QCOMPARE(model.Cell(2, 1), QStringLiteral("5"));
        QCOMPARE(changed.size(), 2);
        // The shown columns keep their own cells.
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("260")));
        QCOMPARE(model.Cell(1, 1), QStringLiteral("260"));
        QCOMPARE(model.Cell(2, 1), QStringLiteral("5"));

        // A column without an edit of its own is read-only.
        StringGridModel::DerivedColumn readOnly;
        readOnly.SourceColumn = 2;
        readOnly.Data = [](int, int) { return QVariant(); };
        QCOMPARE(model.AddDerivedColumn(readOnly), 3);
        QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 3), QStringLiteral("1")));
        model.SetCell(2, 1, QStringLiteral("6"));
        QCOMPARE(changed.last().at(0).toModelIndex(), model.index(1, 2));
        QCOMPARE(changed.last().at(1).toModelIndex(), model.index(1, 3));
    }
};

QTEST_MAIN(TestGridModel)
#include "test_gridmodel.moc"
