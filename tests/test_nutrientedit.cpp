// Fibre, sugar, saturated fat and salt in the window: the full-details columns read from
// each line's tail, their in-place edit, and the add-new-product panel's optional fields.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Sorted as the loader sorts them, so row i is the i-th line. Cheese's tail is of a form
// this version does not know.
const QStringList Products = {
    QStringLiteral("Apple;52;0.3;0.2;13.8;fx1;fibre=2.4;sugar=10.4;satfat=0.03;salt=0.00;portion=piece:182;"),
    QStringLiteral("Bread;250;8;3;49;"),
    QStringLiteral("Cheese;402.5;25;33;1.3;future form;"),
};

// Indexed by the language number these tests use, 1 to 3, so TableFiles[2] names the Russian
// table.
const char* const TableFiles[] = {"", "Fendaro_en.txt", "Fendaro_ru.txt", "Fendaro_lt.txt"};

QString TableFile(int language) {
    return QString::fromLatin1(TableFiles[language]);
}

// Writes the settings with the chosen language and a fixed need of 2000 kcal, writes the products
// into that language's table file, then shows the form. The default of 1 is English.
TFendaroMainForm& StartWithProducts(FormFixture& f, int language = 1) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) +
               "\ncalories_per_day_to_maintain_your_weight=2000\n");
    f.WriteTable(TableFile(language), Products);
    return f.StartShown();
}

// The grid's column of the nth of fibre, sugar, saturated fat and salt.
int NutrientColumn(const StringGrid* grid, int n) {
    // The four nutrient columns come last in the model, right after the ShownColumns ones: n 0 is
    // fibre, 1 sugars, 2 saturated fat and 3 salt. Their place on screen is set by the header, not
    // by this number.
    return grid->Model()->ShownColumns() + n;
}

// Takes column before row, the reverse of QAbstractItemModel::index, and returns the display text.
QString Shown(const StringGrid* grid, int column, int row) {
    return grid->model()->index(row, column).data().toString();
}

// Finds the first line that begins with start, also when a UTF-8 byte order mark comes first, and
// returns it without the mark. Returns an empty array when no line matches; lines are split on
// '\n' only.
QByteArray Line(const QByteArray& file, const QByteArray& start) {
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(start) || line.startsWith("\xEF\xBB\xBF" + start))
            return line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line;
    return QByteArray();
}

// Double-clicks a cell of the table in edit mode and types over it, then Enter.
void TypeInCell(TFendaroMainForm& form, int column, int row, const QString& text) {
    StringGrid* grid = form.Controls().ProductStringGrid;
    ClickRow(grid, row);
    // The grid takes edits only in edit mode, so the command is triggered after the row is
    // selected.
    form.Controls().MenuItemEditProduct->trigger();
    const QModelIndex index = grid->model()->index(row, column);
    // Scrolls first, since the nutrient columns may lie beyond the visible width, and a click at a
    // cell off screen would miss it.
    grid->scrollTo(index);
    const QPoint at = grid->visualRect(index).center();
    // A single click makes the cell current, then the double click opens its editor.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The last visible line edit under the viewport is taken as the cell's editor.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    // If no editor opened, the failure returns from this helper only; the test is marked failed
    // but its caller goes on.
    QVERIFY(editor);
    // Select all, then Delete, empties the cell, so an empty text clears the value rather than
    // leaving the old one.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits until the grid is read-only again, that is, until Enter has ended edit mode.
    QTRY_VERIFY(grid->ReadOnly());
}

} // namespace

