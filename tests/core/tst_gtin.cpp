// GTIN digits: reading, spreadsheet damage, check digits from either end, completing codes.
#include "barcode/gtin.h"

#include "outcome.h"

#include <QRandomGenerator>
#include <QTest>

using TestSupport::failure;

// Symbology and the optional hint are columns of droppedZero_data.
Q_DECLARE_METATYPE(Symbology)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QString text(const Digits &digits) { return GTIN::text(digits); }

Digits digitsOf(const char *text)
{
    // Takes plain ASCII digits and checks nothing. It keeps the check digit tests independent of
    // EAN::digits, which has its own tests.
    Digits result;
    for (; *text; ++text)
        result.push_back(*text - '0');
    return result;
}

// Shared by the reading and the completing tables, since completing a code must pass on the
// reader's messages unchanged.
const QString excel = QStringLiteral("Excel shortened this number: format the column as Text and save again.");
const QString notDigits = QStringLiteral("This barcode type takes digits only.");
const QString empty = QStringLiteral("The code is empty.");

} // namespace

class GtinTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Either the digits read or the message of the error.
    void digits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << "0123" << "0123" << "";
        // Trimming covers more than ASCII spaces: tab, no-break space and the wide ideographic
        // space go as well.
        QTest::newRow("spaces, tab and no-break space trimmed") << " \t\u00A0 42\u3000 " << "42" << "";
        QTest::newRow("nothing") << "" << "" << empty;
        QTest::newRow("spaces only") << "   \t" << "" << empty;
        // Whitespace inside the code is not removed. It is named in the message because it is hard
        // to see in a cell.
        QTest::newRow("space inside is named") << "12 34" << ""
                                               << "This barcode type takes digits only, and the code contains a space.";
        // A line break is an exception to the trimming: even at the end it is an error, unlike a
        // tab.
        QTest::newRow("trailing line break is not trimmed, and named")
            << "1234\n" << "" << "This barcode type takes digits only, and the code contains a line break.";
        QTest::newRow("zero-width characters trimmed") << u"\u200B\uFEFF 42\u2060"_qs << "42" << "";
        // Only 0 to 9 count. A Unicode digit test would also accept this character and the
        // Arabic-Indic one below.
        QTest::newRow("full-width digit") << "12\uFF13" << "" << notDigits;
        QTest::newRow("Arabic-Indic digit") << "12\u0663" << "" << notDigits;
        QTest::newRow("sign") << "+123" << "" << notDigits;
        QTest::newRow("decimal point") << "12.5" << "" << notDigits;
        QTest::newRow("scientific with point") << "1.23457E+12" << "" << excel;
        QTest::newRow("scientific with comma") << "1,5E+11" << "" << excel;
        QTest::newRow("scientific small e, no fraction") << "5e+9" << "" << excel;
        QTest::newRow("scientific, trimmed") << " 1.2E+5\t" << "" << excel;
        // A minus exponent means a number below 1 and not a long code cut short, so it gets the
        // general message.
        QTest::newRow("minus exponent is not the damage") << "1.2E-5" << "" << notDigits;
    }
    void digits()
    {
        QFETCH(QString, code);
        QFETCH(QString, digits);
        QFETCH(QString, error);
        // A row without an error expects an empty text from failure, so one comparison serves good
        // and bad codes alike.
        QCOMPARE(failure([&] { EAN::digits(code); }), error);
        // Reading again outside failure is only possible when no error is expected, as one raised
        // here would escape from the test.
        if (error.isEmpty())
            QCOMPARE(text(EAN::digits(code)), digits);
    }

    void isScientific_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("scientific");
        // The accepted form is digits, optionally a point or comma with more digits, then E or e,
        // a plus sign and digits. The rows below each break one part of it.
        QTest::newRow("point") << "1.23457E+12" << true;
        QTest::newRow("comma") << "1,5E+11" << true;
        QTest::newRow("small e") << "5e+9" << true;
        // The test trims for itself, so it can be given the raw text.
        QTest::newRow("spaces round it") << "  5E+9 " << true;
        QTest::newRow("minus exponent") << "1.2E-5" << false;
        QTest::newRow("no sign") << "1.2E5" << false;
        QTest::newRow("no exponent digits") << "1.2E+" << false;
        QTest::newRow("point without fraction") << "1.E+5" << false;
        QTest::newRow("fraction without integer") << ".5E+5" << false;
        QTest::newRow("two fractions") << "1.2.3E+5" << false;
        QTest::newRow("text after it") << "1.2E+5x" << false;
        // A line break at the end must spoil the match. A pattern ending in $ would let it
        // through, because $ also matches before a final line break.
        QTest::newRow("line break after it") << "1.2E+5\n" << false;
        QTest::newRow("plain number") << "123456" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isScientific()
    {
        QFETCH(QString, code);
        QFETCH(bool, scientific);
        QCOMPARE(ExcelHints::isScientific(code), scientific);
    }

    void checkDigits_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("gtin");
        // Weights alternate 3, 1, 3... starting from the last digit of the body. Here the sum is
        // 89, and 1 brings it to 90.
        QTest::newRow("EAN-13 body") << "400638133393" << 1;
        QTest::newRow("UPC-A body") << "03600029145" << 2;
        QTest::newRow("UPC-A body with a 0 in front") << "003600029145" << 2;
        // With 7 digits the first one weighs 3 as well: 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60.
        // Weighting from the left with a fixed start would suit only one of the two parities.
        QTest::newRow("odd body weighs its last digit 3") << "1234567" << 0;
        QTest::newRow("EAN-8 body") << "9638507" << 4;
        // The sum is 97, so the check digit is 3.
        QTest::newRow("ITF-14 body") << "1540014128876" << 3;
        // The difference to the next multiple of 10 must come out as 0 and not as 10.
        QTest::newRow("sum a multiple of 10") << "000000000000" << 0;
    }
    void checkDigits()
    {
        QFETCH(QString, body);
        QFETCH(int, gtin);
        // The temporary byte array lives until the end of the whole expression, so the pointer
        // stays valid while digitsOf reads it.
        QCOMPARE(GTIN::checkDigit(digitsOf(body.toLatin1().constData())), gtin);
    }

    // A 0 in front changes no check digit, which is why UPC-A can be checked as an EAN-13.
    void leadingZeroChangesNothing()
    {
        // A fixed seed makes each run test the same 500 bodies, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 500; ++round) {
            // The upper bound is exclusive, giving 1 to 17 digits. The round brackets make this a
            // length; the braces below make a list holding a single 0.
            Digits body(random.bounded(1, 18));
            for (int &digit : body)
                digit = random.bounded(10);
            Digits longer{0};
            longer.insert(longer.end(), body.begin(), body.end());
            QCOMPARE(GTIN::checkDigit(longer), GTIN::checkDigit(body));
        }
    }

    void complete13_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("error");
        QTest::newRow("13 digits verified") << "4006381333931" << "4006381333931" << "";
        QTest::newRow("12 digits completed") << "400638133393" << "4006381333931" << "";
        // The 12 digits also form a valid UPC-A code, but here they are a body without its check
        // digit: the sum is 110, so a 0 is added.
        QTest::newRow("leading 0 kept") << "012345678905" << "0123456789050" << "";
        QTest::newRow("wrong check digit") << "4006381333932" << ""
                                           << "The last digit (check digit) is wrong. It should be 1.";
        QTest::newRow("14 digits") << "40063813339310" << ""
                                   << "Wrong number of digits: this type takes 12 or 13.";
        QTest::newRow("11 digits") << "40063813339" << "" << "Wrong number of digits: this type takes 12 or 13.";
        // The damaged text has 11 characters, a wrong length too, but the reader's message comes
        // first.
        QTest::newRow("reading errors pass through") << "1.23457E+12" << "" << excel;
    }
    void complete13()
    {
        QFETCH(QString, code);
        QFETCH(QString, digits);
        QFETCH(QString, error);
        QCOMPARE(failure([&] { GTIN::complete(code, 13); }), error);
        if (error.isEmpty())
            QCOMPARE(text(GTIN::complete(code, 13)), digits);
    }

    void complete_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("error");
        // The length includes the check digit, so length - 1 digits are completed and length
        // digits are verified.
        QTest::newRow("EAN-8 completed") << "9638507" << 8 << "96385074" << "";
        QTest::newRow("EAN-8 verified") << "96385074" << 8 << "96385074" << "";
        QTest::newRow("EAN-8 wrong check digit") << "96385075" << 8 << ""
                                                 << "The last digit (check digit) is wrong. It should be 4.";
        QTest::newRow("EAN-8 of 9 digits") << "963850741" << 8 << ""
                                           << "Wrong number of digits: this type takes 7 or 8.";
        QTest::newRow("ITF-14 completed") << "1540014128876" << 14 << "15400141288763" << "";
        QTest::newRow("ITF-14 of 15 digits") << "154001412887630" << 14 << ""
                                             << "Wrong number of digits: this type takes 13 or 14.";
        QTest::newRow("ITF-14 of 12 digits") << "154001412887" << 14 << ""
                                             << "Wrong number of digits: this type takes 13 or 14.";
        // A blank code is reported as empty and not as having the wrong number of digits.
        QTest::newRow("reading errors pass through") << " " << 14 << "" << empty;
    }
    void complete()
    {
        QFETCH(QString, code);
        QFETCH(int, length);
        QFETCH(QString, digits);
        QFETCH(QString, error);
        QCOMPARE(failure([&] { GTIN::complete(code, length); }), error);
        if (error.isEmpty())
            QCOMPARE(text(GTIN::complete(code, length)), digits);
    }

    void droppedZero_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<std::optional<QString>>("hint");
        const std::optional<QString> hint = QStringLiteral("Excel may have dropped a leading 0 \u2014 check this code.");
        const std::optional<QString> none;
        // With 0 in front the digits become 0012345678905, whose check digit 5 is right. That
        // match is what gives the hint.
        QTest::newRow("EAN-13 that was 0012345678905") << "012345678905" << Symbology::ean13 << hint;
        // 0400638133393 would need the check digit 0 and not 3, so nothing suggests a lost 0.
        QTest::newRow("EAN-13 whose 0-form fails the check") << "400638133393" << Symbology::ean13 << none;
        // A code that already has its full length cannot have lost a digit, even if it is valid.
        QTest::newRow("EAN-13 of 13 digits") << "0012345678905" << Symbology::ean13 << none;
        QTest::newRow("UPC-A that was 036000291452") << "36000291452" << Symbology::upca << hint;
        QTest::newRow("UPC-A whose 0-form fails the check") << "36000291453" << Symbology::upca << none;
        QTest::newRow("UPC-A of 12 digits") << "036000291452" << Symbology::upca << none;
        // The same digits give the hint as EAN-13, so it is the type that decides here.
        QTest::newRow("other types never") << "012345678905" << Symbology::code128 << none;
        // A GTIN-14 "0" + EAN-13 that lost its 0 would otherwise get a new check digit unnoticed.
        const std::optional<QString> itf = QStringLiteral(
            "These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a "
            "spreadsheet dropped a leading 0, use 0 followed by these digits.");
        QTest::newRow("ITF-14 of 13 digits that are an EAN-13") << "4006381333931" << Symbology::itf14 << itf;
        QTest::newRow("ITF-14 of 13 digits that are an EAN-13, trimmed")
            << u" 4006381333931\u200B"_qs << Symbology::itf14 << itf;
        // The last digit should be 1. As the digits are no complete EAN-13, they pass as an
        // ordinary ITF-14 body.
        QTest::newRow("ITF-14 of 13 digits that are no EAN-13") << "4006381333932" << Symbology::itf14 << none;
        QTest::newRow("ITF-14 of 14 digits") << "04006381333931" << Symbology::itf14 << none;
        QTest::newRow("ITF-14 of 12 digits") << "012345678905" << Symbology::itf14 << none;
        // A code that cannot be read gives no hint and no error; reporting it is left to the
        // encoding.
        QTest::newRow("unreadable code") << "01234567890x" << Symbology::ean13 << none;
        QTest::newRow("trimmed before reading") << " 012345678905 " << Symbology::ean13 << hint;
    }
    void droppedZero()
    {
        QFETCH(QString, code);
        QFETCH(Symbology, type);
        QFETCH(std::optional<QString>, hint);
        const auto found = EAN::droppedZero(code, type);
        // Both sides turn a missing hint into the same text, so that one comparison covers a wrong
        // hint, an unexpected one and a missing one.
        QCOMPARE(found ? EAN::hint(*found) : u"(none)"_qs, hint.value_or("(none)"));
    }
};

QTEST_APPLESS_MAIN(GtinTest)
#include "tst_gtin.moc"
