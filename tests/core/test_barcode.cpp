#include "Barcode.h"

#include <QtTest>

class BarcodeTest : public QObject {
    Q_OBJECT
private slots:
    void isCode_data();
    void isCode();
};

// Check digits: weights 3,1,3,... from the digit left of the check digit; check = (10 - sum % 10) % 10.
void BarcodeTest::isCode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("code");
    // 0123456: 0*3+1+2*3+3+4*3+5+6*3 = 45 -> 5
    QTest::newRow("EAN-8") << "01234565" << true;
    // 03600029145: 0*3+3+6*3+0+0*3+0+2*3+9+1*3+4+5*3 = 58 -> 2
    QTest::newRow("UPC-A") << "036000291452" << true;
    // 890400021003: 8+9*3+0+4*3+0+0+0+2*3+1+0+0+3*3 = 63 -> 7
    QTest::newRow("EAN-13") << "8904000210037" << true;
    // 730001100001: 7+3*3+0+0+0+1*3+1+0+0+0+0+1*3 = 23 -> 7; a sum already a multiple of ten checks with 0
    QTest::newRow("EAN-13 b") << "7300011000017" << true;
    QTest::newRow("check 0") << "00000000" << true;
    // 1890400021003: 1*3+8+9*3+0+4*3+0+0*3+0+2*3+1+0*3+0+3*3 = 66 -> 4
    QTest::newRow("GTIN-14") << "18904000210034" << true;
    QTest::newRow("wrong check EAN-13") << "8904000210036" << false;
    QTest::newRow("wrong check EAN-8") << "01234566" << false;
    QTest::newRow("swapped digits") << "8904000201037" << false;
    QTest::newRow("9 digits") << "012345665" << false;
    QTest::newRow("11 digits") << "00000000000" << false;
    QTest::newRow("15 digits") << "000000000000000" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "0123456A" << false;
    QTest::newRow("space") << "0123456 5" << false;
    QTest::newRow("arabic-indic digits")
        << QString::fromUtf16(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0665") << false;
}

void BarcodeTest::isCode() {
    QFETCH(QString, text);
    QFETCH(bool, code);
    QCOMPARE(Barcode::IsCode(text), code);
}

QTEST_APPLESS_MAIN(BarcodeTest)
#include "test_barcode.moc"
