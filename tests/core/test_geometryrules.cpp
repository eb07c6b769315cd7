// The rectangle arithmetic of the window's geometry and the stored window place.
#include "Geometry.h"

#include <QtTest>

#include <optional>

// Each slot below is a pair: a `_data` slot builds a table of named rows, and the slot of the same
// name runs once per row after fetching that row's columns. The class keeps no state between rows
// or slots.
class TestGeometryRules : public QObject {
    Q_OBJECT
private slots:
    // ---- Rectangle arithmetic ----
    void cornersInAnyOrder_data() {
        // The two columns are opposite corners of one rectangle.
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        // All four rows name the same rectangle, 10,20 to 110,70, in a different corner order. So
        // `FromCorners` must sort the coordinates itself, whichever point it gets first.
        QTest::newRow("top-left first") << QPointF(10, 20) << QPointF(110, 70);
        QTest::newRow("bottom-right first") << QPointF(110, 70) << QPointF(10, 20);
        QTest::newRow("left and right swapped") << QPointF(110, 20) << QPointF(10, 70);
        QTest::newRow("top and bottom swapped") << QPointF(10, 70) << QPointF(110, 20);
    }

    // Only the edges are compared, so the checks fix position and size and say nothing of how the
    // rectangle was built.
    void cornersInAnyOrder() {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        const QRectF r = Geometry::FromCorners(a, b);
        QCOMPARE(r.left(), 10.0);
        QCOMPARE(r.top(), 20.0);
        QCOMPARE(r.right(), 110.0);
        QCOMPARE(r.bottom(), 70.0);
    }

    void keyboardOffset_data() {
        QTest::addColumn<QRectF>("control");
        QTest::addColumn<QRectF>("keyboard");
        // A negative number marks a row where no offset is expected; the check turns any negative
        // into "has no value", so no row can expect a negative offset.
        QTest::addColumn<qreal>("offset"); // -1: none
        const QRectF keyboard(0, 400, 671, 300);
        // Worked: the field runs from y 425 to 450 and the keyboard top is 400, so the field
        // reaches 50 into it and the offset is 50. In the next row the field ends at 625, which
        // gives 225.
        QTest::newRow("field ending at 450") << QRectF(8, 425, 361, 25) << keyboard << 50.0;
        QTest::newRow("field wholly under the keyboard") << QRectF(8, 600, 100, 25) << keyboard << 225.0;
        QTest::newRow("field above the keyboard") << QRectF(8, 324, 361, 25) << keyboard << -1.0;
        // A bottom edge exactly on the keyboard's top gives no offset; one pixel lower, ending at
        // 401, gives 1. Touching from above therefore does not count.
        QTest::newRow("bottom edge on the keyboard's top") << QRectF(8, 375, 100, 25) << keyboard << -1.0;
        QTest::newRow("one pixel into it") << QRectF(8, 376, 100, 25) << keyboard << 1.0;
        // The keyboard spans x 0 to 300 here, and a field from x 400 lies wholly beside it, so no
        // offset is expected.
        QTest::newRow("beside a narrow keyboard")
            << QRectF(400, 500, 100, 25) << QRectF(0, 400, 300, 300) << -1.0;
        // A field starting at x 300 shares only the keyboard's right edge, yet an offset of 525 -
        // 400 = 125 is expected. Contact at the side counts, unlike contact at the top.
        QTest::newRow("touching its side edge")
            << QRectF(300, 500, 100, 25) << QRectF(0, 400, 300, 300) << 125.0;
        // An empty keyboard rectangle must give no offset even for a control covering the window.
        QTest::newRow("no keyboard, control at the origin") << QRectF(0, 0, 671, 700) << QRectF() << -1.0;
    }

    void keyboardOffset() {
        QFETCH(QRectF, control);
        QFETCH(QRectF, keyboard);
        QFETCH(qreal, offset);
        const std::optional<qreal> got = Geometry::KeyboardOffset(control, keyboard);
        if (offset < 0) {
            QVERIFY(!got.has_value());
        } else {
            QVERIFY(got.has_value());
            QCOMPARE(*got, offset);
        }
    }

