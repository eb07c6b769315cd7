// Conflict copies of sync tools: which names are copies of which file, which copies of a
// data folder are ours to tell about, and what a copy holds against its file.
#include "ConflictCopies.h"
#include "DataPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool MakeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Names(const QList<ConflictCopies::Copy>& copies) {
    QStringList names;
    for (const ConflictCopies::Copy& copy : copies)
        names.append(QFileInfo(copy.Path).fileName() + QStringLiteral(" -> ") + copy.OriginalName);
    return names;
}

} // namespace

class TestConflictCopies : public QObject {
    Q_OBJECT

private slots:
    void originalName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original");
        const QString day = QStringLiteral("2026-12-13.cal");
        QTest::newRow("Syncthing") << "2026-12-13.sync-conflict-20261213-101530-ABCD234.cal" << day;
        QTest::newRow("Syncthing without device") << "2026-12-13.sync-conflict-20261213-101530.cal" << day;
        QTest::newRow("Nextcloud") << "2026-12-13 (conflicted copy 2026-12-13 101530).cal" << day;
        QTest::newRow("Nextcloud with user") << "Fendaro_en (conflicted copy anna 2026-12-13 101530).txt"
                                             << "Fendaro_en.txt";
        QTest::newRow("ownCloud older") << "Fendaro_ru_conflict-20261213-101530.txt"
                                        << "Fendaro_ru.txt";
        QTest::newRow("Dropbox") << "2026-12-13 (Anna's conflicted copy 2026-12-13).cal" << day;
        QTest::newRow("Dropbox numbered") << "Fendaro_lt (Office PC's conflicted copy 2026-12-13 (1)).txt"
                                          << "Fendaro_lt.txt";
        QTest::newRow("Seafile") << "2026-12-13 (SFConflict anna@example.com 2026-12-13-10-15-30).cal" << day;
        QTest::newRow("Seafile without user") << "2026-12-13 (SFConflict 2026-12-13-10-15-30).cal" << day;
        QTest::newRow("copy of a copy")
            << "2026-12-13.sync-conflict-20261213-101530-ABCD234.sync-conflict-20261214-090000-EFGH567.cal"
            << day;
        QTest::newRow("copy of another tool's copy")
            << "2026-12-13 (conflicted copy 2026-12-13 101530) (Anna's conflicted copy 2026-12-14).cal"
            << day;
        // Near misses: none is a conflict copy.
        QTest::newRow("the file itself") << day << QString();
        QTest::newRow("our hidden temporary") << ".2026-12-13.cal.a1B2c3" << QString();
        QTest::newRow("Syncthing's temporary") << ".syncthing.2026-12-13.cal.tmp" << QString();
        QTest::newRow("numbered copy") << "2026-12-13 (1).cal" << QString();
        QTest::newRow("backup") << "2026-12-13.cal.bak" << QString();
        QTest::newRow("no date") << "2026-12-13.sync-conflict.cal" << QString();
        QTest::newRow("short date") << "2026-12-13.sync-conflict-2026121-101530-ABCD234.cal" << QString();
        QTest::newRow("other case") << "2026-12-13.SYNC-CONFLICT-20261213-101530-ABCD234.cal" << QString();
        QTest::newRow("no name") << ".sync-conflict-20261213-101530-ABCD234.cal" << QString();
        QTest::newRow("tag without date") << "2026-12-13 (conflicted copy).cal" << QString();
        QTest::newRow("tag not last")
            << "2026-12-13 (conflicted copy 2026-12-13 101530) old.cal" << QString();
        QTest::newRow("no extension") << "2026-12-13.sync-conflict-20261213-101530-ABCD234" << QString();
    }
    void originalName() {
        QFETCH(QString, name);
        QFETCH(QString, original);
        QCOMPARE(ConflictCopies::OriginalName(name), original);
    }

    // Only copies of a day file or a product table count; the rest of the folder is not ours.
    void findsCopiesOfOurFiles() {
        QTemporaryDir data;
        const QString diary = DataPaths(data.path()).DiaryFolder();
        QVERIFY(QDir().mkpath(diary));
        const QDir d(diary);
        for (const char* name : {"2026-12-13.cal", "2026-12-13.sync-conflict-20261213-101530-ABCD234.cal",
                                 "2026-12-01 (Anna's conflicted copy 2026-12-02).cal",
                                 "2026-02-30.sync-conflict-20261213-101530.cal",
                                 "notes.sync-conflict-20261213-101530.cal", ".2026-12-13.cal.a1B2c3"})
            QVERIFY(MakeFile(d.filePath(QString::fromLatin1(name)), "Food;100 g;50;100;50;\n"));
        QVERIFY(d.mkdir(QStringLiteral("2026-12-05.sync-conflict-20261213-101530.cal")));
        const QDir top(data.path());
        for (const char* name :
             {"Fendaro_en.txt", "Fendaro_en (conflicted copy 2026-12-13 101530).txt",
              "Fendaro_de_conflict-20261213-101530.txt", "Fendaro.sync-conflict-20261213-101530.ini",
              "2026-12-13.sync-conflict-20261213-101530.cal"})
            QVERIFY(MakeFile(top.filePath(QString::fromLatin1(name)), "Apple;52;0.3;0.2;13.8;\n"));

        QCOMPARE(
            Names(ConflictCopies::DayFileCopies(diary)),
            QStringList(
                {QStringLiteral("2026-12-01 (Anna's conflicted copy 2026-12-02).cal -> 2026-12-01.cal"),
                 QStringLiteral("2026-12-13.sync-conflict-20261213-101530-ABCD234.cal -> 2026-12-13.cal")}));
        QCOMPARE(Names(ConflictCopies::ProductTableCopies(data.path())),
                 QStringList({QStringLiteral(
                     "Fendaro_en (conflicted copy 2026-12-13 101530).txt -> Fendaro_en.txt")}));
        QVERIFY(ConflictCopies::DayFileCopies(data.filePath(QStringLiteral("none"))).isEmpty());
    }

    void dayTotal() {
        QTemporaryDir dir;
        const QString sound = dir.filePath(QStringLiteral("a.cal"));
        QVERIFY(MakeFile(sound, "Apple;150 g;52;150;78;\nBread;50 g;265;50;132.5;\n"));
        QCOMPARE(ConflictCopies::DayTotal(sound), std::optional<double>(210.5));
        const QString damaged = dir.filePath(QStringLiteral("b.cal"));
        QVERIFY(MakeFile(damaged, "not a diary\n"));
        QCOMPARE(ConflictCopies::DayTotal(damaged), std::nullopt);
        QCOMPARE(ConflictCopies::DayTotal(dir.filePath(QStringLiteral("none.cal"))), std::nullopt);
    }

    // A line counts as often as it occurs; line ends and the byte-order mark make no difference.
    void compareTables() {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("t.txt"));
        const QString copy = dir.filePath(QStringLiteral("c.txt"));
        QVERIFY(MakeFile(table, "\xEF\xBB\xBF"
                                "A;1;\nB;2;\nB;2;\nC;3;\n"));
        QVERIFY(MakeFile(copy, "A;1;\r\nB;2;\r\nD;4;\r\nD;4;\r\n"));
        const auto difference = ConflictCopies::CompareTables(table, copy);
        QVERIFY(difference);
        QCOMPARE(difference->OnlyInOriginal, 2);
        QCOMPARE(difference->OnlyInCopy, 2);
        const auto gone = ConflictCopies::CompareTables(QString(), copy);
        QVERIFY(gone);
        QCOMPARE(gone->OnlyInOriginal, 0);
        QCOMPARE(gone->OnlyInCopy, 4);
        QVERIFY(!ConflictCopies::CompareTables(table, dir.filePath(QStringLiteral("none.txt"))));
    }

    void reportedRoundTrip() {
        QTemporaryDir data;
        QVERIFY(ConflictCopies::ReadReported(data.path()).isEmpty());
        const QStringList names{QStringLiteral("diary/2026-12-13 (Анна's conflicted copy 2026-12-13).cal"),
                                QStringLiteral("Fendaro_en_conflict-20261213-101530.txt")};
        QVERIFY(ConflictCopies::WriteReported(data.path(), names));
        QCOMPARE(ConflictCopies::ReadReported(data.path()), names);
    }
};

QTEST_GUILESS_MAIN(TestConflictCopies)
#include "test_conflictcopies.moc"
