// The data folder as a whole: one window at a time, private modes, and what the
// window tells about files it cannot read cleanly, store, or that changed under it.
#include "DataFolderLock.h"
#include "Edit.h"
#include "FendaroMainForm.h"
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

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void secondStartOnTheSameFolderBuildsNoWindow() {
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=3\n");
        {
            // Another program holds the folder.
            DataFolderLock other(DataFolderLock::DefaultFolder());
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
        QCOMPARE(DataFolderLock(DataFolderLock::DefaultFolder()).Result(),
                 DataFolderLock::State::HeldByOther);
        f.Form.reset();
        QCOMPARE(DataFolderLock(DataFolderLock::DefaultFolder()).Result(), DataFolderLock::State::Held);
    }

    void lockOfAProcessThatDiedIsTakenOver() {
        FormFixture f;
        const pid_t child = ::fork();
        if (child == 0) {
            // Takes the lock and ends without letting it go, as a crash would.
            auto* lock = new DataFolderLock(DataFolderLock::DefaultFolder());
            ::_exit(lock->Result() == DataFolderLock::State::Held ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(status, 0);
        QVERIFY(QFile::exists(QDir(f.Home.DataFolder()).filePath(QStringLiteral("Fendaro.lock"))));
        QVERIFY(f.TryStart());
        QVERIFY(f.Dlg.Messages.isEmpty());
    }

    // Age, height and weight are nobody else's business.
    void whatTheProgramCreatesIsPrivate() {
        FormFixture f;
        TFendaroMainForm& form = f.Start();
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton); // stores the settings
        QCOMPARE(Mode(f.Home.DataFolder()), mode_t(0700));
        QCOMPARE(Mode(form.State().IniFilePath), mode_t(0600));
        for (const QString& table :
             {form.State().EnglishProductListFilePath, form.State().RussianProductListFilePath,
              form.State().LithuanianProductListFilePath})
            QCOMPARE(Mode(table), mode_t(0600));
        // A file the user opened up keeps its mode through a save.
        QVERIFY(::chmod(QFile::encodeName(form.State().IniFilePath).constData(), 0644) == 0);
        TypeInto(form.Controls().AgeEdit, QStringLiteral("31"));
        QTest::mouseClick(form.Controls().CalculateBMRButton, Qt::LeftButton);
        QVERIFY(f.Home.ReadDataFile(QStringLiteral("Fendaro.ini")).contains("age_in_years=31"));
        QCOMPARE(Mode(form.State().IniFilePath), mode_t(0644));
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
        const QString table = form.State().RussianProductListFilePath;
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
        QVERIFY(f.Dlg.Messages.first().contains(QDir::toNativeSeparators(form.State().IniFilePath)));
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
        WriteFile(form.State().EnglishProductListFilePath, theirs);

        // No to replacing, No to closing without saving: the window stays, their file too.
        f.Dlg.ConfirmAnswers = {false, false};
        QVERIFY(!form.close());
        QCOMPARE(f.Dlg.Questions.size(), 3);
        QVERIFY(f.Dlg.Questions.at(1).startsWith(
            QStringLiteral("The product list table was changed by another program")));
        QVERIFY(f.Dlg.Questions.at(1).contains(form.State().EnglishProductListFilePath));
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
