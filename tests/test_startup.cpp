#include "FendaroMainForm.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartOpensPersonalDataPanel() {
        TestDataHome home;
        ScriptedDialogs dialogs;
        FormOptions options;
        options.DialogsOverride = &dialogs;
        options.BundleFolder = SourceDataFolder();
        TFendaroMainForm form(nullptr, options);
        QCOMPARE(form.LanguageComboBox->currentText(), QStringLiteral("English"));
        QVERIFY(form.ProductStringGrid->isVisibleTo(&form));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
