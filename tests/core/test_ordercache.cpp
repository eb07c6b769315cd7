// The kept sort order's file: replaced atomically but never synced, and a failed
// store leaves the old one and nothing half-written beside it.
#include "DataPaths.h"
#include "OrderCache.h"
#include "TemporaryFiles.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <numeric>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A table file and the key its read gives.
struct Table {
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("Fendaro_en.txt"));
    OrderCache::Key Key;
    std::vector<quint32> Order = std::vector<quint32>(300);

    Table() {
        QByteArray bytes;
        for (int r = 0; r < 300; ++r)
            bytes += "Product " + QByteArray::number(r) + ";1;2;3;4;\n";
        QString text;
        if (!TextFile::WriteBytes(Path, bytes) ||
            !TextFile::ReadText(Path, text, nullptr, nullptr, &Key.File))
            qFatal("no table");
        Key.Collation = "en";
        std::iota(Order.rbegin(), Order.rend(), 0u);
    }
};

QList<TextFile::Step> g_steps;
QStringList g_temporaries;
TextFile::Step g_failAt = TextFile::Step::Read;
int g_error = 0;

int Record(TextFile::Step step, const QString& path) {
    g_steps.append(step);
    if (step == TextFile::Step::Rename)
        for (const QString& name : Entries(QFileInfo(path).path()))
            if (name.startsWith(u'.') && !name.endsWith(QStringLiteral(".order")))
                g_temporaries.append(name);
    return step == g_failAt ? g_error : 0;
}

} // namespace

Q_DECLARE_METATYPE(TextFile::Step)

class TestOrderCache : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { TextFile::SetFaultHook(nullptr); }

    // A crash may lose the order (it is only sorted again), so neither the file nor
    // the folder is synced; its temporary carries a name the start-up's sweep removes
    // when a kill leaves it behind.
    void storeIsAtomicButUnsynced() {
        Table table;
        g_steps.clear();
        g_temporaries.clear();
        g_failAt = TextFile::Step::Read;
        TextFile::SetFaultHook(Record);
        QVERIFY(OrderCache::Store(table.Path, table.Key, table.Order, table.Order.size()));
        TextFile::SetFaultHook(nullptr);
        QVERIFY(!g_steps.contains(TextFile::Step::Sync));
        QVERIFY(!g_steps.contains(TextFile::Step::Synced));
        QVERIFY(!g_steps.contains(TextFile::Step::FolderSynced));
        QCOMPARE(g_steps.last(), TextFile::Step::Rename);
        QCOMPARE(g_temporaries.size(), 1);
        QVERIFY2(TemporaryFiles::IsWritersTemporaryName(g_temporaries.first()),
                 qPrintable(g_temporaries.first()));
        QVERIFY(g_temporaries.first().startsWith(QStringLiteral(".Fendaro_en.txt.order.")));

        std::vector<quint32> order;
        QVERIFY(OrderCache::Load(table.Path, table.Key, order));
        QVERIFY(order == table.Order);
        QCOMPARE(Entries(table.Dir.path()),
                 (QStringList{QStringLiteral(".Fendaro_en.txt.order"), QStringLiteral("Fendaro_en.txt")}));
    }

    // A store that fails (a full disk, a refused rename) keeps the order stored before,
    // byte for byte, and removes its temporary.
    void failedStoreKeepsTheOldOrder_data() {
        QTest::addColumn<TextFile::Step>("step");
        QTest::addColumn<int>("error");
        QTest::newRow("disk full") << TextFile::Step::Write << int(ENOSPC);
        QTest::newRow("file too large") << TextFile::Step::Write << int(EFBIG);
        QTest::newRow("rename refused") << TextFile::Step::Rename << int(EPERM);
    }
    void failedStoreKeepsTheOldOrder() {
        QFETCH(TextFile::Step, step);
        QFETCH(int, error);
        Table table;
        QVERIFY(OrderCache::Store(table.Path, table.Key, table.Order, table.Order.size()));
        const QString kept = DataPaths::OrderCacheFor(table.Path);
        const QByteArray before = ReadAll(kept);
        const QStringList entries = Entries(table.Dir.path());

        std::vector<quint32> other(table.Order.size());
        std::iota(other.begin(), other.end(), 0u);
        g_steps.clear();
        g_temporaries.clear();
        g_failAt = step;
        g_error = error;
        TextFile::SetFaultHook(Record);
        QVERIFY(!OrderCache::Store(table.Path, table.Key, other, other.size()));
        TextFile::SetFaultHook(nullptr);
        QVERIFY(g_steps.contains(step));
        QCOMPARE(ReadAll(kept), before);
        QCOMPARE(Entries(table.Dir.path()), entries);
        std::vector<quint32> order;
        QVERIFY(OrderCache::Load(table.Path, table.Key, order));
        QVERIFY(order == table.Order);
    }
};

QTEST_GUILESS_MAIN(TestOrderCache)
#include "test_ordercache.moc"
