// Code 39: trimming and capitals, the 3 : 1 widening, the frame of asterisks and the limits.
#include "barcode/code39.h"

#include "outcome.h"

#include <QTest>

using TestSupport::bits;
using TestSupport::failure;

namespace {

// Takes the character as it stands after upper-casing, because that is the form the message
// quotes.
QString unsupported(const QString &character)
{
    return "The character \"" + character + "\" cannot go in a Code 39 barcode.";
}

// The asterisk that opens and closes each symbol: six narrow elements of 1 module and three wide
// ones of 3, so 15 modules.
const QString star = QStringLiteral("100010111011101");

} // namespace

// The encode tests compare complete module strings for a few short codes, the texts tests check
// trimming and capitals along with the length and frame of the symbol, and the errors tests check
// the limits and the order of the checks. The text a symbol carries is the trimmed, capitalised
// one, not the input.
class Code39Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("modules");
        // Written out in full rather than built from the star constant: asterisk, A, 1, asterisk,
        // with one light module between neighbours, so 4 * 15 + 3 = 63 modules.
        QTest::newRow("small letters become capitals") << "a1" << "A1"
            << "100010111011101011101010001011101110100010101110100010111011101";
        // "-" is 100101011011: every 2-module run widens to 3.
        QTest::newRow("hyphen") << "-" << "-" << star + "0" + "100010101110111" + "0" + star;
        QTest::newRow("space inside is encoded") << "A B" << "A B"
            << star + "0" + "111010100010111" + "0" + "100011101011101" + "0" + "101110100010111" + "0" + star;
    }
    void encode()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, modules);
        const LinearCode symbol = Code39::encode(code);
        QCOMPARE(symbol.text, text);
        QCOMPARE(bits(symbol.modules), modules);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("spaces round it trimmed") << " code-39 " << "CODE-39";
        // Trimming goes beyond ASCII: the no-break space and the em space (U+2003) are removed as
        // well.
        QTest::newRow("tab and no-break space trimmed") << "\t\u00A0x\u2003" << "X";
        QTest::newRow("digits and capitals") << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                             << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("signs") << "-. $/+%" << "-. $/+%";
        // The longest code allowed, counted after trimming.
        QTest::newRow("40 characters") << QString(40, u'z') << QString(40, u'Z');
    }
    void texts()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        const LinearCode symbol = Code39::encode(code);
        QCOMPARE(symbol.text, text);
        // With n characters there are n + 2 blocks of 15 modules, counting both asterisks, and n +
        // 1 gaps of 1 module: 15n + 30 + n + 1 = 16n + 31. For "X" that is 47.
        QCOMPARE(int(symbol.modules.size()), 16 * int(text.size()) + 31);
        const QString modules = bits(symbol.modules);
        QVERIFY(modules.startsWith(star + "0"));
        QVERIFY(modules.endsWith("0" + star));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString tooLong = QStringLiteral("The code is too long for this barcode type.");
        QTest::newRow("empty") << "" << "The code is empty.";
        QTest::newRow("spaces only") << " \t " << "The code is empty.";
        QTest::newRow("41 characters") << QString(41, u'A') << tooLong;
        // The hash is not encodable either, so this row fixes that length is checked first.
        QTest::newRow("41 characters, length before characters") << QString(41, u'#') << tooLong;
        QTest::newRow("41 accents written as two code points") << QString("e\u0301").repeated(41) << tooLong;
        QTest::newRow("hash") << "AB#" << unsupported("#");
        QTest::newRow("asterisk is only the frame") << "A*B" << unsupported("*");
        // Capitals are made before the characters are checked, so the message shows the capital
        // form and not what was typed.
        QTest::newRow("accent reported after upper-casing") << "caf\u00E9" << unsupported("\u00C9");
        QTest::newRow("decomposed accent as one character") << "e\u0301" << unsupported("E\u0301");
        // QString::trimmed() would drop this line break and let "AB" through, so the encoder's
        // trimming has to be narrower than that.
        QTest::newRow("line break is not trimmed, and named")
            << "AB\n" << "The code contains a line break, which cannot go in a Code 39 barcode.";
        QTest::newRow("small letter outside the table") << "ab_" << unsupported("_");
    }
    void errors()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(failure([&] { Code39::encode(code); }), message);
    }
};

QTEST_APPLESS_MAIN(Code39Test)
#include "tst_code39.moc"
