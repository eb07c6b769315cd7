// The window on a small screen: it opens within the screen's available area, and every
// control the keyboard reaches is in view when it has the focus, in the window and in
// both panels. The screen and the font come from the test's environment, so one program
// checks a netbook with the usual font and a laptop with a large one.
#include "Edit.h"
#include "FendaroMainForm.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

namespace {

// Where the focused control lies, in the window's coordinates, clipped by every parent.
QRect VisiblePart(const QWidget* control, const QWidget* window) {
    QRect part(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        part &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return part & window->rect();
}

// Tabs round the chain from the first control; each stop must be wholly in view.
QStringList CutControlsOnTheTabChain(TFendaroMainForm& form, int stops) {
    QStringList cut;
    for (int i = 0; i < stops; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return {QStringLiteral("<no focus>")};
        const QRect whole(focused->mapTo(&form, QPoint(0, 0)), focused->size());
        if (VisiblePart(focused, &form) != whole && !cut.contains(focused->objectName()))
            cut << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return cut;
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT
    QFont m_font;
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_font = QApplication::font();
        QFont font = m_font;
        font.setPointSizeF(qEnvironmentVariableIntValue("FENDARO_TEST_FONT_POINTS") > 0
                               ? qEnvironmentVariableIntValue("FENDARO_TEST_FONT_POINTS")
                               : 9);
        QApplication::setFont(font);
    }
    void cleanupTestCase() { QApplication::setFont(m_font); }

    void windowOpensWithinTheScreen_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("first start") << QByteArray();
        QTest::newRow("placement stored on a larger screen")
            << QByteArray("[Calories]\nfirst_run_of_program=0\nwindow_placement=0 0 1200 1000 0\n");
    }
    void windowOpensWithinTheScreen() {
        QFETCH(QByteArray, settings);
        FormFixture f;
        if (!settings.isEmpty())
            f.WriteIni(settings);
        TFendaroMainForm& form = f.StartShown();
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("window %1x%2 on a screen of %3x%4")
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    }

    // Every control on the Tab chain of the window and of each open panel is in view when
    // focused: the content scrolls to it.
    void everyFocusedControlIsInView_data() {
        QTest::addColumn<QString>("panel");
        QTest::newRow("window") << QString();
        QTest::newRow("personal data") << QStringLiteral("CalculateBMRPanel");
        QTest::newRow("add product") << QStringLiteral("AddNewProductPanel");
    }
    void everyFocusedControlIsInView() {
        QFETCH(QString, panel);
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Apple;52;0.3;0.2;14;")});
        TFendaroMainForm& form = f.StartShown();
        if (panel == QLatin1String("CalculateBMRPanel"))
            QTest::mouseClick(form.Controls().CalculateCaloriesButton, Qt::LeftButton);
        else if (panel == QLatin1String("AddNewProductPanel"))
            form.Controls().MenuItemAddNewProduct->trigger();
        else
            form.Controls().SearchEdit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(QApplication::focusWidget());
        const QStringList cut = CutControlsOnTheTabChain(form, 60);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u' ')));
    }
};

QTEST_MAIN(TestSmallScreen)
#include "test_smallscreen.moc"
