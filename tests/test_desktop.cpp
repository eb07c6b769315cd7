// The program as the desktop sees it: its icon and desktop name, Qt's own dialog
// texts in the interface language, and where the meal list file dialogs open.
#include "AppIdentity.h"
#include "Dialogs.h"
#include "FendaroMainForm.h"
#include "QtTranslations.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TFendaroMainForm& StartInEnglish(FormFixture& f) {
    f.WriteIni("[Calories]\nfirst_run_of_program=0\nlanguage=1\n");
    f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;13.8;")});
    return f.StartShown();
}

QString Today() {
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".cal");
}

// A documents folder of the test's own, named the way desktops name it (user-dirs.dirs).
class DocumentsFolder {
public:
    DocumentsFolder() {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        QDir(m_config.path()).mkpath(QStringLiteral("My Documents"));
        QFile dirs(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(Path()) + "\"\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    ~DocumentsFolder() { qputenv("XDG_CONFIG_HOME", m_oldConfig); }
    QString Path() const { return m_config.filePath(QStringLiteral("My Documents")); }

private:
    QTemporaryDir m_config;
    QByteArray m_oldConfig;
};

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void windowShowsTheProgramIcon() {
        AppIdentity::Apply();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.quorvent.Fendaro"));
        FormFixture f;
        auto& form = StartInEnglish(f);
        const QIcon icon = form.windowIcon();
        QVERIFY(!icon.isNull());
        for (const int size : {16, 32, 48, 256})
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
    }

    // Switched with the interface language at run time, and back.
    void yesNoSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("Russian") << 1 << QStringLiteral("&Да") << QStringLiteral("&Нет");
        QTest::newRow("Lithuanian, from Qt's older catalogue")
            << 2 << QStringLiteral("&Taip") << QStringLiteral("&Ne");
    }
    void yesNoSpeakTheInterfaceLanguage() {
        QFETCH(int, index);
        FormFixture f;
        auto& form = StartInEnglish(f);
        QtDialogs dialogs(&form);
        QVERIFY(ChooseLanguage(form, index));
        auto box = dialogs.QuestionBox(QStringLiteral("?"));
        QTEST(box->button(QMessageBox::Yes)->text(), "yes");
        QTEST(box->button(QMessageBox::No)->text(), "no");
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));

        QVERIFY(ChooseLanguage(form, 0));
        box = dialogs.QuestionBox(QStringLiteral("?"));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&No"));
    }

    void fileDialogSpeaksTheInterfaceLanguage_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("nameLabel");
        QTest::addColumn<QString>("saveButton");
        QTest::addColumn<QString>("cancelButton");
        QTest::newRow("English") << 0 << QStringLiteral("File &name:") << QStringLiteral("&Save")
                                 << QStringLiteral("Cancel");
        QTest::newRow("Russian") << 1 << QStringLiteral("&Имя файла:") << QStringLiteral("&Сохранить")
                                 << QStringLiteral("Отмена");
        QTest::newRow("Lithuanian") << 2 << QStringLiteral("&Failo vardas:") << QStringLiteral("Į&rašyti")
                                    << QStringLiteral("Atsisakyti");
    }
    void fileDialogSpeaksTheInterfaceLanguage() {
        QFETCH(int, index);
        FormFixture f;
        auto& form = StartInEnglish(f);
        QVERIFY(ChooseLanguage(form, index));
        QTemporaryDir folder;
        const QString suggested = folder.filePath(QStringLiteral("2026-12-13.cal"));
        const auto dialog =
            QtDialogs(&form).FileDialog(true, QStringLiteral("Product list files (*.cal)|*.cal"), suggested);
        // The system's own dialog would speak the system's language.
        if (!QtTranslations::SystemSpeaks(index + 1, QLocale::system().uiLanguages()))
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(QFileInfo(dialog->directory().absolutePath()), QFileInfo(folder.path()));
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                 QStringLiteral("2026-12-13.cal"));
        QTEST(dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), "nameLabel");
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTEST(buttons->button(QDialogButtonBox::Save)->text(), "saveButton");
        QTEST(buttons->button(QDialogButtonBox::Cancel)->text(), "cancelButton");
    }

    // The system's file dialog is used only where it speaks the interface language.
    void systemSpeaks_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<bool>("speaks");
        QTest::newRow("English system, English") << 1 << QStringList{QStringLiteral("en-US")} << true;
        QTest::newRow("Russian system, Russian") << 2 << QStringList{QStringLiteral("ru_RU")} << true;
        QTest::newRow("Lithuanian system, Lithuanian") << 3 << QStringList{QStringLiteral("lt")} << true;
        QTest::newRow("English system, Russian") << 2 << QStringList{QStringLiteral("en-GB")} << false;
        QTest::newRow("first choice counts")
            << 2 << QStringList{QStringLiteral("lt-LT"), QStringLiteral("ru-RU")} << false;
        QTest::newRow("no system language") << 1 << QStringList() << false;
        QTest::newRow("not a prefix: English vs Entish") << 1 << QStringList{QStringLiteral("ent")} << false;
    }
    void systemSpeaks() {
        QFETCH(int, language);
        QFETCH(QStringList, system);
        QTEST(QtTranslations::SystemSpeaks(language, system), "speaks");
    }

    // Documents first, then the folder used last, but never the data folder.
    void mealFileDialogsOpenWhereTheUserKeepsFiles() {
        FormFixture f;
        DocumentsFolder documents; // after the fixture, whose configuration folder it replaces
        auto& form = StartInEnglish(f);
        AddProduct(form, 0, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));

        f.Dlg.SaveAnswers << QString(); // cancelled
        form.Controls().MenuItemSaveSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.DialogStarts.last(), QDir(documents.Path()).filePath(Today()));

        QTemporaryDir elsewhere;
        f.Dlg.SaveAnswers << elsewhere.filePath(QStringLiteral("lunch.cal"));
        form.Controls().MenuItemSaveSelectedProductsList->trigger();
        QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("lunch.cal"))));
        form.Controls().MenuItemLoadSelectedProductsList->trigger(); // cancelled
        QCOMPARE(f.Dlg.DialogStarts.last(), elsewhere.path());
        form.Controls().MenuItemSaveSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.DialogStarts.last(), QDir(elsewhere.path()).filePath(Today()));

        // A list taken from beside the program's own files does not make that the place to look
        // (saving there is refused outright).
        QDir(f.Home.DataFolder()).mkpath(QStringLiteral("lists"));
        f.Dlg.OpenAnswers << QDir(f.Home.DataFolder()).filePath(QStringLiteral("lists/day.cal"));
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.DialogStarts.last(), documents.Path());

        // A folder that has gone since is not offered either.
        QTemporaryDir gone;
        f.Dlg.OpenAnswers << gone.filePath(QStringLiteral("day.cal"));
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QVERIFY(gone.remove());
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.DialogStarts.last(), documents.Path());
    }

    void withoutDocumentsFolderTheHomeFolder() {
        FormFixture f;
        DocumentsFolder documents; // after the fixture, whose configuration folder it replaces
        QVERIFY(QDir(documents.Path()).removeRecursively());
        auto& form = StartInEnglish(f);
        form.Controls().MenuItemLoadSelectedProductsList->trigger();
        QCOMPARE(f.Dlg.DialogStarts.last(), QDir::homePath());
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
