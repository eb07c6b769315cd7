#include "FendaroMainForm.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartShowsEnglishTable() {
        FormFixture f;
        TFendaroMainForm& form = f.Start();
        QCOMPARE(form.LanguageComboBox->currentText(), QStringLiteral("English"));
        QVERIFY(form.ProductStringGrid->RowCount() > 0);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
