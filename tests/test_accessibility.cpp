// What a screen reader finds in the shown window: every interactive control
// has a name, in the interface language, and no two fields share one.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "ProductTable.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Lists the roles a user acts on, plus Grouping, so panels need a name too. Only nodes with these
// roles must be named; labels and plain text are not checked.
bool IsInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::ProgressBar:
    case QAccessible::MenuItem:
    case QAccessible::Grouping:
        return true;
    default:
        return false;
    }
}

// Holds one accessible node and its path of object names, which is used only in failure messages.
struct Node {
    QAccessibleInterface* Iface;
    QString Path;
};

// Every shown node under the window, tables without their cells.
QList<Node> Walk(QAccessibleInterface* iface, const QString& path = QString()) {
    QList<Node> nodes;
    // A null interface or an invisible node ends that branch, so hidden panels and their children
    // are not checked; the "panels" rows open them first.
    if (!iface || iface->state().invisible)
        return nodes;
    const QObject* object = iface->object();
    // A node without an object name adds its role as a hex number, so the path still has a step
    // for it.
    const QString here =
        path + u'/' +
        (object && !object->objectName().isEmpty() ? object->objectName()
                                                   : QString::number(int(iface->role()), 16));
    nodes.append({iface, here});
    // Tables are kept as nodes but not entered, so their cells are never name-checked here;
    // gridsTellOnlyShownColumns checks what they tell.
    if (iface->role() == QAccessible::Table)
        return nodes;
    for (int i = 0; i < iface->childCount(); ++i)
        nodes += Walk(iface->child(i), here);
    return nodes;
}

