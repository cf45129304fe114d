// ITF-14 symbols, module for module.
#include "barcode/itf14.h"

#include "outcome.h"

#include <QTest>

using TestSupport::bits;
using TestSupport::failure;

class Itf14Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("modules");
        const QString gs1 = "101011100010100010111010101110001000111010001011101110100010001011101011100010001110101"
                            "000111011101010111000100010001110001110101011101";
        // The check digit for this body is 3, as its weighted sum is 97. Both rows must therefore
        // give the same symbol.
        QTest::newRow("13 digits completed") << "1540014128876" << "15400141288763" << gs1;
        QTest::newRow("14 digits verified") << "15400141288763" << "15400141288763" << gs1;
        // Each pair of zeros interleaves nnwwn with itself: 1 1 3 3 1 bars with 1 1 3 3 1 spaces.
        QTest::newRow("all zeros, check digit 0")
            << "00000000000000" << "00000000000000"
            << "1010" + QString("101011100011100010").repeated(7) + "11101";
    }
    void encode()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, modules);
        const LinearCode symbol = GTIN::encodeITF14(code);
        QCOMPARE(symbol.text, text);
        QCOMPARE(bits(symbol.modules), modules);
        // 135 is 4 for the start, 7 pairs of 18 and 5 for the end. A pair has five bars and five
        // spaces, each set with two wide elements of 3 modules and three narrow ones of 1, so 9 +
        // 9. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(symbol.modules.size(), size_t(135));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong check digit") << "15400141288762" << "The last digit (check digit) is wrong. It should be 3.";
        QTest::newRow("12 digits") << "154001412887" << "Wrong number of digits: this type takes 13 or 14.";
        // 14 characters is an accepted length, so it is the letter that has to be reported.
        QTest::newRow("letters") << "1540014128876X" << "This barcode type takes digits only.";
        // The damage is recognised by its form and reported ahead of the wrong length of 11
        // characters.
        QTest::newRow("spreadsheet damage") << "1.54001E+13" << "Excel shortened this number: format the column as Text and save again.";
        QTest::newRow("empty") << "" << "The code is empty.";
    }
    void errors()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(failure([&] { GTIN::encodeITF14(code); }), message);
    }
};

QTEST_APPLESS_MAIN(Itf14Test)
#include "tst_itf14.moc"
