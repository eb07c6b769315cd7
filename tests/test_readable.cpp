// Every fixed text of the window, its panels and the About text can be read
// whole: at the platform's default font at the design size, and at a large
// font in a window grown to fit, in each of the three languages.
#include "FendaroMainForm.h"
#include "InterfaceTexts.h"
#include "MealList.h"
#include "ProductTable.h"
#include "SelectedRowDelegate.h"
#include "SmallWidgets.h"
#include "StringGrid.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

QString Shown(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return QString();
}

// The rectangle, in the window, the text of a control needs; empty when it does not fit.
QRect TextRect(const QWidget* w, const QString& text, QString& fault) {
    const QFontMetrics fm = w->fontMetrics();
    const int advance = fm.horizontalAdvance(text);
    QRect room;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(room.width()) > room.height())
                fault = QStringLiteral("wrapped text too high");
            return QRect(w->mapTo(w->window(), room.topLeft()), room.size());
        }
        room.setWidth(advance);
    } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (advance > room.width())
            fault = QStringLiteral("wider than the button");
    } else if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        room.setWidth(advance);
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        room = QRect(fm.averageCharWidth(), 0, advance, fm.height());
        Q_UNUSED(group);
    }
    if (fm.height() > room.height() && !qobject_cast<const QGroupBox*>(w))
        fault = QStringLiteral("lower than its text");
    // The text must lie inside the control and the control inside its parent.
    if (!w->rect().contains(room))
        fault = QStringLiteral("text beyond the control");
    if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
        fault = QStringLiteral("control beyond its parent");
    return QRect(w->mapTo(w->window(), room.topLeft()), room.size());
}

} // namespace

