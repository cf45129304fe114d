// EAN-13, UPC-A and EAN-8 symbols, module for module.
#include "barcode/ean.h"

#include "outcome.h"

#include <QTest>

using TestSupport::bits;
using TestSupport::failure;

using Encoder = LinearCode (*)(const QString &);
// The errors table stores pointers to the encode functions as a column, and Qt Test can only carry
// a type in a column once it is known to the meta-type system.
Q_DECLARE_METATYPE(Encoder)

class EanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ean8_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("7 digits completed") << "9638507";
        QTest::newRow("8 digits verified") << "96385074";
    }
    void ean8()
    {
        QFETCH(QString, code);
        // The 7 digits must grow the same check digit that the 8 carry: 9638507 weighted 3, 1,
        // 3... from the right sums to 86, so 4 follows. Both rows then share one expected symbol.
        const LinearCode symbol = GTIN::encodeEAN8(code);
        QCOMPARE(bits(symbol.modules),
                 "1010001011010111101111010110111010101001110111001010001001011100101");
        QCOMPARE(symbol.text, "96385074");
    }

    void ean13()
    {
        const LinearCode symbol = EAN::encode13("4006381333931");
        const QString modules = bits(symbol.modules);
        // 95 is 3 for the left guard, 6 x 7 for the left digits, 5 for the centre guard, 6 x 7 for
        // the right digits and 3 for the right guard.
        QCOMPARE(modules.size(), 95);
        // First digit 4 chooses LGLLGG: the first 0 is drawn from set L, the second from set G.
        QVERIFY2(modules.startsWith("101" "0001101" "0100111"), qPrintable(modules));
        QVERIFY2(modules.endsWith("1100110" "101"), qPrintable(modules));
        // The centre guard starts at 3 + 6 x 7 = 45.
        QCOMPARE(modules.mid(45, 5), "01010");
        QCOMPARE(symbol.text, "4006381333931");
        QCOMPARE(EAN::encode13("400638133393"), symbol);
    }

    // Every first digit selects its own parity row; the right half never changes with it.
    void ean13Parity_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("left");
        const char *const parity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                        "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
        // Each code is 12 digits long, so encode13 adds the check digit. It varies with the first
        // digit: 0 gives a sum of 23 and check digit 7, while 7 gives 30 and 0.
        for (int first = 0; first < 10; ++first)
            QTest::addRow("first digit %d", first) << QString::number(first) + "11111111111" << parity[first];
    }
    void ean13Parity()
    {
        QFETCH(QString, code);
        QFETCH(QString, left);
        const QString modules = bits(EAN::encode13(code).modules);
        const QString one[2] = {"0011001", "0110011"}; // the digit 1 in set L and in set G
        // Left digit i starts at module 3 + 7i, after the guard, so the last one covers modules 38
        // to 44.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(modules.mid(3 + 7 * i, 7), one[left[i] == u'G']);
        // Only five of the six right digits are compared, from module 50 on, because the sixth is
        // the check digit and differs between rows.
        QCOMPARE(modules.mid(50, 35), QString("1100110").repeated(5));
    }

    void upca()
    {
        const LinearCode symbol = EAN::encodeUPCA("03600029145");
        QCOMPARE(symbol.text, "036000291452");
        // The bars equal those of the EAN-13 with a 0 in front; only the text differs, so the
        // symbols as a whole are not compared here.
        QCOMPARE(symbol.modules, EAN::encode13("0036000291452").modules);
        QCOMPARE(EAN::encodeUPCA("036000291452"), symbol);
        // 11 digits are taken as a code without its check digit, even when they look like a full
        // code that lost its leading 0: the sum is 68, so another 2 is added.
        QCOMPARE(EAN::encodeUPCA("36000291452").text, "360002914522");
    }

    void errors_data()
    {
        QTest::addColumn<Encoder>("encode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const Encoder ean13 = EAN::encode13, upca = EAN::encodeUPCA, ean8 = GTIN::encodeEAN8;
        QTest::newRow("UPC-A of 13 digits") << upca << "0036000291452"
                                            << "Wrong number of digits: this type takes 11 or 12.";
        QTest::newRow("UPC-A of 10 digits") << upca << "0360002914" << "Wrong number of digits: this type takes 11 or 12.";
        QTest::newRow("EAN-13 of 11 digits") << ean13 << "03600029145"
                                             << "Wrong number of digits: this type takes 12 or 13.";
        QTest::newRow("UPC-A check digit as EAN-13 with 0 in front")
            << upca << "036000291453" << "The last digit (check digit) is wrong. It should be 2.";
        QTest::newRow("UPC-A with letters") << upca << "03600029145A" << "This barcode type takes digits only.";
        // The damaged text has 11 characters, a length UPC-A accepts, so the damage has to be
        // recognised from its form.
        QTest::newRow("UPC-A spreadsheet damage")
            << upca << "3.60003E+10" << "Excel shortened this number: format the column as Text and save again.";
        QTest::newRow("EAN-8 of 6 digits") << ean8 << "963850" << "Wrong number of digits: this type takes 7 or 8.";
        QTest::newRow("EAN-13 empty") << ean13 << "\t" << "The code is empty.";
    }
    void errors()
    {
        QFETCH(Encoder, encode);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(failure([&] { encode(code); }), message);
    }
};

QTEST_APPLESS_MAIN(EanTest)
#include "tst_ean.moc"