// Returns what a screen reader is told, not the accessibleName property. The interface is used
// without a null check, so w must be a widget the accessibility layer has an interface for.
QString NameOf(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Turns the first-run step off and stores no language, so the form starts in its default language.
const QByteArray KnownUser = "[Calories]\nfirst_run_of_program=0\n";

// Gives the column descriptions the table reports, left to right; columns hidden in the grid must
// not appear.
QStringList ToldHeaders(QAccessibleTableInterface* table) {
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers.append(table->columnDescription(c));
    return headers;
}

// cellAt must return a cell for every column the table reports, since each result is used
// directly.
QStringList ToldRow(QAccessibleTableInterface* table, int row) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells.append(table->cellAt(row, c)->text(QAccessible::Name));
    return cells;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Turns the accessibility layer on once for every case, as a screen reader would.
    void initTestCase() { QAccessible::setActive(true); }

    // Each language gets two rows: the main view, and a start with first_run_of_program=1 plus the
    // add-product panel opened, so controls on those panels are walked too.
    void everyControlNamed_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("panels");
        for (int language = 1; language <= 3; ++language) {
            QTest::addRow("language %d, main view", language) << language << false;
            QTest::addRow("language %d, panels open", language) << language << true;
        }
    }
    // No nameless interactive control, and no two fields or lists with one name.
    void everyControlNamed() {
        QFETCH(int, language);
        QFETCH(bool, panels);
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=" + QByteArray(panels ? "1" : "0") +
                   "\nlanguage=" + QByteArray::number(language) + "\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        // Shown, because Walk skips invisible nodes and an unshown form would give almost none.
        auto& form = f.StartShown();
        if (panels) {
            form.Controls().MenuItemAddNewProduct->trigger();
            QVERIFY(form.Controls().CalculateBMRPanel->isVisible() &&
                    form.Controls().AddNewProductPanel->isVisible());
        }
        const QList<Node> nodes = Walk(QAccessible::queryAccessibleInterface(&form));
        // Guards against a walk that stops early, which would pass the naming checks with almost
        // nothing checked.
        QVERIFY(nodes.size() > 20);
        QHash<QString, QString> fieldNames;
        for (const Node& n : nodes) {
            const QAccessible::Role role = n.Iface->role();
            if (!IsInteractive(role))
                continue;
            // Trimmed, so a name of only spaces counts as no name.
            const QString name = n.Iface->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("no name: ") + n.Path));
            // Only edit fields, combo boxes and tables must have unique names; buttons and other
            // roles may share one.
            if (role == QAccessible::EditableText || role == QAccessible::ComboBox ||
                role == QAccessible::Table) {
                // The failure message gives both paths that share the name.
                QVERIFY2(!fieldNames.contains(name),
                         qPrintable(name + QStringLiteral(": ") + n.Path + QStringLiteral(" and ") +
                                    fieldNames.value(name)));
                fieldNames.insert(name, n.Path);
            }
        }
    }

    // Gives, per language, the expected names of the product table, the language list and the
    // grams field.
    void namesFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("productTable");
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<QString>("grams");
        QTest::newRow("English") << 1 << QStringLiteral("Product table")
                                 << QStringLiteral("Interface language") << QStringLiteral("Weight, grams");
        QTest::newRow("Russian") << 2 << QStringLiteral("Таблица продуктов")
                                 << QStringLiteral("Язык интерфейса") << QStringLiteral("Вес, грамм");
        QTest::newRow("Lithuanian") << 3 << QStringLiteral("Produktų lentelė")
                                    << QStringLiteral("Sąsajos kalba") << QStringLiteral("Svoris, gramai");
    }
    // Switched at run time, the names change with the visible texts.
    void namesFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, productTable);
        QFETCH(QString, languageList);
        QFETCH(QString, grams);
        FormFixture f;
        f.WriteIni(KnownUser);
        auto& form = f.StartShown();
        if (language != 1)
            QVERIFY(ChooseLanguage(form, language - 1));
        QCOMPARE(NameOf(form.Controls().ProductStringGrid), productTable);
        QCOMPARE(NameOf(form.Controls().ProductGEdit), grams);
        // For the combo box, the accessibleName property itself is compared.
        QCOMPARE(form.Controls().LanguageComboBox->accessibleName(), languageList);
        // The memo's name must contain the program's name in every language.
        QVERIFY(NameOf(form.Controls().AboutMemo).contains(QStringLiteral("Fendaro")));
        // The BMR panel is a group, so IsInteractive also requires it to have a name.
        QCOMPARE(QAccessible::queryAccessibleInterface(form.Controls().CalculateBMRPanel)->role(),
                 QAccessible::Grouping);
    }

    // The bar and the colour frame say what they show, and follow the total.
    void totalDisplayTellsItsState() {
        FormFixture f;
        // Sets the daily need to 2000 kcal, the base of the percentages below.
        f.WriteIni("[Calories]\nfirst_run_of_program=0\ncalories_per_day_to_maintain_your_weight=2000\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        // 520 kcal out of 2000 is 26 %, and 2000 − 520 = 1480 puts the total more than 1000 kcal
        // below the need.
        AddProduct(form, 0, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")); // 520 kcal
        QCOMPARE(NameOf(form.Controls().TotalCaloriesProgressBar),
                 QStringLiteral("Share of your daily need: 26 %"));
        QVERIFY2(NameOf(form.Controls().TotalCaloriesColorBox)
                     .contains(QStringLiteral("more than 1000 kcal below")),
                 qPrintable(NameOf(form.Controls().TotalCaloriesColorBox)));
        // Adds 3 × 520 = 1560 kcal, making 2080 in all, which is above 2000.
        AddProduct(form, 0, QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1")); // 2080 kcal
        QVERIFY2(
            NameOf(form.Controls().TotalCaloriesColorBox).contains(QStringLiteral("over your daily need")),
            qPrintable(NameOf(form.Controls().TotalCaloriesColorBox)));
        // Clearing the list brings the bar back to 0 %.
        QTest::mouseClick(form.Controls().ClearButton, Qt::LeftButton);
        QCOMPARE(NameOf(form.Controls().TotalCaloriesProgressBar),
                 QStringLiteral("Share of your daily need: 0 %"));
    }

    // A reader is told the columns a sighted user sees, in both grids and both views.
    void gridsTellOnlyShownColumns() {
        FormFixture f;
        f.WriteIni(KnownUser);
        // Once sorted, Apple is row 0 and Bread row 1, as the row checks below expect.
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Bread;265;9;3.2;49;"), QStringLiteral("Apple;52;0.3;0.2;13.8;")});
        auto& form = f.StartShown();
        StringGrid* products = form.Controls().ProductStringGrid;
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(products);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        const StringGridModel* model = products->Model();
        // In the short view only the name and per-day columns are told, though the model has more.
        QCOMPARE(ToldHeaders(table),
                 QStringList({model->Header(ProductTable::Name), model->Header(ProductTable::PerDay)}));
        QCOMPARE(ToldRow(table, 1),
                 QStringList({QStringLiteral("Bread"), products->Cell(ProductTable::PerDay, 1)}));
        // cellAt returns null past the told columns.
        QVERIFY(!table->cellAt(0, 2));
        // The children are the header row and then the cells, each finding its way back to its number.
        QCOMPARE(grid->childCount(), 3 * 2);
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* child = grid->child(i);
            QVERIFY(child);
            QCOMPARE(child->role(), i < 2 ? QAccessible::ColumnHeader : QAccessible::Cell);
            // indexOfChild must give back i for each child(i).
            QCOMPARE(grid->indexOfChild(child), i);
        }
        // Child 1, the second told column, is model column 5, so told column numbers differ from
        // model column numbers.
        QCOMPARE(grid->child(1)->text(QAccessible::Name), model->Header(5));
        QCOMPARE(grid->child(4)->text(QAccessible::Name), QStringLiteral("Bread"));
        // The cell's column header must be the same interface object as child 1.
        QCOMPARE(table->cellAt(1, 1)->tableCellInterface()->columnHeaderCells().value(0), grid->child(1));

        // Full details show every nutrient, and the reader gets them all in the order shown;
        // an unknown value is said as a word.
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        QCOMPARE(table->columnCount(), 10);
        const QString unknown = QStringLiteral("unknown");
        // Compares only the first nine columns. Apple's line has four values after its name, and
        // the four nutrients it lacks are told as the word "unknown".
        QCOMPARE(
            ToldRow(table, 0).mid(0, 9),
            QStringList({QStringLiteral("Apple"), QStringLiteral("52"), QStringLiteral("0.3"),
                         QStringLiteral("0.2"), QStringLiteral("13.8"), unknown, unknown, unknown, unknown}));
        // Switching back returns the table to two told columns.
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
        QCOMPARE(table->columnCount(), 2);

        // The meal list keeps hidden columns of its own (total grams, nutrients); they are not read out.
        AddProduct(form, 1, QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("2"));
        // The add above puts Bread into the meal list as its one row.
        StringGrid* meal = form.Controls().SelectedProductstListStringGrid;
        QAccessibleTableInterface* mealTable = QAccessible::queryAccessibleInterface(meal)->tableInterface();
        QCOMPARE(mealTable->rowCount(), 1);
        // Four columns are told, while the grid keeps further columns hidden.
        QCOMPARE(mealTable->columnCount(), 4);
        QCOMPARE(ToldHeaders(mealTable),
                 QStringList({QStringLiteral("Product"), QStringLiteral("Weight"),
                              QStringLiteral("kcal/100 g"), QStringLiteral("Final kcal")}));
        // Builds the expected row from the grid's own visible columns, so the told row must match
        // whatever is shown.
        QStringList shownCells;
        for (int c = 0; c < meal->ColumnCount(); ++c)
            if (!meal->isColumnHidden(c))
                shownCells.append(meal->Cell(c, 0));
        QCOMPARE(ToldRow(mealTable, 0), shownCells);
    }

    // A cell is told as editable only while the grid lets the user edit it.
    void gridCellsEditableOnlyWhileEditingIsOn() {
        // Uses a bare grid of one column and one row, with no form around it, so only SetReadOnly
        // changes the cell's state.
        StringGridModel rows;
        rows.AddColumn(QStringLiteral("Name"));
        rows.SetRowCount(1);
        StringGrid grid;
        grid.SetGridModel(&rows);
        // The same cell interface is kept across the loop, so its state must follow each
        // SetReadOnly call.
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(&grid)->tableInterface()->cellAt(0, 0);
        QVERIFY(cell);
        // Goes from true to false and back to check both directions of the switch.
        for (bool readOnly : {true, false, true}) {
            grid.SetReadOnly(readOnly);
            QCOMPARE(bool(cell->state().readOnly), readOnly);
            QCOMPARE(bool(cell->state().editable), !readOnly);
        }
    }

    // The details line is read with what it is, then the chosen product.
    void detailsLineNamed() {
        FormFixture f;
        f.WriteIni(KnownUser);
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        // With no product chosen the name is the label alone; choosing a row adds ": " and the
        // product's name.
        QCOMPARE(NameOf(form.Controls().CurrentProductText), QStringLiteral("Chosen product"));
        ClickRow(form.Controls().ProductStringGrid, 0);
        QCOMPARE(NameOf(form.Controls().CurrentProductText), QStringLiteral("Chosen product: Apple"));
    }
};

// Creates the application object the widgets need.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