class TestNutrientEdit : public QObject {
    Q_OBJECT
private slots:
    // Set once before all tests, so a number shown through the default locale uses a point in
    // every language row, as "2.4" is expected even for Russian.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    // Shown with the full details after the carbohydrate, read from each row's tail; an
    // unknown value is a dash, never a zero, and is heard as a word.
    void fullDetailsColumns_data() {
        // Language number, the headings of the four columns in that language, and the word read
        // out for an unknown value.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("English") << 1
                                 << QStringList{QStringLiteral("Fibre, g"), QStringLiteral("Sugars, g"),
                                                QStringLiteral("Saturated fat, g"), QStringLiteral("Salt, g")}
                                 << "unknown";
        QTest::newRow("Russian") << 2
                                 << QStringList{QString::fromUtf8("Клетчатка, г"),
                                                QString::fromUtf8("Сахара, г"),
                                                QString::fromUtf8("Насыщ. жиры, г"),
                                                QString::fromUtf8("Соль, г")}
                                 << QString::fromUtf8("неизвестно");
        QTest::newRow("Lithuanian") << 3
                                    << QStringList{QStringLiteral("Skaidulos, g"),
                                                   QString::fromUtf8("Cukrūs, g"),
                                                   QStringLiteral("Sot. riebalai, g"),
                                                   QStringLiteral("Druska, g")}
                                    << QString::fromUtf8("nežinoma");
    }
    // In each language the four columns start hidden, show in order after the carbohydrate when
    // the switch is on, and hide again when it is pressed a second time.
    void fullDetailsColumns() {
        QFETCH(int, language);
        QFETCH(QStringList, headings);
        QFETCH(QString, unknown);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        StringGrid* grid = form.Controls().ProductStringGrid;
        QHeaderView* header = grid->horizontalHeader();
        for (int n = 0; n < 4; ++n)
            QVERIFY(grid->isColumnHidden(NutrientColumn(grid, n)));

        // One click turns the full details on; the second click further down turns them off.
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        for (int n = 0; n < 4; ++n) {
            const int column = NutrientColumn(grid, n);
            QVERIFY(!grid->isColumnHidden(column));
            // On screen the four follow the carbohydrate directly, n places on, whatever their
            // logical index at the end of the model.
            QCOMPARE(header->visualIndex(column), header->visualIndex(ProductTable::Carbohydrate) + 1 + n);
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), headings.at(n));
            // Each column is at least as wide as its heading needs, so no heading is cut.
            QVERIFY(grid->columnWidth(column) >= header->sectionSizeHint(column));
        }
        // The per-day amount stays the last column.
        QCOMPARE(header->visualIndex(ProductTable::PerDay), header->count() - 1);
        // Row 0 is Apple, whose tail holds all four values.
        QCOMPARE(Shown(grid, NutrientColumn(grid, 0), 0), QStringLiteral("2.4"));
        QCOMPARE(Shown(grid, NutrientColumn(grid, 1), 0), QStringLiteral("10.4"));
        QCOMPARE(Shown(grid, NutrientColumn(grid, 2), 0), QStringLiteral("0.03"));
        QCOMPARE(Shown(grid, NutrientColumn(grid, 3), 0), QStringLiteral("0")); // known to be none
        // Bread has no tail and Cheese a tail of the unknown form, so each of their eight cells is
        // a dash.
        for (int row : {1, 2})
            for (int n = 0; n < 4; ++n) {
                const QModelIndex cell = grid->model()->index(row, NutrientColumn(grid, n));
                QCOMPARE(cell.data().toString(), QString::fromUtf8("—"));
                // The cell shows a dash, but its accessible text is the word for unknown, so a
                // screen reader does not read out a symbol.
                QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), unknown);
            }

        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        for (int n = 0; n < 4; ++n)
            QVERIFY(grid->isColumnHidden(NutrientColumn(grid, n)));
    }

    // A switch of language reloads the table: the four stay in their place, in the new words,
    // and so do the panel's captions.
    void languageSwitchKeepsThePlace() {
        // Starts in English, then switches to Russian with the full details already on.
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        // The Russian table read after the switch must hold the same lines, since the apple's
        // fibre is checked there.
        f.WriteTables(Products);
        TFendaroMainForm& form = f.StartShown();
        StringGrid* grid = form.Controls().ProductStringGrid;
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        // Index 1 is Russian here, as the heading checks below show.
        QVERIFY(ChooseLanguage(form, 1));
        const int salt = NutrientColumn(grid, 3);
        QVERIFY(!grid->isColumnHidden(salt));
        // Salt, n = 3, sits at carbohydrate + 1 + 3.
        QCOMPARE(header->visualIndex(salt), header->visualIndex(ProductTable::Carbohydrate) + 4);
        QCOMPARE(grid->model()->headerData(salt, Qt::Horizontal).toString(), QString::fromUtf8("Соль, г"));
        QCOMPARE(form.Controls().SaltLabel->text(), QString::fromUtf8("Соль, г"));
        // The apple's fibre is read again, now from the Russian table's line.
        QCOMPARE(Shown(grid, NutrientColumn(grid, 0), 0), QStringLiteral("2.4"));
    }

    // An edit in place lands in the line's tail (other keys kept), is written on closing and
    // read back at the next start; an empty cell makes the value unknown again.
    void editInPlace_data() {
        // Columns: language, product row, what is typed into the fibre cell, what the cell then
        // shows, and the whole line expected in the written file.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("line");
        // Fibre changes in place. The other keys and the portion keep their order, though
        // salt=0.00 is written back as salt=0.
        QTest::newRow("fibre replaced")
            << 1 << 0 << "3.5"
            << "3.5"
            << QByteArray(
                   "Apple;52;0.3;0.2;13.8;fx1;fibre=3.5;sugar=10.4;satfat=0.03;salt=0;portion=piece:182;");
        // Bread has no tail, so one is made with the fx1 marker and fibre alone. The comma typed
        // in Russian is read as a decimal separator, and the cell shows 2.25.
        QTest::newRow("decimal comma, Russian") << 2 << 1 << "2,25"
                                                << "2.25" << QByteArray("Bread;250;8;3;49;fx1;fibre=2.25;");
        // An empty cell drops the fibre key from the tail altogether and shows the dash; the rest
        // of the tail stays.
        QTest::newRow("cleared to unknown")
            << 1 << 0 << "" << QString::fromUtf8("—")
            << QByteArray("Apple;52;0.3;0.2;13.8;fx1;sugar=10.4;satfat=0.03;salt=0;portion=piece:182;");
    }
    void editInPlace() {
        QFETCH(int, language);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, line);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        StringGrid* grid = form.Controls().ProductStringGrid;
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        const int fibre = NutrientColumn(grid, 0);
        // The fibre column is the first of the four.
        TypeInCell(form, fibre, row, typed);
        QCOMPARE(Shown(grid, fibre, row), shown);
        // No message box may appear for an accepted edit.
        QVERIFY(f.Dlg.Messages.isEmpty());
        QVERIFY(form.Products().Changed());
        // Closes the form, which writes the table, and reads that language's file back.
        const QByteArray file = f.DataFileAfterClosing(TableFile(language));
        // The line is found by its name and first semicolon, as "Apple;", and must match in full.
        QCOMPARE(Line(file, line.left(line.indexOf(';') + 1)), line);

        // A fresh start must read the same value from the written tail.
        TFendaroMainForm& again = f.StartShown();
        QCOMPARE(Shown(again.Controls().ProductStringGrid, fibre, row), shown);
    }

    // A refused edit says why once the editor has closed, and leaves the line as it was.
    void editInPlaceRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Letters are refused as no number.
        QTest::newRow("no number")
            << 1 << 0 << "lots"
            << "Type a number of grams per 100 g, or leave the field empty when the value is unknown.";
        // 100.5 g per 100 g is over the 100 g bound, so it is refused with the Russian message.
        QTest::newRow("beyond the range, Russian")
            << 2 << 1 << "100.5" << QString::fromUtf8("Нутриент на 100 г: допустимо от 0 до 100 г.");
        // Cheese, row 2, has a tail of a form not known here, so any edit of its four values is
        // refused and the tail is kept as is.
        QTest::newRow("a tail of another form")
            << 1 << 2 << "1"
            << "This product's line keeps further data in a form this version cannot change, so its fibre, "
               "sugars, saturated fat and salt cannot be edited here. The line is kept as it is.";
    }
    void editInPlaceRefused() {
        QFETCH(int, language);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        StringGrid* grid = form.Controls().ProductStringGrid;
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        // Taken before the edit, to prove afterwards that the cell is left as it was.
        const QString before = Shown(grid, NutrientColumn(grid, 0), row);
        TypeInCell(form, NutrientColumn(grid, 0), row, typed);
        // Waits for the message, since it appears only after the editor has closed; exactly one
        // message is expected.
        QTRY_COMPARE(f.Dlg.Messages, QStringList{message});
        QCOMPARE(Shown(grid, NutrientColumn(grid, 0), row), before);
        // Edit mode is over despite the refusal.
        QVERIFY(!form.State().ProductStringGridEditing);
        QVERIFY(!form.Products().Changed());
        // Nothing changed, so nothing is written.
        QByteArray expected;
        // The expected file is the three lines as written by the fixture, in the same order, each
        // ended by '\n', with no byte order mark.
        for (const QString& line : Products)
            expected += line.toUtf8() + '\n';
        QCOMPARE(f.DataFileAfterClosing(TableFile(language)), expected);
    }

    // The panel's optional fields: Enter moves from one to the next and adds the product from
    // the last; only the values typed reach the new line's tail.
    void addProductWithSugar() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        const MainFormControls& c = form.Controls();
        // Opens the add-new-product panel.
        c.MenuItemAddNewProduct->trigger();
        TypeInto(c.AddNewProductNameEdit, QStringLiteral("Mango lassi"));
        TypeInto(c.AddNewProductkcalEdit, QStringLiteral("94"));
        c.FibreEdit->setFocus();
        // Waits until the focus has really moved before keys are sent to the fibre field.
        QTRY_COMPARE(QApplication::focusWidget(), c.FibreEdit);
        // Enter in an empty optional field moves on to the next field rather than adding.
        QTest::keyClick(c.FibreEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), c.SugarEdit);
        QTest::keyClicks(c.SugarEdit, QStringLiteral("12.5x")); // the letter is not taken
        QTest::keyClick(c.SugarEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), c.SaturatedFatEdit);
        QTest::keyClick(c.SaturatedFatEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), c.SaltEdit);
        // Enter in salt, the last field, adds the product even though three of the four fields are
        // empty.
        QTest::keyClick(c.SaltEdit, Qt::Key_Return);

        // The panel closes after a successful add, and no message is shown.
        QVERIFY(!c.AddNewProductPanel->isVisible());
        QVERIFY(f.Dlg.Messages.isEmpty());
        // The test expects Mango lassi in the last row.
        const int row = c.ProductStringGrid->RowCount() - 1;
        QCOMPARE(c.ProductStringGrid->Cell(ProductTable::Name, row), QStringLiteral("Mango lassi"));
        const ProductExtras::Extras extras = form.Products().Extras(row);
        QCOMPARE(extras.Sugar, std::optional<double>(12.5));
        // Fibre, saturated fat and salt were left empty, so they stay unknown rather than zero.
        QVERIFY(!extras.Fibre && !extras.SaturatedFat && !extras.Salt);
        // Protein, fat and carbohydrate were not typed, so they are written as empty fields; after
        // fx1 the tail holds only the sugar.
        QVERIFY(f.DataFileAfterClosing(TableFile(1)).endsWith("\nMango lassi;94;;;;fx1;sugar=12.5;\n"));
    }

    // A value the panel cannot take is said with its field focused, and nothing is added.
    void addProductRefused_data() {
        // Index into the four optional fields, in the order fibre, sugar, saturated fat, salt.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // 250 is over the 100 g bound for salt.
        QTest::newRow("salt beyond the range") << 3 << "250"
                                               << "A nutrient per 100 g must be between 0 and 100 g.";
        // A point alone is not a number.
        QTest::newRow("fibre only a point")
            << 0 << "."
            << "Type a number of grams per 100 g, or leave the field empty when the value is unknown.";
    }
    void addProductRefused() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        const MainFormControls& c = form.Controls();
        // Same order as the field column of the data.
        Edit* const fields[] = {c.FibreEdit, c.SugarEdit, c.SaturatedFatEdit, c.SaltEdit};
        c.MenuItemAddNewProduct->trigger();
        TypeInto(c.AddNewProductNameEdit, QStringLiteral("Mango lassi"));
        TypeInto(fields[field], typed);
        // Uses the Add button here, not Enter, so the refusal is checked on the button path.
        QTest::mouseClick(c.AddNewProductButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages, QStringList{message});
        // The focus goes back to the field at fault.
        QCOMPARE(QApplication::focusWidget(), fields[field]);
        QVERIFY(c.AddNewProductPanel->isVisible());
        // The table still holds only its three products.
        QCOMPARE(c.ProductStringGrid->RowCount(), Products.size());
    }

    // The captions are read whole in each language, at the design font and at 14 pt.
    void panelCaptionsFit_data() {
        // Three languages at two sizes each, giving six rows with names such as "language 2, 14
        // pt".
        QTest::addColumn<int>("language");
        QTest::addColumn<qreal>("points");
        for (int language = 1; language <= 3; ++language)
            for (qreal points : {9.0, 14.0})
                QTest::addRow("language %d, %g pt", language, points) << language << points;
    }
    void panelCaptionsFit() {
        QFETCH(int, language);
        QFETCH(qreal, points);
        // The application font is saved here and set back at the end of the test.
        const QFont before = QApplication::font();
        // A named family at a set size, so the widths measured below do not depend on the default
        // font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        // Set before the form starts, so the form and its panel are laid out with this font.
        QApplication::setFont(font);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f, language);
        const MainFormControls& c = form.Controls();
        c.MenuItemAddNewProduct->trigger();
        const StringGrid* grid = c.ProductStringGrid;
        QLabel* const labels[] = {c.FibreLabel, c.SugarLabel, c.SaturatedFatLabel, c.SaltLabel};
        Edit* const fields[] = {c.FibreEdit, c.SugarEdit, c.SaturatedFatEdit, c.SaltEdit};
        for (int n = 0; n < 4; ++n) {
            QLabel* label = labels[n];
            // Each caption reads the same as the grid's heading for that nutrient in the same
            // language.
            QCOMPARE(label->text(),
                     grid->model()->headerData(NutrientColumn(grid, n), Qt::Horizontal).toString());
            // The text's width in the label's font must fit inside the label's contents, so it is
            // not cut; on failure the label text is printed.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY(c.AddNewProductPanel->rect().contains(label->geometry()));
            // Each label is the buddy of its field, so the label's mnemonic focuses that field.
            QCOMPARE(label->buddy(), static_cast<QWidget*>(fields[n]));
        }
        // The salt field, last of the four, and both buttons must lie inside the panel, so none is
        // cut off at the larger size.
        for (QWidget* w : {static_cast<QWidget*>(c.SaltEdit), static_cast<QWidget*>(c.AddNewProductButton),
                           static_cast<QWidget*>(c.CancelAddProductButton)})
            QVERIFY2(c.AddNewProductPanel->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QApplication::setFont(before);
    }
};

// Generates main() with the QApplication and runs the slots in order.
QTEST_MAIN(TestNutrientEdit)
#include "test_nutrientedit.moc"
