// Portions through the window: choosing one beside the weight fields by keyboard and by
// mouse, what the meal row, the diary and a ".cal" file keep of it, and the user's own
// portions of a product through the portions dialog, a rename, a language switch and a restart.
#include "BoundsTexts.h"
#include "Diary.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "MealDay.h"
#include "MealList.h"
#include "PortionTexts.h"
#include "PortionsDialog.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Sorted as the loader sorts them: row 0 is the apple, row 1 the bread.
const QStringList Products = {
    QStringLiteral("Apple, raw;52;0.3;0.2;13.8;fx1;fibre=2.4;portion=piece (medium):182;portion=cup:125;"),
    QStringLiteral("Bread, rye;259;8.5;3.3;48.3;fx1;portion=slice:32;portion=tablespoon:14.8;"),
};
const QDate Today(2026, 12, 13);

TFendaroMainForm& StartWithProducts(FormFixture& f) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
    f.WriteTables(Products);
    f.Clock = [] { return Today; };
    return f.StartShown();
}

QStringList MealRow(const TFendaroMainForm& form, int row) {
    QStringList cells;
    for (int c = 0; c < MealList::ColumnCount; ++c)
        cells << form.Meals().Cell(c, row);
    return cells;
}

QStringList TodaysDiaryLine(FormFixture& f, int line) {
    f.Form->findChild<MealDay*>()->WaitForWrites();
    const QByteArray day = f.Home.ReadDataFile(QStringLiteral("diary/") + Diary::DayFileName(Today));
    return QString::fromUtf8(day).split(u'\n').value(line).split(u';');
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The dialog the portions command opened.
PortionsDialog* OpenDialog(TFendaroMainForm& form, int row) {
    ClickRow(form.Controls().ProductStringGrid, row);
    form.findChild<QAction*>(QStringLiteral("MenuItemPortions"))->trigger();
    // One closed before may wait for its deletion.
    for (PortionsDialog* dialog : form.findChildren<PortionsDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

void Fill(PortionsDialog* dialog, const QString& word, const QString& grams) {
    for (QLineEdit* field : {dialog->WordEdit(), dialog->GramsEdit()}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    QTest::keyClicks(dialog->WordEdit(), word);
    QTest::keyClicks(dialog->GramsEdit(), grams);
}

void AddOwnPortion(TFendaroMainForm& form, int row, const QString& word, const QString& grams) {
    PortionsDialog* dialog = OpenDialog(form, row);
    QVERIFY(dialog);
    Fill(dialog, word, grams);
    QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
    dialog->accept();
}

} // namespace

class TestPortions : public QObject {
    Q_OBJECT
private slots:
    // A food eaten before, in six keys: two letters, Enter, Alt+P, Down, Enter. The row
    // weighs the portion, keeps its label in the row and in the diary, and the grams field
    // still takes the focus once the product is chosen.
    void choosePortionByKeyboard() {
        FormFixture f;
        f.Home.WriteDataFile(QStringLiteral("diary/2026-12-12.cal"), "Bread, rye;32 g;259;32;82.88;\n");
        TFendaroMainForm& form = StartWithProducts(f);
        const MainFormControls& c = form.Controls();
        c.SearchEdit->setFocus();
        QTest::keyClicks(c.SearchEdit, QStringLiteral("re")); // in both names: the bread is the one eaten
        QTest::keyClick(c.SearchEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), c.ProductGEdit);
        QCOMPARE(Items(c.PortionComboBox),
                 QStringList({QStringLiteral("in grams"), QStringLiteral("1 slice (32 g)"),
                              QStringLiteral("1 tablespoon (14.8 g)")}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), c.PortionComboBox);
        QTest::keyClick(c.PortionComboBox, Qt::Key_Down);
        QCOMPARE(c.ProductGEdit->text(), QStringLiteral("32"));
        QTest::keyClick(c.PortionComboBox, Qt::Key_Return);

        QCOMPARE(form.Meals().RowCount(), 1);
        const QStringList row = MealRow(form, 0);
        QCOMPARE(row.at(MealList::Name), QStringLiteral("Bread, rye"));
        QCOMPARE(row.at(MealList::Grams), QStringLiteral("32"));
        QCOMPARE(row.at(MealList::PortionLabel), QStringLiteral("1 slice"));
        const QStringList line = TodaysDiaryLine(f, 0);
        QCOMPARE(line.value(MealList::Grams), QStringLiteral("32"));
        QCOMPARE(line.value(MealList::PortionLabel), QStringLiteral("1 slice"));
        // Back in the search for the next food, the list back on plain grams.
        QCOMPARE(QApplication::focusWidget(), c.SearchEdit);
        QCOMPARE(c.PortionComboBox->currentIndex(), 0);
    }

    // By mouse, with a count: the portion's own grams times the count are added, not the
    // whole grams the field shows (3 × 14.8 = 44.4 g, where 3 × 15 would be 45). A ".cal"
    // file keeps its five fields.
    void choosePortionByMouse() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        const MainFormControls& c = form.Controls();
        ClickRow(c.ProductStringGrid, 1);
        QCOMPARE(QApplication::focusWidget(), c.ProductGEdit);
        TypeInto(c.QuantityEdit, QStringLiteral("3"));
        QTest::mouseClick(c.PortionComboBox, Qt::LeftButton);
        QAbstractItemView* view = c.PortionComboBox->view();
        QTRY_VERIFY(view->isVisible());
        // The open list takes a click only after the opening one could have been a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint item = view->visualRect(view->model()->index(2, 0)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, item);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(c.ProductGEdit->text(), QStringLiteral("15"));
        QCOMPARE(c.QuantityEdit->text(), QStringLiteral("3"));
        QTest::mouseClick(c.AddProductButton, Qt::LeftButton);

        const QStringList row = MealRow(form, 0);
        QCOMPARE(row.at(MealList::Grams), QStringLiteral("44"));
        QCOMPARE(row.at(MealList::Weight), QStringLiteral("44 g"));
        QCOMPARE(row.at(MealList::PortionLabel), QStringLiteral("3 × tablespoon"));
        QCOMPARE(TodaysDiaryLine(f, 0).value(MealList::PortionLabel), QStringLiteral("3 × tablespoon"));

        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("meal.cal"));
        f.Dlg.SaveAnswers << path;
        c.MenuItemSaveSelectedProductsList->trigger();
        QFile saved(path);
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(f.Dlg.Messages.join(u'\n')));
        QCOMPARE(saved.readAll().trimmed(), QByteArray("\xEF\xBB\xBF"
                                                       "Bread, rye;44 g;259;44;113.96;"));
    }

    // A weight typed after choosing a portion is the weight: no label; and a product
    // without portions offers plain grams only.
    void typedWeightIsNoPortion() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
        f.WriteTables(Products + QStringList{QStringLiteral("Salt;0;0;0;0;")});
        f.Clock = [] { return Today; };
        TFendaroMainForm& form = f.StartShown();
        const MainFormControls& c = form.Controls();
        ClickRow(c.ProductStringGrid, 0);
        ChooseItem(c.PortionComboBox, 1);
        QCOMPARE(c.ProductGEdit->text(), QStringLiteral("182"));
        TypeInto(c.ProductGEdit, QStringLiteral("100"));
        QCOMPARE(c.PortionComboBox->currentIndex(), 0);
        QTest::keyClick(c.ProductGEdit, Qt::Key_Return);
        QCOMPARE(MealRow(form, 0).at(MealList::Grams), QStringLiteral("100"));
        QCOMPARE(MealRow(form, 0).at(MealList::PortionLabel), QString());

        ClickRow(c.ProductStringGrid, 2);
        QCOMPARE(c.PortionComboBox->count(), 1);
        QVERIFY(!c.PortionComboBox->isEnabled());
    }

    // The user's own portion belongs to the product: it survives an edit of the values, a
    // rename in the window, a switch to another language and back, and a restart.
    void ownPortionFollowsTheProduct() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        AddOwnPortion(form, 0, QStringLiteral("my bowl"), QStringLiteral("350"));
        const QString bowl = QStringLiteral("1 my bowl (350 g)");
        ClickRow(form.Controls().ProductStringGrid, 0);
        QVERIFY(Items(form.Controls().PortionComboBox).contains(bowl));

        EditProductCell(form, ProductTable::Kcal, 0, QStringLiteral("53"));
        EditProductCell(form, ProductTable::Name, 0, QStringLiteral("Apple, green"));
        QVERIFY(ChooseLanguage(form, 1));
        QVERIFY(ChooseLanguage(form, 0));
        QCOMPARE(form.Products().Cell(ProductTable::Name, 0), QStringLiteral("Apple, green"));
        QCOMPARE(form.Products().Extras(0).Portions.last(),
                 (ProductExtras::Portion{QStringLiteral("my bowl"), 350}));
        // The shipped portions and nutrients stay too.
        QCOMPARE(form.Products().Extras(0).Portions.size(), 3);
        QCOMPARE(form.Products().Extras(0).Fibre, 2.4);

        f.Form->close();
        TFendaroMainForm& again = f.StartShown();
        ClickRow(again.Controls().ProductStringGrid, 0);
        QCOMPARE(again.Controls().CurrentProductText->text(), QStringLiteral("Apple, green"));
        QVERIFY(Items(again.Controls().PortionComboBox).contains(bowl));
    }

    // Change and remove, and Cancel keeping the product as it was.
    void changeRemoveAndCancel() {
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        PortionsDialog* dialog = OpenDialog(form, 1);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->List()->viewport(), Qt::LeftButton, {},
                          dialog->List()->visualItemRect(dialog->List()->item(0)).center());
        QCOMPARE(dialog->WordEdit()->text(), QStringLiteral("slice"));
        Fill(dialog, QStringLiteral("thin slice"), QStringLiteral("25,5"));
        QTest::mouseClick(dialog->ChangeButton(), Qt::LeftButton);
        dialog->List()->setCurrentRow(1);
        QTest::mouseClick(dialog->RemoveButton(), Qt::LeftButton);
        QCOMPARE(dialog->Portions(), (QList<ProductExtras::Portion>{{QStringLiteral("thin slice"), 25.5}}));
        dialog->reject();
        QCOMPARE(form.Products().Extras(1).Portions.size(), 2);
        QVERIFY(!form.Products().Changed());

        dialog = OpenDialog(form, 1);
        QVERIFY(dialog);
        dialog->List()->setCurrentRow(0);
        QTest::mouseClick(dialog->RemoveButton(), Qt::LeftButton);
        dialog->accept();
        QCOMPARE(form.Products().Extras(1).Portions,
                 (QList<ProductExtras::Portion>{{QStringLiteral("tablespoon"), 14.8}}));
        QCOMPARE(form.Products().Cell(ProductTable::TailColumn, 1),
                 QStringLiteral("fx1;portion=tablespoon:14.8;"));
    }

    // What the line cannot hold or the bounds refuse is said, with its field focused, and
    // nothing is added.
    void refusals_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("onWord");
        const QString range = BoundsTexts::OutOfRangeMessage(Bounds::Quantity::PortionGrams, 1);
        QTest::newRow("above the range")
            << QStringLiteral("bucket") << QStringLiteral("5001") << range << false;
        QTest::newRow("below the range")
            << QStringLiteral("crumb") << QStringLiteral("0.04") << range << false;
        QTest::newRow("no number") << QStringLiteral("bowl") << QStringLiteral("a lot")
                                   << PortionTexts::GramsNotNumberMessage(1) << false;
        QTest::newRow("no word") << QStringLiteral("  ") << QStringLiteral("100")
                                 << PortionTexts::WordMissingMessage(1) << true;
        const QString characters = PortionTexts::WordCharactersMessage(1);
        QTest::newRow("semicolon") << "a;b"
                                   << "100" << characters << true;
        QTest::newRow("colon") << QStringLiteral("a:b") << QStringLiteral("100") << characters << true;
        QTest::newRow("equals") << QStringLiteral("a=b") << QStringLiteral("100") << characters << true;
    }
    void refusals() {
        QFETCH(QString, word);
        QFETCH(QString, grams);
        QFETCH(QString, message);
        QFETCH(bool, onWord);
        FormFixture f;
        TFendaroMainForm& form = StartWithProducts(f);
        PortionsDialog* dialog = OpenDialog(form, 0);
        QVERIFY(dialog);
        Fill(dialog, word, grams);
        QTest::keyClick(dialog->GramsEdit(), Qt::Key_Return); // Enter in the grams adds
        QCOMPARE(f.Dlg.Messages, QStringList{message});
        QCOMPARE(dialog->focusWidget(), onWord ? dialog->WordEdit() : dialog->GramsEdit());
        QCOMPARE(dialog->Portions().size(), 2);
        // The edges of the range are portions.
        Fill(dialog, QStringLiteral("edge"), QStringLiteral("5000"));
        QTest::keyClick(dialog->GramsEdit(), Qt::Key_Return);
        QCOMPARE(dialog->Portions().size(), 3);
        QCOMPARE(f.Dlg.Messages.size(), 1);
    }
};

QTEST_MAIN(TestPortions)
#include "test_portions.moc"
