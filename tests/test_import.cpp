// The import of a food table through the window: the command in the window's menu, the
// preview, the import on its own thread with its report, Cancel leaving the table byte for
// byte, and the table shown taking the products (and keeping its unsaved edits).
#include "Edit.h"
#include "FendaroMainForm.h"
#include "ImportDialog.h"
#include "ImportTexts.h"
#include "ProductCatalogue.h"
#include "ProductExtras.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The sample export in the fixtures folder; importsExport expects its columns to pick the second
// preset and its rows to end as two products added and five skipped.
const QString Export = QStringLiteral(FENDARO_TEST_FIXTURES "/openfoodfacts-sample.tsv");
// Two products written as the table files before the window starts, so the table shown begins with
// 2 rows; an import of the sample takes it to 4.
const QStringList Products = {QStringLiteral("Apple;52;0.3;0.2;13.8;"),
                              QStringLiteral("Milk;64;3.3;3.6;4.8;")};

// The dialog opened from the keyboard: F10, the command, Enter.
ImportDialog* OpenImport(TFendaroMainForm& form) {
    QMenu* menu = form.Controls().MainMenu;
    auto* command = form.findChild<QAction*>(QStringLiteral("MenuItemImportProducts"));
    bool chosen = false;
    int tries = 0;
    // The timer is set before F10 is pressed because the key press may not return while the menu
    // is open; choose tries again every 50 ms, at most 39 more times (about 2 s), until the menu
    // shows.
    std::function<void()> choose = [&] {
        if (!menu->isVisible() && ++tries < 40) {
            QTimer::singleShot(50, menu, choose);
            return;
        }
        // The command counts only when the open menu holds it and it is enabled; otherwise Escape
        // closes the menu so the key press returns, and the wait below then gives nullptr.
        chosen = menu->isVisible() && menu->actions().contains(command) && command->isEnabled();
        if (chosen)
            menu->setActiveAction(command);
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    };
    QTimer::singleShot(50, menu, choose);
    // The key goes to a widget of the main window, focused first, so the window's menu is what F10
    // opens.
    form.Controls().SearchEdit->setFocus();
    QTest::keyClick(form.Controls().SearchEdit, Qt::Key_F10);
    ImportDialog* dialog = nullptr;
    // Waits until choose has run and the dialog exists and shows; dialog is assigned inside the
    // condition, so it is only read after a true result.
    if (!QTest::qWaitFor(
            [&] { return chosen && (dialog = form.findChild<ImportDialog*>()) && dialog->isVisible(); }))
        return nullptr;
    // Activated explicitly and returned only once active, so the tests' later key presses and
    // clicks reach the dialog.
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

// Ctrl+A selects any text already there, so the typed text replaces it rather than being added to
// it.
void TypeLine(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return); // its text is taken, nothing started
}

// Polls for up to 30 s; the result is false on a timeout, so a hung import fails the QVERIFY
// rather than the whole run.
bool WaitDone(const ImportDialog* dialog) {
    return QTest::qWaitFor([dialog] { return !dialog->Running(); }, 30000);
}

// The first row whose name matches, or -1 when no row has that name.
int RowNamed(const TFendaroMainForm& form, const QString& name) {
    for (int row = 0; row < form.Products().RowCount(); ++row)
        if (form.Products().Cell(ProductTable::Name, row) == name)
            return row;
    return -1;
}

