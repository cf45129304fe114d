// The sentence shown for each reason a code cannot be encoded.
#include "testsupport.h"
#include "barcode/encoded.h"

#include <QTest>

// Pins the exact English sentence that errorDescription() gives for every kind of barcode error
// built here. description_data() fills a table with an error value beside its whole expected
// message, and description() runs once for each row and compares the two strings exactly,
// punctuation included. The macro registers BarcodeError with Qt's meta-type system, which lets
// the table hold the error as a column.
Q_DECLARE_METATYPE(BarcodeError)

class BarcodeErrorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first row. The expected messages are in English, so the
    // language has to be settled by then.
    void initTestCase() { TestSupport::useEnglish(); }
    void description_data()
    {
        QTest::addColumn<BarcodeError>("error");
        QTest::addColumn<QString>("message");
        // The argument is the full length. The sentence also offers one digit fewer, 13 - 1 = 12,
        // because the check digit may be left off.
        QTest::newRow("wrong length, one digit fewer or more") << BarcodeError::wrongLength(13)
                                                     << "Wrong number of digits: this type takes 12 or 13.";
        // Zero is a real check digit here, so it must not be taken for "no digit known".
        QTest::newRow("check digit 0 is written") << BarcodeError::badCheckDigit(0)
                                                  << "The last digit (check digit) is wrong. It should be 0.";
        QTest::newRow("check digit 9") << BarcodeError::badCheckDigit(9)
                                       << "The last digit (check digit) is wrong. It should be 9.";
        QTest::newRow("character in Code 128, one full stop")
            << BarcodeError::unsupportedCharacter("\u00E9", Symbology::code128)
            << "The character \"\u00E9\" cannot go in a Code 128 barcode.";
        QTest::newRow("character in Code 39") << BarcodeError::unsupportedCharacter("#", Symbology::code39)
                                              << "The character \"#\" cannot go in a Code 39 barcode.";
        QTest::newRow("empty") << BarcodeError::empty() << "The code is empty.";
        QTest::newRow("not digits") << BarcodeError::notDigits() << "This barcode type takes digits only.";
        // Passing a character changes the sentence only when the user could not see it: "x" gets
        // the plain wording, the zero-width space below is named.
        QTest::newRow("not digits: a visible character is not named") << BarcodeError::notDigits("x")
                                                                      << "This barcode type takes digits only.";
        QTest::newRow("not digits: a zero-width space") << BarcodeError::notDigits("\u200B")
            << "This barcode type takes digits only, and the code contains a zero-width space (U+200B).";
        // Two characters arrive in one string and must be reported as a single line break.
        QTest::newRow("CR LF is one line break") << BarcodeError::unsupportedCharacter("\r\n", Symbology::code128)
            << "The code contains a line break, which cannot go in a Code 128 barcode.";
        QTest::newRow("line separator") << BarcodeError::unsupportedCharacter("\u2028", Symbology::code39)
            << "The code contains a line break, which cannot go in a Code 39 barcode.";
        QTest::newRow("narrow no-break space") << BarcodeError::unsupportedCharacter("\u202F", Symbology::code39)
            << "The code contains a narrow non-breaking space, which cannot go in a Code 39 barcode.";
        QTest::newRow("soft hyphen") << BarcodeError::unsupportedCharacter("\u00AD", Symbology::code128)
            << "The code contains a soft hyphen (U+00AD), which cannot go in a Code 128 barcode.";
        QTest::newRow("right-to-left mark") << BarcodeError::unsupportedCharacter("\u200F", Symbology::code128)
            << "The code contains a right-to-left mark (U+200F), which cannot go in a Code 128 barcode.";
        // Two code points, the letter e and a combining accent. The pair is quoted whole because
        // its base letter is visible.
        QTest::newRow("a letter with an invisible mark after it is quoted")
            << BarcodeError::unsupportedCharacter("e\u0301", Symbology::code128)
            << "The character \"e\u0301\" cannot go in a Code 128 barcode.";
        QTest::newRow("too long") << BarcodeError::tooLong() << "The code is too long for this barcode type.";
        QTest::newRow("excel shortened") << BarcodeError::excelShortened()
                                         << "Excel shortened this number: format the column as Text and save again.";
    }
    void description()
    {
        QFETCH(BarcodeError, error);
        QFETCH(QString, message);
        QCOMPARE(error.errorDescription(), message);
    }
};

QTEST_GUILESS_MAIN(BarcodeErrorTest)
#include "tst_barcodeerror.moc"
