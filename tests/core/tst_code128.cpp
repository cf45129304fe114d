// Code 128: the code-set rule, the checksum, the modules and the limits.
#include "barcode/code128.h"

#include "outcome.h"

#include <QTest>

using TestSupport::bits;
using TestSupport::failure;

namespace {

// Joins the values with single spaces, so one expected string covers the whole sequence: start
// value, data, checksum and stop (106).
QString valuesOf(const QString &code)
{
    QStringList result;
    for (const int value : Code128::values(code))
        result.append(QString::number(value));
    return result.join(u' ');
}

// The parameter is a whole character as a reader sees it, which may be several code points: a
// letter with its combining accent goes between the quotes together.
QString unsupported(const QString &character)
{
    return "The character \"" + character + "\" cannot go in a Code 128 barcode.";
}

// A character no one would see between the quotes is named in words.
QString unseen(const QString &name) { return "The code contains " + name + ", which cannot go in a Code 128 barcode."; }

const QString tooLong = QStringLiteral("The code is too long for this barcode type.");

} // namespace

// Each test function runs once per row of its _data partner. The values tests fix the choice of
// code set and the checksum as numbers, the modules and lengths tests fix how those numbers become
// bars, and the errors tests fix which message wins when a code breaks several rules.
class Code128Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void values_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("values");
        // The checksum is the start value plus each value times its position, modulo 103: 105 +
        // 1*12 + 2*34 = 185, and 185 - 103 = 82.
        QTest::newRow("4 digits: set C") << "1234" << "105 12 34 82 106";
        // Set C holds digit pairs only, so the odd digit needs value 100 to switch to set B, where
        // "5" is 53 - 32 = 21. The switch counts in the checksum like any value: 105 + 12 + 68 +
        // 300 + 84 = 569, and 569 mod 103 = 54.
        QTest::newRow("5 digits: set C, last digit through set B") << "12345" << "105 12 34 100 21 54 106";
        QTest::newRow("3 digits: set B") << "123" << "104 17 18 19 8 106";
        QTest::newRow("letters: set B") << "ABC" << "104 33 34 35 1 106";
        QTest::newRow("leading zeros are pairs") << "0001" << "105 0 1 4 106";
        QTest::newRow("odd tail 0 is value 16") << "12340" << "105 12 34 100 16 34 106";
        QTest::newRow("one digit") << "7" << "104 23 24 106";
        QTest::newRow("digits with a letter: set B") << "1234A" << "104 17 18 19 20 33 47 106";
        QTest::newRow("spaces only") << "   " << "104 0 0 0 1 106";
        QTest::newRow("space and tilde, the ends of set B") << " ~" << "104 0 94 86 106";
    }
    void values()
    {
        QFETCH(QString, code);
        QFETCH(QString, values);
        QCOMPARE(valuesOf(code), values);
    }

    void modules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("modules");
        // Four values of 11 modules and a stop of 13 make 57 modules.
        QTest::newRow("1234") << "1234" << "110100111001011001110010001011000100100111101100011101011";
        // Start B, value 0 (212222), checksum 104 + 0 = 1 (222122), stop.
        QTest::newRow("a space") << " " << "11010010000" "11011001100" "11001101100" "1100011101011";
    }
    void modules()
    {
        QFETCH(QString, code);
        QFETCH(QString, modules);
        const LinearCode symbol = Code128::encode(code);
        QCOMPARE(bits(symbol.modules), modules);
        QCOMPARE(symbol.text, code);
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("modules");
        QTest::newRow("12345: 6 values before the stop") << "12345" << 79;
        QTest::newRow("123: 5 values before the stop") << "123" << 68;
        // 80 letters take 80 values, plus start and checksum, hence 82.
        QTest::newRow("80 characters") << QString(80, u'x') << 11 * 82 + 13;
        // 80 digits pack into 40 pairs, plus start and checksum, hence 42.
        QTest::newRow("80 digits") << QString(80, u'5') << 11 * 42 + 13;
        QTest::newRow("text kept with its spaces") << "  ab  " << 11 * 8 + 13;
    }
    void lengths()
    {
        QFETCH(QString, code);
        QFETCH(int, modules);
        const LinearCode symbol = Code128::encode(code);
        QCOMPARE(int(symbol.modules.size()), modules);
        QCOMPARE(symbol.text, code);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString decomposed = QStringLiteral("e\u0301");
        QTest::newRow("empty") << "" << "The code is empty.";
        QTest::newRow("81 characters") << QString(81, u'x') << tooLong;
        QTest::newRow("81 digits") << QString(81, u'1') << tooLong;
        // Both rules are broken here; the length message must win over the one naming a character.
        QTest::newRow("81 unsupported characters: length first") << QString(81, u'\u00E9') << tooLong;
        QTest::newRow("81 accents written as two code points") << decomposed.repeated(81) << tooLong;
        // This text is 160 code units long, yet it passes the length check and fails on its first
        // character, so the limit counts visible characters.
        QTest::newRow("80 accents written as two code points are 80 characters")
            << decomposed.repeated(80) << unsupported(decomposed);
        QTest::newRow("81 characters outside the BMP") << QString("\U0001F600").repeated(81) << tooLong;
        QTest::newRow("tab") << "Hello,\tWorld" << unseen("a tab");
        QTest::newRow("line break") << "ab\n" << unseen("a line break");
        QTest::newRow("CR LF is one character") << "ab\r\ncd" << unseen("a line break");
        QTest::newRow("DEL") << "a\u007F" << unseen("an invisible character (U+007F)");
        QTest::newRow("precomposed accent") << "caf\u00E9" << unsupported("\u00E9");
        QTest::newRow("decomposed accent whole") << "cafe\u0301" << unsupported("e\u0301");
        QTest::newRow("euro sign") << "5\u20AC" << unsupported("\u20AC");
        QTest::newRow("first offender named") << "a\u00E9\u20AC" << unsupported("\u00E9");
        // Four digits alone would go to set C. The mark joins the last digit into one character,
        // and the message must name both parts together.
        QTest::newRow("digit with a combining mark is not a digit") << "1231\u0301" << unsupported("1\u0301");
    }
    void errors()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(failure([&] { Code128::encode(code); }), message);
    }
};

// Runs the tests without creating an application object, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(Code128Test)
#include "tst_code128.moc"
