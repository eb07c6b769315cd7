// The data folder as a whole: one window at a time, private modes, and what the
// window tells about files it cannot read cleanly, store, or that changed under it.
#include "CommandLine.h"
#include "DataFolderLock.h"
#include "DataPaths.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HostNote.h"
#include "PersonalData.h"
#include "ProductTable.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "Яблоко" (apple) in Windows-1251, as an old hand-made table would hold it.
const QByteArray Cp1251Table("\xDF\xE1\xEB\xEE\xEA\xEE;52;0.3;0.2;14;\r\n");

// Where the lock of a data folder lives: the runtime folder, on this machine only.
QString RuntimeLock(const QString& folder) {
    return QDir(DataFolderLock::RuntimeFolder()).filePath(DataPaths::LockName(folder));
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void secondStartOnTheSameFolderBuildsNoWindow() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=3\n");
        {
            // Another program holds the folder.
            DataFolderLock other(DataPaths::DefaultDataFolder());
            QCOMPARE(other.Result(), DataFolderLock::State::Held);
            QVERIFY(!f.TryStart());
            QVERIFY(!f.Form);
            QCOMPARE(f.Dlg.Messages.size(), 1);
            // Told in the stored language, with the folder.
            QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("Fendaro jau veikia")));
            QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(f.Home.DataFolder())));
        }
        // Once it has gone, the window opens and holds the folder until it is destroyed.
        QVERIFY(f.TryStart());
        QCOMPARE(DataFolderLock(DataPaths::DefaultDataFolder()).Result(), DataFolderLock::State::HeldByOther);
        f.Form.reset();
        QCOMPARE(DataFolderLock(DataPaths::DefaultDataFolder()).Result(), DataFolderLock::State::Held);
    }

    void lockOfAProcessThatDiedIsTakenOver() {
        FormFixture f;
        const pid_t child = ::fork();
        if (child == 0) {
            // Takes the lock and ends without letting it go, as a crash would.
            auto* lock = new DataFolderLock(DataPaths::DefaultDataFolder());
            ::_exit(lock->Result() == DataFolderLock::State::Held ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(status, 0);
        // Left on this machine, in the runtime folder; nothing of it in the data folder.
        QVERIFY(QFile::exists(RuntimeLock(f.Home.DataFolder())));
        QVERIFY(!QFile::exists(QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro.lock"))));
        QVERIFY(f.TryStart());
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    // The lock of another machine, synced with the folder from where older versions kept
    // it, blocks nothing and is left as it is.
    void lockFileOfAnotherMachineDoesNotBlock() {
        FormFixture f;
        const QByteArray otherMachine("4242\nfendaro\nanother-machine-" +
                                      QSysInfo::machineHostName().toUtf8() + "\n");
        f.Home.WriteDataFile(QStringLiteral("Fendaro.lock"), otherMachine);
        QVERIFY(f.TryStart());
        QVERIFY2(f.Dlg.Messages.isEmpty(), qPrintable(f.Dlg.Messages.join(u'\n')));
        QVERIFY(f.Dlg.Questions.isEmpty());
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.lock")), otherMachine);
    }

    // Another host's fresh note: the user is asked, and No builds no window and leaves the
    // note; Yes takes the folder over. The note is this host's while the window is open and
    // gone once it has closed.
    void folderOpenOnAnotherHostAsks_data() {
        QTest::addColumn<bool>("takeOver");
        QTest::addColumn<bool>("stored"); // false: no settings yet, the system's language
        QTest::newRow("quit") << false << true;
        QTest::newRow("take over") << true << true;
        QTest::newRow("first start") << false << false;
    }
    void folderOpenOnAnotherHostAsks() {
        QFETCH(bool, takeOver);
        QFETCH(bool, stored);
        FormFixture f;
        if (stored)
            f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=2\n");
        else
            f.SystemLanguages = {QStringLiteral("ru-RU")};
        const QString laptop = QStringLiteral("laptop-") + HostNote::CurrentHost();
        const QDateTime written = QDateTime::currentDateTimeUtc().addSecs(-60);
        const QByteArray theirs = HostNote::Text(laptop, written).toUtf8();
        f.Home.WriteDataFile(QStringLiteral("Fendaro.host"), theirs);
        f.Dlg.ConfirmAnswers = {takeOver};
        TFendaroMainForm* form = f.TryStart();
        QCOMPARE(f.Dlg.Questions.size(), 1);
        // In the stored language, naming the host, the time and the folder.
        const QString question = f.Dlg.Questions.first();
        QVERIFY2(question.startsWith(QStringLiteral("Эта папка данных открыта в Fendaro на компьютере «") +
                                     laptop + u'»'),
                 qPrintable(question));
        QVERIFY(question.contains(written.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        QVERIFY(question.contains(QDir::toNativeSeparators(f.Home.DataFolder())));
        if (!takeOver) {
            QVERIFY(!form);
            QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.host")), theirs);
            // Nor is the folder held: the next start asks again.
            f.Dlg.ConfirmAnswers = {false};
            QVERIFY(!f.TryStart());
            QCOMPARE(f.Dlg.Questions.size(), 2);
            return;
        }
        QVERIFY(form);
        const QByteArray ours = f.Home.ReadDataFile(QStringLiteral("Fendaro.host"));
        QVERIFY2(ours.startsWith("host=" + HostNote::CurrentHost().toUtf8() + '\n'), ours.constData());
        f.Form.reset();
        QVERIFY(!QFile::exists(QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro.host"))));
    }

    // A note nobody refreshes any more, or one this host left behind, is taken silently.
    void oldOrOwnNoteIsTakenSilently_data() {
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("minutesOld");
        const int stale = int(HostNote::StaleAfter.count());
        QTest::newRow("another host's, stale") << false << stale + 1;
        QTest::newRow("this host's, fresh") << true << 1;
    }
    void oldOrOwnNoteIsTakenSilently() {
        QFETCH(bool, own);
        QFETCH(int, minutesOld);
        FormFixture f;
        const QString host =
            own ? HostNote::CurrentHost() : QStringLiteral("laptop-") + HostNote::CurrentHost();
        f.Home.WriteDataFile(
            QStringLiteral("Fendaro.host"),
            HostNote::Text(host, QDateTime::currentDateTimeUtc().addSecs(-60 * minutesOld)).toUtf8());
        QVERIFY(f.TryStart());
        QVERIFY(f.Dlg.Questions.isEmpty());
        QVERIFY(f.Dlg.Messages.isEmpty());
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.host"))
                    .startsWith("host=" + HostNote::CurrentHost().toUtf8() + '\n'));
    }

    // A folder chosen on the command line is remembered: the next start without the option
    // works there, every file with it; once it has gone the default is used and the user told.
    void chosenFolderIsRememberedUntilItHasGone() {
        FormFixture f;
        QTemporaryDir synced;
        const QString chosen = synced.filePath(QStringLiteral("Sync/Fendaro"));
        const CommandLine::Outcome outcome = CommandLine::UseDataFolder(chosen, 1);
        QVERIFY2(!outcome.Stop && outcome.Text.isEmpty(), qPrintable(outcome.Text));
        QCOMPARE(Mode(chosen), mode_t(0700));

        TFendaroMainForm& form = f.Start();
        const QDir folder(chosen);
        QCOMPARE(form.State().DataFolderPath, chosen);
        QCOMPARE(form.State().Files.SettingsFile(), folder.filePath(QStringLiteral("Fendaro.ini")));
        QCOMPARE(form.State().Files.TableFile(1), folder.filePath(QStringLiteral("Fendaro_en.txt")));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Fendaro_en.txt"))));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Fendaro.host"))));
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
        f.Form.reset(); // the day's file is written before the window goes
        QVERIFY(!QDir(folder.filePath(QStringLiteral("diary"))).isEmpty());
        QVERIFY(!QFileInfo::exists(f.Home.DataFolder()));
        QVERIFY(f.Dlg.Messages.isEmpty());

        QVERIFY(QDir(synced.filePath(QStringLiteral("Sync"))).removeRecursively());
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=3\n");
        TFendaroMainForm& fallback = f.Start();
        QCOMPARE(fallback.State().DataFolderPath, f.Home.DataFolder());
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(
            f.Dlg.Messages.first(),
            QStringLiteral("Anksčiau pasirinkto duomenų aplanko nėra:\n") + QDir::toNativeSeparators(chosen) +
                QStringLiteral("\nŠį kartą Fendaro naudoja šį:\n") +
                QDir::toNativeSeparators(f.Home.DataFolder()) +
                QStringLiteral("\nNorėdami pasirinkti kitą, paleiskite Fendaro su parinktimi --data-folder "
                               "APLANKAS."));
        QVERIFY(!QFileInfo::exists(chosen));
    }

    // Age, height and weight are nobody else's business.
    void whatTheProgramCreatesIsPrivate() {
        FormFixture f;
        TFendaroMainForm& form = f.Start();
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton); // stores the settings
        QCOMPARE(Mode(f.Home.DataFolder()), mode_t(0700));
        QCOMPARE(Mode(form.State().Files.SettingsFile()), mode_t(0600));
        for (const QString& table : {form.State().Files.TableFile(1), form.State().Files.TableFile(2),
                                     form.State().Files.TableFile(3)})
            QCOMPARE(Mode(table), mode_t(0600));
        // A file the user opened up keeps its mode through a save.
        QVERIFY(::chmod(QFile::encodeName(form.State().Files.SettingsFile()).constData(), 0644) == 0);
        TypeInto(form.Controls().AgeEdit, QStringLiteral("31"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("age_in_years=31"));
        QCOMPARE(Mode(form.State().Files.SettingsFile()), mode_t(0644));
    }

    // What killed saves left in the data folder and the diary goes at the next start, silently;
    // a temporary too young to be a leftover, and the user's own hidden file, stay.
    void leftoversOfKilledSavesGoAtStart() {
        FormFixture f;
        QVERIFY(QDir(f.Home.DataFolder()).mkpath(QStringLiteral("diary")));
        const QDir data(f.Home.DataFolder());
        const QString oldTable = data.filePath(QStringLiteral(".Fendaro_en.txt.Xy12Ab"));
        const QString oldDay = data.filePath(QStringLiteral("diary/.2024-03-05.cal.Qw34Er"));
        const QString young = data.filePath(QStringLiteral(".Fendaro.ini.Zx56Cv"));
        const QString users = data.filePath(QStringLiteral(".notes.backup"));
        for (const QString& path : {oldTable, oldDay, young, users}) {
            WriteFile(path, "half a save");
            const qint64 age = path == young ? 60 : 3600;
            const timespec when{time(nullptr) - time_t(age), 0};
            const timespec times[2] = {when, when};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        }
        f.Start();
        QVERIFY(!QFile::exists(oldTable));
        QVERIFY(!QFile::exists(oldDay));
        QVERIFY(QFile::exists(young));
        QVERIFY(QFile::exists(users));
        QVERIFY2(f.Dlg.Messages.isEmpty(), qPrintable(f.Dlg.Messages.join(u'\n')));
    }

    // A table in another encoding is told once and kept beside it before the first save.
    void foreignTableIsToldOnceAndKept() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=2\n");
        f.Home.WriteDataFile(QStringLiteral("Fendaro_ru.txt"), Cp1251Table);
        TFendaroMainForm& form = f.StartShown();
        const QString table = form.State().Files.TableFile(2);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(table)));
        QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(table + QStringLiteral(".bak"))));
        QVERIFY(form.Controls()
                    .ProductStringGrid->Cell(ProductTable::Name, 0)
                    .contains(QChar::ReplacementCharacter));
        QVERIFY(!QFile::exists(table + QStringLiteral(".bak")));

        // Switching away and back reads it again without a second word.
        QVERIFY(ChooseLanguage(form, 0));
        QVERIFY(ChooseLanguage(form, 1));
        QCOMPARE(f.Dlg.Messages.size(), 1);

        // The first save keeps the original bytes.
        ClickRow(form.Controls().ProductStringGrid, 0);
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        QVERIFY(form.close());
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_ru.txt.bak")), Cp1251Table);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_ru.txt")), QByteArray("\xEF\xBB\xBF"));
    }

    void foreignSettingsAreTold() {
        FormFixture f;
        f.WriteIni("; \xE8\xF1\xEF\xF0\xE0\xE2\xEB\xE5\xED\xEE\n[Calories]\nfirst_run_of_program=0\n");
        TFendaroMainForm& form = f.Start();
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(form.State().Files.SettingsFile())));
        const QByteArray original = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        TypeInto(form.Controls().AgeEdit, QStringLiteral("33"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini.bak")), original);
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("age_in_years=33"));
    }

    // Another program's edits since the load are not replaced without asking.
    void tableChangedOnDiskIsNotOverwrittenWithoutAsking() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"),
                     {QStringLiteral("Apple;52;"), QStringLiteral("Bread;250;")});
        TFendaroMainForm& form = f.StartShown();
        ClickRow(form.Controls().ProductStringGrid, 0);
        f.Dlg.ConfirmAnswers = {true};
        form.Controls().MenuItemDeleteSelectedProduct->trigger();
        const QByteArray theirs("Cherry;50;\n");
        WriteFile(form.State().Files.TableFile(1), theirs);

        // No to replacing, No to closing without saving: the window stays, their file too.
        f.Dlg.ConfirmAnswers = {false, false};
        QVERIFY(!form.close());
        QCOMPARE(f.Dlg.Questions.size(), 3);
        QVERIFY(f.Dlg.Questions.at(1).startsWith(
            QStringLiteral("The product list table was changed by another program")));
        QVERIFY(f.Dlg.Questions.at(1).contains(form.State().Files.TableFile(1)));
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")), theirs);

        // The edit is kept: Yes replaces it with the table shown; the next save asks nothing.
        f.Dlg.ConfirmAnswers = {true};
        QVERIFY(form.close());
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro_en.txt")), QByteArray("\xEF\xBB\xBF"
                                                                                   "Bread;250;;;;\n"));
        QCOMPARE(f.Dlg.Questions.size(), 4);
    }

    // A pipe in place of the settings file neither blocks the start nor is replaced.
    void pipeInPlaceOfTheSettingsFile() {
        FormFixture f;
        QVERIFY(QDir().mkpath(f.Home.DataFolder()));
        const QString ini = QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        TFendaroMainForm& form = f.Start();
        QCOMPARE(form.Controls().AgeEdit->text(), QStringLiteral("40")); // read as absent: the defaults
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QVERIFY(f.Dlg.Messages.first().startsWith(QStringLiteral("Unable to save the settings file\n")));
        QVERIFY(QFileInfo(ini).exists() && !QFileInfo(ini).isFile());
    }

    // A dangling link in place of a table is left as it is and reported by the loader.
    void danglingLinkInPlaceOfATable() {
        FormFixture f;
        QVERIFY(QDir().mkpath(f.Home.DataFolder()));
        const QString table = QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro_en.txt"));
        QVERIFY(QFile::link(QDir(f.Home.DataFolder()).filePath(QStringLiteral("gone.txt")), table));
        TFendaroMainForm& form = f.Start();
        QVERIFY(!form.Controls().DebugText->isHidden());
        QVERIFY(form.Controls().DebugText->text().endsWith(table));
        QVERIFY(QFileInfo(table).isSymLink());
        QVERIFY(!QFile::exists(QDir(f.Home.DataFolder()).filePath(QStringLiteral("gone.txt"))));
    }

    // A height too large to be a number is refused with its range; nothing changes or is
    // stored, and Close still closes with the values in use back in the fields.
    void hugeValueIsRefused() {
        FormFixture f;
        f.WriteIni("[Calories]\ncalories_per_day_to_maintain_your_weight=2448\n");
        TFendaroMainForm& form = f.StartShown();
        QSignalSpy calculations(&form.Personal(), &PersonalData::Calculated);
        const QByteArray stored = f.Home.ReadDataFile(QStringLiteral("Fendaro.ini"));
        form.Controls().HeightEdit->setText(QStringLiteral("1") + QString(308, u'0'));
        QTest::mouseClick(form.Controls().CloseBMRButton, Qt::LeftButton);
        QCOMPARE(f.Dlg.Messages.size(), 1);
        QCOMPARE(f.Dlg.Messages.first(), QStringLiteral("Height must be between 100 and 250 cm."));
        QCOMPARE(form.Controls().HeightEdit->text(), QStringLiteral("170"));
        QCOMPARE(form.Personal().CaloriesPerDayToMaintainYourWeight(), 2448.0);
        QCOMPARE(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")), stored);
        QVERIFY(form.Controls().CalculateBMRPanel->isHidden()); // Close still closes
        QCOMPARE(calculations.size(), 0);
    }

    // Names from the table are text, never markup: no image is loaded, nothing turns bold.
    void markupInNamesIsShownAsText() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        const QString name = QStringLiteral("<img src=\"/dev/zero\"><b>x</b>");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {name + QStringLiteral(";52;1;1;1;")});
        TFendaroMainForm& form = f.StartShown();
        ClickRow(form.Controls().ProductStringGrid, 0);
        QVERIFY(form.Controls().CurrentProductText->text().contains(name));
        for (const QLabel* label : form.findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
};

QTEST_MAIN(TestDataFolder)
#include "test_datafolder.moc"