    void contentBottom_data() {
        QTest::addColumn<bool>("shifted");
        QTest::addColumn<qreal>("keyboardTop");
        QTest::addColumn<qreal>("presentBottom");
        QTest::addColumn<qreal>("bottom");
        // With the window 700 high and the keyboard top at 400, the bottom grows to 700 + 300 =
        // 1000, adding the keyboard's height. A bottom already at 1200 stays. Not shifted means
        // unchanged. A keyboard filling the whole window, top 0, is expected to leave 700 rather
        // than reach 1400.
        QTest::newRow("grown to 2 x 700 - 400") << true << 400.0 << 700.0 << 1000.0;
        QTest::newRow("already lower") << true << 400.0 << 1200.0 << 1200.0;
        QTest::newRow("not shifted") << false << 400.0 << 700.0 << 700.0;
        QTest::newRow("keyboard top at 0") << true << 0.0 << 700.0 << 700.0;
    }

    void contentBottom() {
        QFETCH(bool, shifted);
        QFETCH(qreal, keyboardTop);
        QFETCH(qreal, presentBottom);
        QFETCH(qreal, bottom);
        const QRectF content(0, 0, 671, presentBottom);
        // The keyboard always reaches down to the window height of 700 that is passed to
        // `EnlargeForKeyboard`.
        const QRectF keyboard(0, keyboardTop, 671, 700 - keyboardTop);
        const QRectF got = Geometry::EnlargeForKeyboard(content, shifted, keyboard, 700);
        QCOMPARE(got.bottom(), bottom);
        // Only the bottom may move: top and width must come back as given.
        QCOMPARE(got.top(), 0.0);
        QCOMPARE(got.width(), 671.0);
    }

    void placementText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<bool>("maximised");
        // The stored place is five comma-separated integers: x, y, width, height and a maximised
        // flag of 0 or 1. Blanks around each number are accepted.
        QTest::newRow("normal") << QStringLiteral("30,40,700,500,0") << true << QRect(30, 40, 700, 500)
                                << false;
        QTest::newRow("maximised, blanks")
            << QStringLiteral(" -8, 0 ,800,600, 1") << true << QRect(-8, 0, 800, 600) << true;
        QTest::newRow("empty") << QString() << false << QRect() << false;
        // Rejected, in order: four numbers, zero width, flag 2, and exponent notation such as 5e2.
        QTest::newRow("four numbers") << QStringLiteral("1,2,3,4") << false << QRect() << false;
        QTest::newRow("no size") << QStringLiteral("1,2,0,500,0") << false << QRect() << false;
        QTest::newRow("flag 2") << QStringLiteral("1,2,700,500,2") << false << QRect() << false;
        QTest::newRow("not a number") << QStringLiteral("1,2,700,5e2,0") << false << QRect() << false;
    }

    void placementText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QRect, normal);
        QFETCH(bool, maximised);
        const auto placement = Geometry::PlacementFromText(text);
        QCOMPARE(placement.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(placement->Normal, normal);
        QCOMPARE(placement->Maximised, maximised);
        // Round trip: `PlacementToText` output must read back to the same normal rectangle.
        QCOMPARE(Geometry::PlacementFromText(Geometry::PlacementToText(*placement))->Normal, normal);
    }

    void placementFits() {
        // Two screens side by side: the first is 1280x1024, the second starts at x 1280 and is
        // 800x600, so the desktop ends at x 2080.
        const QList<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 800, 600)};
        const QSize minimum(300, 200);
        // 10,10 plus 671x700 ends at 681,710, inside the first screen.
        QVERIFY(Geometry::PlacementFits(QRect(10, 10, 671, 700), screens, minimum));
        // 1300 to 2000 and 10 to 510 fit wholly inside the second screen, which reaches x 2080 and
        // y 600.
        QVERIFY(Geometry::PlacementFits(QRect(1300, 10, 700, 500), screens, minimum));
        QVERIFY(!Geometry::PlacementFits(QRect(1000, 10, 671, 700), screens, minimum)); // across two screens
        QVERIFY(!Geometry::PlacementFits(QRect(2100, 10, 671, 700), screens, minimum)); // a screen gone
        // A width of 200 is below the minimum width of 300, so the place is refused even though it
        // lies on a screen.
        QVERIFY(!Geometry::PlacementFits(QRect(10, 10, 200, 700), screens, minimum));
    }
};

// `QTEST_APPLESS_MAIN` runs the slots without creating any application object, so the tested
// functions must not need one.
QTEST_APPLESS_MAIN(TestGeometryRules)
#include "test_geometryrules.moc"
