// Number text as people type it into the editing fields, and numbers shown in a locale.
#include "import/numbertext.h"

#include <QTest>

#include <limits>

using OptionalInt = std::optional<int>;
using OptionalDouble = std::optional<double>;
// The optionals serve as table columns. An empty one stands for text that gives no number, which
// keeps it distinct from a typed 0.
Q_DECLARE_METATYPE(OptionalInt)
Q_DECLARE_METATYPE(OptionalDouble)

class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Spaces, both no-break spaces, apostrophes and commas are dropped wherever they stand. What
    // remains has to be one to nine ASCII digits, with no sign and no decimal mark.
    void whole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalInt>("number");
        const OptionalInt none;
        QTest::newRow("space grouping") << "1 234" << OptionalInt(1234);
        QTest::newRow("apostrophe grouping") << "1'234" << OptionalInt(1234);
        QTest::newRow("comma grouping") << "1,000,000" << OptionalInt(1000000);
        QTest::newRow("no-break space grouping") << "1\u00A0234" << OptionalInt(1234);
        QTest::newRow("narrow no-break space grouping") << "1\u202F234" << OptionalInt(1234);
        // Positions are not checked: with the blanks, comma and apostrophe gone, 1234 is left.
        QTest::newRow("grouping in odd places") << " 1,2'3 4 " << OptionalInt(1234);
        QTest::newRow("zero") << "0" << OptionalInt(0);
        QTest::newRow("nine digits") << "999999999" << OptionalInt(999999999);
        // The limit is the count of digits, not the range of int: 1234567890 would fit in 32 bits
        // and is still refused.
        QTest::newRow("ten digits") << "1234567890" << none;
        QTest::newRow("decimal point") << "12.5" << none;
        QTest::newRow("minus sign") << "-5" << none;
        QTest::newRow("plus sign") << "+5" << none;
        QTest::newRow("tab is not grouping") << "1\t2" << none;
        // Arabic-Indic digits, which QChar::isDigit accepts, so a check by that function alone
        // would let them through.
        QTest::newRow("digits of another script") << "\u0661\u0662" << none;
        // Nothing is left once the grouping is dropped, and that has to give no number instead of
        // 0.
        QTest::newRow("only grouping") << " , " << none;
        QTest::newRow("empty") << "" << none;
    }
    void whole()
    {
        QFETCH(QString, text);
        QFETCH(OptionalInt, number);
        QCOMPARE(NumberText::whole(text), number);
    }

    // A quantity is held between 1 and 1000: numbers outside are moved to the nearer limit, while
    // text that is no number gives none.
    void quantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalInt>("quantity");
        QTest::newRow("zero gives one") << "0" << OptionalInt(1);
        QTest::newRow("over a thousand") << "5000" << OptionalInt(1000);
        QTest::newRow("the most") << "1000" << OptionalInt(1000);
        QTest::newRow("one over the most") << "1001" << OptionalInt(1000);
        // whole() gives nothing for eleven digits, but here a plain run of digits too long for it
        // still counts as a number over the most, so the result is 1000.
        QTest::newRow("too long for a whole number") << "12345678901" << OptionalInt(1000);
        QTest::newRow("grouped") << "1 500" << OptionalInt(1000);
        // Tabs are trimmed at the ends, although whole() refuses one between digits.
        QTest::newRow("trimmed") << " \t7\t " << OptionalInt(7);
        // Ten digits with grouping give none, unlike the eleven plain digits above: the cap for
        // overlong numbers holds for digits alone.
        QTest::newRow("a long grouped number is no number") << "1,234,567,890" << OptionalInt();
        QTest::newRow("letters") << "abc" << OptionalInt();
        QTest::newRow("negative") << "-3" << OptionalInt();
        QTest::newRow("empty") << "" << OptionalInt();
    }
    void quantity()
    {
        QFETCH(QString, text);
        QFETCH(OptionalInt, quantity);
        QCOMPARE(NumberText::quantity(text), quantity);
    }

    // The locale's own reading comes first, and the other mark counts as decimal only where that
    // reading fails. In English "1,000" is therefore 1000 by grouping, but "63,5", which is no
    // valid grouping, is 63.5.
    void millimetres_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<OptionalDouble>("millimetres");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const OptionalDouble none;
        QTest::newRow("decimal comma locale") << "63,5" << german << OptionalDouble(63.5);
        QTest::newRow("decimal comma locale, grouped") << "1.000,5" << german << OptionalDouble(1000.5);
        QTest::newRow("decimal comma locale, a point typed") << "63.5" << german << OptionalDouble(63.5);
        QTest::newRow("decimal point locale") << "63.5" << english << OptionalDouble(63.5);
        QTest::newRow("decimal point locale, a comma typed") << "63,5" << english << OptionalDouble(63.5);
        QTest::newRow("decimal point locale, grouped") << "1,000" << english << OptionalDouble(1000);
        QTest::newRow("trimmed") << " \t12 " << english << OptionalDouble(12);
        // A minus sign is kept here, whereas whole() and quantity() refuse it.
        QTest::newRow("negative") << "-3" << english << OptionalDouble(-3);
        QTest::newRow("empty") << "" << english << none;
        QTest::newRow("blanks only") << " \t " << english << none;
        QTest::newRow("letters") << "abc" << german << none;
        QTest::newRow("two decimal marks") << "1.2.3" << english << none;
        // Number parsers commonly take "inf" and "nan" as doubles, so a result that is not finite
        // has to be turned into none.
        QTest::newRow("infinity") << "inf" << english << none;
        QTest::newRow("not a number") << "nan" << german << none;
        // The largest double is about 1.8e308. A larger number gives none, not infinity.
        QTest::newRow("overflow") << "1e400" << english << none;
    }
    void millimetres()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(OptionalDouble, millimetres);
        // Optionals are compared with ==, without the tolerance QCOMPARE gives plain doubles, so
        // expected values should be ones binary holds exactly, such as 63.5.
        QCOMPARE(NumberText::millimetres(text, locale), millimetres);
    }

    // At most two fraction digits are shown, without trailing zeros or grouping, using the
    // locale's decimal mark and digits.
    void show_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("whole") << 210.0 << english << "210";
        QTest::newRow("one fraction digit") << 63.5 << english << "63.5";
        QTest::newRow("decimal comma") << 63.5 << german << "63,5";
        QTest::newRow("two fraction digits at most") << 57.123 << english << "57.12";
        // Rounding comes before the zeros are dropped: 1.999 becomes 2.00 and then 2.
        QTest::newRow("rounding to a whole number") << 1.999 << german << "2";
        QTest::newRow("no grouping") << 2000.0 << german << "2000";
        // Nine digits must appear in full; a format limited to six significant digits would lose
        // the end or turn to an exponent.
        QTest::newRow("no grouping, large") << 1234567.891 << english << "1234567.89";
        QTest::newRow("negative") << -4.25 << german << "-4,25";
        // Rounding leaves a negative zero, whose sign must not be shown.
        QTest::newRow("tiny negative is zero") << -0.001 << english << "0";
        QTest::newRow("locale digits") << 63.5 << QLocale(QLocale::Arabic, QLocale::Egypt) << u"٦٣٫٥"_qs;
        // Values that are not finite give empty text, which millimetres() in turn reads as none.
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << english << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << german << "";
    }
    void show()
    {
        QFETCH(double, value);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(NumberText::show(value, locale), text);
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