// A missing item reads as an empty string, so a cell with no note compares equal to QString().
QString PreviewCell(const ImportDialog* dialog, int row, int column) {
    const QTableWidgetItem* item = dialog->PreviewTable()->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestImport : public QObject {
    Q_OBJECT
private slots:
    // The export is known by its columns; the preview shows the rows as they will be
    // added, the filter's effect included; the report counts the rest by reason; the
    // table file and the table shown take the products with their nutrients and barcodes.
    void importsExport() {
        FormFixture fixture;
        fixture.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        fixture.WriteTables(Products);
        TFendaroMainForm& form = fixture.StartShown();
        // The English table's bytes before the import, against which the append is checked below.
        const QByteArray before = fixture.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        ImportDialog* dialog = OpenImport(form);
        QVERIFY(dialog);
        // The answer queued for the open dialog that the Choose button shows.
        fixture.Dlg.OpenAnswers = {Export};
        QTest::mouseClick(dialog->ChooseButton(), Qt::LeftButton);
        // Index 1 is the preset the dialog picks from the export's column names, with product_name
        // mapped to the name.
        QCOMPARE(dialog->PresetBox()->currentIndex(), 1);
        QCOMPARE(dialog->ColumnBox(FoodImport::Column::Name)->currentText(), QStringLiteral("product_name"));
        QCOMPARE(PreviewCell(dialog, 0, 0), QStringLiteral("Oat biscuits (Sample Bakery)"));
        QCOMPARE(PreviewCell(dialog, 1, 1), QStringLiteral("52.1"));
        QCOMPARE(PreviewCell(dialog, 1, 5), ImportTexts::FromKjNote(1));
        QCOMPARE(PreviewCell(dialog, 5, 0), QStringLiteral("Rye bread (Sample Mill)"));
        QCOMPARE(PreviewCell(dialog, 5, 5), QString());
        // Setting a country filter changes row 5's note from empty to the other-country skip
        // reason, so the preview follows the filter.
        TypeLine(dialog->CountryEdit(), QStringLiteral("en:lithuania"));
        QCOMPARE(PreviewCell(dialog, 5, 5), ImportTexts::SkipReasons[int(FoodImport::Skip::OtherCountry)](1));
        QCOMPARE(dialog->TableBox()->currentText(), QStringLiteral("English"));
        // It fits a netbook's screen, below the panel.
        QVERIFY(dialog->minimumSizeHint().width() <= 1024 && dialog->minimumSizeHint().height() <= 560);

        QTest::mouseClick(dialog->ImportButton(), Qt::LeftButton);
        QVERIFY(WaitDone(dialog));
        const QString report = dialog->ReportText();
        QVERIFY2(report.startsWith(QStringLiteral("Products added: 2.")), qPrintable(report));
        for (const char* reason : {"Rows skipped: 5", "no name: 1", "no energy: 1", "value out of range: 1",
                                   "other country: 1", "line break: 1", "for 1 of them"})
            QVERIFY2(report.contains(QString::fromUtf8(reason)),
                     qPrintable(report + QStringLiteral(" lacks ") + QString::fromUtf8(reason)));

        const QByteArray after = fixture.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        // Appended, not rewritten: the old bytes come first and exactly two lines follow, one per
        // product added.
        QVERIFY(after.startsWith(before));
        QCOMPARE(after.count('\n'), before.count('\n') + 2);
        QCOMPARE(form.Products().RowCount(), 4);
        const int biscuits = RowNamed(form, QStringLiteral("Oat biscuits (Sample Bakery)"));
        QVERIFY(biscuits >= 0);
        QCOMPARE(form.Products().Cell(ProductTable::Kcal, biscuits), QStringLiteral("460"));
        QCOMPARE(form.Products().Extras(biscuits).Barcode, QStringLiteral("4770000000017"));
        QCOMPARE(form.Products().Extras(biscuits).Salt, std::optional<double>(0.8));
        // The other languages' tables are not touched.
        QCOMPARE(fixture.Home.ReadDataFile(QStringLiteral("Fendaro_ru.txt")), before);

        // After a finished import the same button closes the dialog, which is then gone from the
        // form's children.
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton); // "Close" now
        QVERIFY(QTest::qWaitFor([&] { return !form.findChild<ImportDialog*>(); }));
    }

    // Cancel during a long import: the table file stays byte for byte and so does the
    // table shown; the dialog says so and stays open.
    void cancelLeavesTable() {
        // 300000 rows keep the import running long enough to be cancelled; kcal is quoted and kept
        // under 800 so the rows are not skipped as out of range.
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("foods.csv"));
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray bytes = "Name,kcal,Protein\n";
            for (int i = 0; i < 300000; ++i)
                bytes += "Food " + QByteArray::number(i) + ",\"" + QByteArray::number(i % 800) + "\",1.5\n";
            file.write(bytes);
        }
        FormFixture fixture;
        fixture.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        fixture.WriteTables(Products);
        TFendaroMainForm& form = fixture.StartShown();
        const QByteArray before = fixture.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt"));
        ImportDialog* dialog = OpenImport(form);
        QVERIFY(dialog);
        TypeLine(dialog->FileEdit(), big);
        QCOMPARE(PreviewCell(dialog, 2, 0), QStringLiteral("Food 2"));
        QTest::mouseClick(dialog->ImportButton(), Qt::LeftButton);
        // Running right after the click shows the import goes on while the event loop turns, so
        // Cancel can be clicked.
        QVERIFY(dialog->Running());
        QCOMPARE(dialog->CancelButton()->text(), ImportTexts::CancelButton(1));
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        QVERIFY(WaitDone(dialog));
        QCOMPARE(dialog->ReportText(), ImportTexts::CancelledText(1));
        QVERIFY(dialog->isVisible());
        QCOMPARE(fixture.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")), before);
        QCOMPARE(form.Products().RowCount(), 2);
        // Exactly one file, hidden ones included, has Fendaro_en in its name, so the cancelled
        // import leaves no second copy beside the table.
        QCOMPARE(QDir(fixture.Home.DataFolder())
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter(u"Fendaro_en")
                     .size(),
                 1);
    }

    // Edits of the table shown reach its file before the products are appended, and stay.
    void keepsUnsavedEdits() {
        FormFixture fixture;
        fixture.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        fixture.WriteTables(Products);
        TFendaroMainForm& form = fixture.StartShown();
        // The Apple row's kcal is changed to 55 in the table shown and not saved, as Changed
        // confirms.
        EditProductCell(form, ProductTable::Kcal, RowNamed(form, QStringLiteral("Apple")),
                        QStringLiteral("55"));
        QVERIFY(form.Products().Changed());
        ImportDialog* dialog = OpenImport(form);
        QVERIFY(dialog);
        TypeLine(dialog->FileEdit(), Export);
        QTest::mouseClick(dialog->ImportButton(), Qt::LeftButton);
        QVERIFY(WaitDone(dialog));
        QCOMPARE(form.Products().Cell(ProductTable::Kcal, RowNamed(form, QStringLiteral("Apple"))),
                 QStringLiteral("55"));
        QVERIFY(RowNamed(form, QStringLiteral("Rye bread (Sample Mill)")) >= 0);
        // The file holds the edited value, so the edits were written before the products were
        // appended.
        QVERIFY(fixture.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")).contains("Apple;55;"));
    }
};

// Creates the application and runs each private slot of TestImport as a test.
QTEST_MAIN(TestImport)
#include "test_import.moc"
