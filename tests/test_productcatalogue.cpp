// The product table without a window: its file, its search names through every edit, the search.
#include "FileLimits.h"
#include "OrderCache.h"
#include "ProductCatalogue.h"
#include "ProductTable.h"
#include "ProductTableFile.h"
#include "StringGridModel.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <new>

namespace {

QStringList L(const char* fields) {
    return QString::fromUtf8(fields).split(u';');
}

struct Fixture {
    QTemporaryDir Folder;
    ProductCatalogue Products;
    StringGridModel& Model = *Products.Model();
    QString Path(const char* name = "Fendaro_en.txt") const {
        return Folder.filePath(QString::fromUtf8(name));
    }
    void Write(const QByteArray& bytes, const char* name = "Fendaro_en.txt") const {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QStringList Names() const {
        QStringList names;
        for (int r = 0; r < Products.RowCount(); ++r)
            names.append(Products.Cell(ProductTable::Name, r));
        return names;
    }
    // Entry i of the search names is row i's name, folded.
    void CheckNamesInStep() const {
        QCOMPARE(Products.Names().size(), Products.RowCount());
        for (int r = 0; r < Products.RowCount(); ++r)
            QCOMPARE(Products.Names().at(r), SearchMatch::Fold(Products.Cell(ProductTable::Name, r)));
    }
};

const QByteArray Table = "Cherry;50;1;0.3;12;\nbanana;89;1.1;0.3;23;\nApple;52;0.3;0.2;14;\n";

enum class ReadFault { None, OutOfMemory, DiskError, TooLarge };

int FailRead(TextFile::Step step, const QString&) {
    return step == TextFile::Step::Read ? EIO : 0;
}

int RunOutOfMemory(TextFile::Step step, const QString&) {
    if (step == TextFile::Step::Read)
        throw std::bad_alloc();
    return 0;
}

} // namespace

class TestProductCatalogue : public QObject {
    Q_OBJECT
private slots:
    void load_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("read, sorted by name")
            << Table << int(ProductCatalogue::Loaded::Read) << L("Apple;banana;Cherry");
        QTest::newRow("not valid text")
            << QByteArray("Caf\xE9;40;0;0;0;\n") << int(ProductCatalogue::Loaded::NotClean)
            << QStringList{QStringLiteral("Caf\uFFFD")};
        QTest::newRow("missing") << QByteArray() << int(ProductCatalogue::Loaded::Missing) << QStringList();
    }
    void load() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QFETCH(QStringList, names);
        Fixture f;
        // A table loaded before is replaced whole, names and all.
        f.Write("Old;1;0;0;0;\n", "old.txt");
        f.Products.Load(f.Path("old.txt"));
        if (!bytes.isEmpty())
            f.Write(bytes);
        QCOMPARE(int(f.Products.Load(f.Path())), outcome);
        QCOMPARE(f.Names(), names);
        f.CheckNamesInStep();
        QCOMPARE(f.Products.LoadError().isEmpty(), outcome != int(ProductCatalogue::Loaded::Missing));
        QVERIFY(!f.Products.Changed());
    }

    // Each line's tail stays with its row, out of the grid's sight: an edit of the row, a
    // product added and a save keep every tail as it was read, and an edited tail is a change.
    void tailsStayWithTheirRows() {
        Fixture f;
        f.Write("Oats;389;16.9;6.9;66.3;fx1;fibre=10.6;portion=cup:81;\n"
                "Apple;52;0.3;0.2;14;fx1;fibre=2.4;sugar=10.4;\n"
                "Tea;1;0;0;0.2;\n");
        f.Products.Load(f.Path());
        QCOMPARE(f.Model.columnCount(), int(ProductTable::ColumnCount));
        QCOMPARE(f.Products.Cell(ProductTable::TailColumn, 0), QStringLiteral("fx1;fibre=2.4;sugar=10.4;"));
        f.Model.SetCell(ProductTable::Kcal, 0, QStringLiteral("53"));
        f.Products.Append(L("Kiwi;61;1.1;0.5;15;"));
        QString error;
        QVERIFY2(f.Products.Save(f.Path(), &error), qPrintable(error));
        QFile written(f.Path());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.contains("Apple;53;0.3;0.2;14;fx1;fibre=2.4;sugar=10.4;\n"));
        QVERIFY(bytes.contains("Oats;389;16.9;6.9;66.3;fx1;fibre=10.6;portion=cup:81;\n"));
        QVERIFY(bytes.contains("Tea;1;0;0;0.2;\n"));
        QVERIFY(bytes.contains("Kiwi;61;1.1;0.5;15;\n"));

        f.Model.SetCell(ProductTable::TailColumn, 2, QStringLiteral("fx1;barcode=4006381333931;"));
        QVERIFY(f.Products.Changed());
    }

    // The extras are read from and written to the row's own tail; a tail of another form is
    // never rewritten, since its text would be lost.
    void extrasOfARow() {
        Fixture f;
        f.Write("Apple;52;0.3;0.2;14;fx1;fibre=2.4;future=7;\n"
                "Odd;1;0;0;0;somebody else's;\n"
                "Tea;1;0;0;0.2;\n");
        f.Products.Load(f.Path());
        ProductExtras::Extras apple = f.Products.Extras(0);
        QCOMPARE(apple.Fibre, std::optional<double>(2.4));
        apple.Portions.append({QStringLiteral("piece"), 182});
        QVERIFY(f.Products.SetExtras(0, apple));
        QCOMPARE(f.Products.Cell(ProductTable::TailColumn, 0),
                 QStringLiteral("fx1;fibre=2.4;portion=piece:182;future=7;"));
        QVERIFY(f.Products.Changed());

        QVERIFY(!f.Products.SetExtras(1, apple));
        QCOMPARE(f.Products.Cell(ProductTable::TailColumn, 1), QStringLiteral("somebody else's;"));
        QVERIFY(f.Products.SetExtras(2, {}));
        QCOMPARE(f.Products.Cell(ProductTable::TailColumn, 2), QString());
    }

    // Only the barcode key's whole value counts, in a tail of the table's own form; the codes
    // follow every change of the rows.
    void findBarcode() {
        Fixture f;
        f.Write("Apple;52;0.3;0.2;14;fx1;barcode=18904000210034;\n"
                "Bread;250;8;3;49;fx1;fibre=2;barcode=8904000210037;\n"
                "Cheese;350;25;27;0;fx1;note=barcode=01234565;\n"
                "Dates;280;2;0;75;somebody;barcode=00000000;\n"
                "Eggs;150;12;10;1;\n");
        f.Products.Load(f.Path());
        QCOMPARE(f.Products.FindBarcode(u"8904000210037"), 1);
        QCOMPARE(f.Products.FindBarcode(u"18904000210034"), 0);
        QCOMPARE(f.Products.FindBarcode(u"890400021003"), -1); // part of a code
        QCOMPARE(f.Products.FindBarcode(u"01234565"), -1);     // in another key's value
        QCOMPARE(f.Products.FindBarcode(u"00000000"), -1);     // a tail of another form
        QCOMPARE(f.Products.FindBarcode(u""), -1);

        ProductExtras::Extras eggs = f.Products.Extras(4);
        eggs.Barcode = QStringLiteral("036000291452");
        QVERIFY(f.Products.SetExtras(4, eggs));
        QCOMPARE(f.Products.FindBarcode(u"036000291452"), 4);
        // The rows after a removed one move up, and their codes with them.
        f.Products.Remove(0);
        QCOMPARE(f.Products.FindBarcode(u"8904000210037"), 0);
        QCOMPARE(f.Products.FindBarcode(u"18904000210034"), -1);
        QCOMPARE(f.Products.FindBarcode(u"036000291452"), 3);
        // Leading zeros are part of a code.
        QCOMPARE(f.Products.FindBarcode(u"36000291452"), -1);
    }

    // Adding, renaming (in the model, as the grid's editor does) and deleting keep the names
    // in step and mark the table changed; the computed per-day column changes no product; a
    // write stores the rows as they are and the table is no longer changed.
    void editsAndSave() {
        Fixture f;
        f.Write(Table);
        f.Products.Load(f.Path());
        QCOMPARE(f.Products.Append(L("Kiwi;61;1.1;0.5;15;")), 3);
        QVERIFY(f.Products.Changed());
        f.CheckNamesInStep();
        f.Model.SetCell(ProductTable::Name, 0, QStringLiteral("Grüne Äpfel"));
        f.CheckNamesInStep();
        f.Products.Remove(1);
        QCOMPARE(f.Names(), L("Grüne Äpfel;Cherry;Kiwi"));
        f.CheckNamesInStep();
        QCOMPARE(f.Products.FindBest(QStringLiteral("APFEL")).Row, 0);

        QString error;
        QVERIFY(f.Products.Save(f.Path(), &error));
        QVERIFY(!f.Products.Changed());
        f.Products.SetPerDayRule([](QStringView kcal) { return kcal.toString() + QStringLiteral(" g"); });
        QCOMPARE(f.Model.Cell(ProductTable::PerDay, 0), QStringLiteral("52 g"));
        QVERIFY(!f.Products.Changed());
        QFile written(f.Path());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), ProductTableFile::Bytes(f.Model.Table()));

        // A write that fails keeps the table changed, with the reason.
        f.Products.Remove(0);
        QVERIFY(QDir().mkpath(f.Path("folder.txt")));
        QVERIFY(!f.Products.Save(f.Path("folder.txt"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(f.Products.Changed());
    }

    // A large table saved after edits keeps the order of what it wrote: the next load
    // takes it instead of sorting and shows the rows a sort shows.
    void savedLargeTableKeepsItsOrder() {
        Fixture f;
        QByteArray bytes;
        for (int r = 0; r < OrderCache::MinRows + 100; ++r)
            bytes += QByteArray::number((r * 7919) % 5003) + (r % 3 ? " Bread" : " bread") + ";1;2;3;4;\n";
        f.Write(bytes);
        f.Products.Load(f.Path());
        f.Products.Append(L("Apple;52;0.3;0.2;14;"));
        f.Model.SetCell(ProductTable::Name, 5, QStringLiteral("Zucchini"));
        f.Products.Remove(7);
        QString error;
        QVERIFY2(f.Products.Save(f.Path(), &error), qPrintable(error));

        ProductTableFile sorting;
        QVERIFY(sorting.read(f.Path(), ProductTable::ColumnCount, QLocale(), -1));
        const std::vector<quint32> sorted = sorting.TakeRows().Order;
        ProductTableFile file;
        QVERIFY(file.read(f.Path(), ProductTable::ColumnCount));
        QVERIFY(file.UsedKeptOrder());
        QVERIFY(file.TakeRows().Order == sorted);
    }

    // A table that is there but could not be read (memory ran out, the disk failed, too
    // large) gives no rows and its reason, and is never replaced by the few rows added
    // after: they would take the place of all its products. A missing table is made.
    void unreadableTableIsNotWrittenOver_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("out of memory") << int(ReadFault::OutOfMemory) << qt_error_string(ENOMEM);
        QTest::newRow("disk error") << int(ReadFault::DiskError) << qt_error_string(EIO);
        QTest::newRow("too large") << int(ReadFault::TooLarge)
                                   << FileLimits::TooLargeReason(Table.size(), Table.size() - 1);
        QTest::newRow("missing: made") << int(ReadFault::None) << qt_error_string(ENOENT);
    }
    void unreadableTableIsNotWrittenOver() {
        QFETCH(int, fault);
        QFETCH(QString, reason);
        Fixture f;
        const auto kind = ReadFault(fault);
        if (kind != ReadFault::None)
            f.Write(Table);
        if (kind == ReadFault::OutOfMemory)
            TextFile::SetFaultHook(RunOutOfMemory);
        else if (kind == ReadFault::DiskError)
            TextFile::SetFaultHook(FailRead);
        else if (kind == ReadFault::TooLarge)
            FileLimits::SetMaxSize(FileLimits::Kind::ProductTable, Table.size() - 1);
        const ProductCatalogue::Loaded loaded = f.Products.Load(f.Path());
        TextFile::SetFaultHook(nullptr);
        FileLimits::SetMaxSize(FileLimits::Kind::ProductTable, -1);
        QCOMPARE(int(loaded), int(ProductCatalogue::Loaded::Missing));
        QCOMPARE(f.Products.LoadError(), reason);
        QCOMPARE(f.Products.RowCount(), 0);
        f.CheckNamesInStep();

        f.Products.Append(L("Kiwi;61;1.1;0.5;15;"));
        QString error;
        const bool saved = f.Products.Save(f.Path(), &error);
        QFile file(f.Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (kind == ReadFault::None) {
            QVERIFY2(saved, qPrintable(error));
            QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFKiwi;61;1.1;0.5;15;\n"));
            return;
        }
        QVERIFY(!saved);
        QCOMPARE(error, QStringLiteral("It could not be read, so it is not written over"));
        QVERIFY(f.Products.Changed()); // closing still asks before the edit is lost
        QCOMPARE(file.readAll(), Table);

        // Once it reads again, it is the table's file like any other.
        QCOMPARE(int(f.Products.Load(f.Path())), int(ProductCatalogue::Loaded::Read));
        f.Products.Append(L("Kiwi;61;1.1;0.5;15;"));
        QVERIFY2(f.Products.Save(f.Path(), &error), qPrintable(error));
    }

    // Only the file read or written here counts, and only when its size or time moved.
    void changedOnDisk() {
        Fixture f;
        f.Write(Table);
        f.Products.Load(f.Path());
        QVERIFY(!f.Products.ChangedOnDisk(f.Path()));
        QVERIFY(!f.Products.ChangedOnDisk(f.Path("other.txt")));
        f.Write(Table + "Date;282;2.5;0.4;75;\n");
        QVERIFY(f.Products.ChangedOnDisk(f.Path()));
        QVERIFY(QFile::remove(f.Path()));
        QVERIFY(!f.Products.ChangedOnDisk(f.Path())); // gone: nothing to lose
    }

    void find_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("wraps");
        QTest::newRow("next") << true << 0 << "an" << 1 << 0;
        QTest::newRow("next wraps") << true << 1 << "an" << 1 << 1;
        QTest::newRow("previous") << false << 2 << "e" << 0 << 0;
        QTest::newRow("previous wraps") << false << 0 << "e" << 2 << 1;
        QTest::newRow("none") << true << 0 << "kiwi" << -1 << 2;
    }
    void find() {
        QFETCH(bool, forward);
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(int, wraps);
        Fixture f;
        f.Write(Table); // Apple, banana, Cherry
        f.Products.Load(f.Path());
        const SearchMatch::Hit hit = f.Products.Find(forward, from, typed);
        QCOMPARE(hit.Row, row);
        QCOMPARE(hit.WrapCount, wraps);
    }
};

QTEST_MAIN(TestProductCatalogue)
#include "test_productcatalogue.moc"