class TestReadable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup() { QApplication::setFont(m_font); }

    void fixedTextsFit_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<qreal>("startPoints"); // the font at start
        QTest::addColumn<qreal>("points");      // the font the texts are read at
        for (int language = 1; language <= 3; ++language) {
            for (qreal points : {9.0, 14.0})
                QTest::addRow("language %d, %g pt", language, points) << language << points << points;
            // The font changed while the window runs.
            QTest::addRow("language %d, 9 pt then 14 pt", language) << language << 9.0 << 14.0;
            QTest::addRow("language %d, 14 pt then 9 pt", language) << language << 14.0 << 9.0;
        }
    }
    void fixedTextsFit() {
        QFETCH(int, language);
        QFETCH(qreal, startPoints);
        QFETCH(qreal, points);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(startPoints);
        QApplication::setFont(font);

        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=1\nlanguage=" + QByteArray::number(language) + "\n");
        auto& form = f.StartShown();
        const qreal outputRatio = form.Controls().OutputText->font().pointSizeF() / startPoints;
        if (points != startPoints) {
            font.setPointSizeF(points);
            QApplication::setFont(font);
            QCoreApplication::processEvents();
            // The big texts keep their proportion to the new font.
            QCOMPARE(form.Controls().OutputText->font().pointSizeF() / points, outputRatio);
            QVERIFY(form.Controls().OutputText->font().bold());
        }
        if (points == 9.0)
            QCOMPARE(form.size(), QSize(671, 700)); // the design size at the default font
        else
            QVERIFY(form.width() > 671);
        // The largest size the test screen allows, the window's own choice when it is larger.
        form.Controls().MenuItemAddNewProduct->trigger();
        QVERIFY(form.Controls().CalculateBMRPanel->isVisible() &&
                form.Controls().AddNewProductPanel->isVisible());
        QCoreApplication::processEvents();

        struct Placed {
            QString Name;
            const QWidget* Parent;
            QRect Text;
        };
        QList<Placed> placed; // text rectangles, to find texts running into each other
        for (const InterfaceTextRow& row : InterfaceTextTable) {
            if (row.Kind != InterfaceTextKind::ControlText)
                continue;
            auto* w = form.findChild<QWidget*>(QString::fromLatin1(row.Target));
            if (!w)
                continue; // menu entries size themselves
            const QString text = row.Text(language);
            const bool hiddenForAbout = !w->isVisibleTo(&form);
            if (hiddenForAbout)
                continue;
            QCOMPARE(Shown(w), text); // not shortened
            QString fault;
            const QRect r = TextRect(w, text, fault);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text, fault)));
            // Controls of one parent share a surface (a panel lies above the others).
            for (const Placed& other : placed)
                QVERIFY2(other.Parent != w->parentWidget() || !other.Text.intersects(r),
                         qPrintable(QStringLiteral("%1 runs into %2").arg(w->objectName(), other.Name)));
            placed.append({w->objectName(), w->parentWidget(), r});
        }

        // Column headings show whole in both views of the table (the name column's width is the user's).
        for (int view = 0; view < 2; ++view) {
            if (view == 1)
                QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
            for (const StringGrid* grid :
                 {form.Controls().ProductStringGrid, form.Controls().SelectedProductstListStringGrid}) {
                for (int c = grid == form.Controls().ProductStringGrid ? int(ProductTable::Kcal)
                                                                       : int(MealList::Name);
                     c < grid->ColumnCount(); ++c) {
                    if (grid->isColumnHidden(c))
                        continue;
                    const int needed = grid->horizontalHeader()->sectionSizeHint(c);
                    QVERIFY2(grid->columnWidth(c) >= needed,
                             qPrintable(QStringLiteral("%1 column %2: %3 < %4")
                                            .arg(grid->objectName())
                                            .arg(c)
                                            .arg(grid->columnWidth(c))
                                            .arg(needed)));
                }
            }
        }

        // The About text shows whole, without scrolling.
        QTest::mouseClick(form.Controls().CancelAddProductButton, Qt::LeftButton);
        QTest::mouseClick(form.Controls().CloseBMRButton, Qt::LeftButton);
        QVERIFY(form.Controls().AddNewProductPanel->isHidden() &&
                form.Controls().CalculateBMRPanel->isHidden());
        QTest::mouseClick(form.Controls().AboutButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(form.Controls().AboutMemo->isVisible());
        QCOMPARE(form.Controls().AboutMemo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(form.Controls().AboutMemo->horizontalScrollBar()->maximum(), 0);
    }

    // Labels and buttons take the platform's font, not a fixed pixel size.
    void textsFollowThePlatformFont() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(14);
        QApplication::setFont(font);
        FormFixture f;
        auto& form = f.Start();
        for (QWidget* w : {static_cast<QWidget*>(form.Controls().AddProductButton),
                           static_cast<QWidget*>(form.Controls().SearchLabel),
                           static_cast<QWidget*>(form.Controls().MaleRadioButton)})
            QCOMPARE(w->font().pointSizeF(), 14.0);
        QVERIFY(form.Controls().OutputText->font().pointSizeF() >
                14.0); // the big line stays bigger than the rest
    }

    // The chosen row's yellow keeps dark text under a dark palette.
    void chosenRowReadableInDarkPalette() {
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::HighlightedText, Qt::white);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark);
        FormFixture f;
        f.WriteIni("[Calories]\nfirst_run_of_program=0\n");
        f.WriteTable(QStringLiteral("Fendaro_en.txt"), {QStringLiteral("Wwwwwwwwwwwwwwww;52;0.3;0.2;14;")});
        auto& form = f.StartShown();
        ClickRow(form.Controls().ProductStringGrid, 0);
        const QRect cell = form.Controls().ProductStringGrid->visualRect(
            form.Controls().ProductStringGrid->model()->index(0, ProductTable::Name));
        const QImage image = form.Controls().ProductStringGrid->viewport()->grab(cell).toImage();
        QApplication::setPalette(before);
        int dark_ = 0, light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qGray(c.rgb()) < 90)
                    ++dark_;
                else if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                    ++light;
            }
        QVERIFY2(dark_ > 20, qPrintable(QString::number(dark_)));
        QCOMPARE(light, 0);
    }

private:
    QFont m_font;
};

QTEST_MAIN(TestReadable)
#include "test_readable.moc"
