// Sheet geometry: label rectangles, the usability tests and the one message that names what
// is wrong, in its fixed order.
#include "doc/sheets.h"
#include "sheet/geometry.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// NaN compares false with everything, so a plain test for too small or too large would let it
// through.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// "A4, 21 labels, 63.5 x 38.1 mm"
SheetSpec a4x21()
{
    SheetSpec s;
    // A valid sheet that other tests spoil one field at a time. Across, 7.25 + 3 x 63.5 + 2 x 2.54
    // = 202.83 mm of 210; down, 15.15 + 7 x 38.1 = 281.85 mm of 297.
    s.pageWidth = 210;
    s.pageHeight = 297;
    s.columns = 3;
    s.rows = 7;
    s.labelWidth = 63.5;
    s.labelHeight = 38.1;
    s.top = 15.15;
    s.left = 7.25;
    s.gapX = 2.54;
    s.gapY = 0;
    return s;
}

// A page 210 × 297 with one row of three labels 20 mm high, no margins or gaps.
SheetSpec across(double labelWidth, double gapX, double left)
{
    // The page size is not set here but comes from the defaults of SheetSpec. The messages
    // expected below quote 210 mm, so they depend on those defaults.
    SheetSpec s;
    s.columns = 3;
    s.rows = 1;
    s.labelWidth = labelWidth;
    s.labelHeight = 20;
    s.gapX = gapX;
    s.left = left;
    s.top = 0;
    s.gapY = 0;
    return s;
}

// A page 210 × 297 with one column of four labels 50 mm wide.
SheetSpec down(double labelHeight, double gapY, double top)
{
    // The page height also comes from the defaults. One narrow column at the left edge leaves the
    // height as the only thing that can fail to fit.
    SheetSpec s;
    s.columns = 1;
    s.rows = 4;
    s.labelWidth = 50;
    s.labelHeight = labelHeight;
    s.gapY = gapY;
    s.top = top;
    s.left = 0;
    s.gapX = 0;
    return s;
}

} // namespace

// Needed for the tables that hold whole sheets as a column, in orderOfTests_data and
// widthAndHeight_data.
Q_DECLARE_METATYPE(SheetSpec)

class GeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a4FramesInSlotOrder()
    {
        const SheetSpec sheet = a4x21();
        const QList<QRectF> frames = Geometry::frames(sheet);
        QCOMPARE(frames.size(), 21);
        QCOMPARE(frames[0], QRectF(7.25, 15.15, 63.5, 38.1));
        // Slots run along a row first: slot 1 is one pitch to the right, 7.25 + 63.5 + 2.54 =
        // 73.29, and slot 3 opens the second row at 15.15 + 38.1 = 53.25.
        QCOMPARE(frames[1].topLeft(), QPointF(73.29, 15.15));
        QCOMPARE(frames[3].topLeft(), QPointF(7.25, 53.25));
        // Slot 20 is 6 x 3 + 2, so column 2 of row 6, with 66.04 being the label width plus the
        // gap. QPointF compares approximately, so rounding in these sums does no harm.
        QCOMPARE(frames[20].topLeft(), QPointF(7.25 + 2 * 66.04, 15.15 + 6 * 38.1));
        QVERIFY(Geometry::isSane(sheet));
        QVERIFY(Geometry::fits(sheet));
        QCOMPARE(Geometry::problem(sheet), std::nullopt);
    }

    void everyPresetFits()
    {
        for (const SheetSpec &sheet : Sheets::presets()) {
            // The fallback text keeps the failure message valid for a preset that has no problem.
            QVERIFY2(!Geometry::problem(sheet), qPrintable(sheet.id + ": " + Geometry::problem(sheet).value_or("")));
            QVERIFY2(Geometry::fits(sheet), qPrintable(sheet.id));
        }
    }

    void counts_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("problem");
        QTest::newRow("0 columns: no frames") << 0 << 7 << 0 << "Columns must be between 1 and 100.";
        QTest::newRow("negative rows: no frames") << 3 << -1 << 0 << "Rows must be between 1 and 100.";
        // The cut applies to each direction by itself: 150 becomes 100, times 2 rows, gives 200
        // frames.
        QTest::newRow("150 columns are cut to 100 per row") << 150 << 2 << 200 << "Columns must be between 1 and 100.";
        // Both counts are out of range, which shows that columns are reported first. The 0 rows
        // still leave no frames.
        QTest::newRow("both wrong: columns first") << 101 << 0 << 0 << "Columns must be between 1 and 100.";
        QTest::newRow("101 rows") << 1 << 101 << 100 << "Rows must be between 1 and 100.";
    }
    void counts()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        SheetSpec sheet = a4x21();
        // Labels of 1 mm without a gap across keep even 150 columns inside the page (7.25 + 150
        // mm), so the count alone is what makes the sheet fail.
        sheet.labelWidth = 1;
        sheet.labelHeight = 1;
        sheet.gapX = 0;
        sheet.columns = columns;
        sheet.rows = rows;
        const QList<QRectF> frames = Geometry::frames(sheet);
        QTEST(int(frames.size()), "frames");
        // A bad count does not make a sheet insane, because isSane judges the measures. Only fits
        // and problem report the count.
        QVERIFY(Geometry::isSane(sheet));
        QVERIFY(!Geometry::fits(sheet));
        QTEST(Geometry::problem(sheet).value_or(QString()), "problem");
        // With the row cut to 100, index 100 is the first label of the second row, one label
        // height lower. Without the cut it would still lie in the first row.
        if (columns == 150)
            QCOMPARE(frames[100].topLeft(), QPointF(sheet.left, sheet.top + 1));
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("page width under 10") << "pageWidth" << 9.99 << "The page width must be between 10 and 2000 mm.";
        QTest::newRow("page height over 2000") << "pageHeight" << 2000.01 << "The page height must be between 10 and 2000 mm.";
        // A label size of 0 is refused although margins and gaps may be 0, hence the different
        // wording of the range.
        QTest::newRow("label width 0") << "labelWidth" << 0.0 << "The label width must be more than 0 and at most 2000 mm.";
        QTest::newRow("label height over 2000") << "labelHeight" << 2001.0 << "The label height must be more than 0 and at most 2000 mm.";
        QTest::newRow("negative top") << "top" << -0.01 << "The top margin must be between 0 and 2000 mm.";
        QTest::newRow("left over 2000") << "left" << 2500.0 << "The left margin must be between 0 and 2000 mm.";
        QTest::newRow("negative gap across") << "gapX" << -1.0 << "The gap across must be between 0 and 2000 mm.";
        QTest::newRow("negative gap down") << "gapY" << -1.0 << "The gap down must be between 0 and 2000 mm.";
        // Values that are not finite have a message of their own instead of the range message,
        // infinities included.
        QTest::newRow("NaN page height") << "pageHeight" << notANumber << "The page height is not a usable number. Type it again.";
        QTest::newRow("infinite label width") << "labelWidth" << infinity << "The label width is not a usable number. Type it again.";
        QTest::newRow("minus infinite left") << "left" << -infinity << "The left margin is not a usable number. Type it again.";
        QTest::newRow("NaN gap down") << "gapY" << notANumber << "The gap down is not a usable number. Type it again.";
    }
    void ranges()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        SheetSpec sheet = a4x21();
        // Maps the field name of a data row to the member to spoil. A name missing here would give
        // a null member pointer, and writing through it is undefined, so a new field needs an
        // entry.
        const QHash<QString, double SheetSpec::*> fields = {
            {"pageWidth", &SheetSpec::pageWidth}, {"pageHeight", &SheetSpec::pageHeight},
            {"labelWidth", &SheetSpec::labelWidth}, {"labelHeight", &SheetSpec::labelHeight},
            {"top", &SheetSpec::top}, {"left", &SheetSpec::left},
            {"gapX", &SheetSpec::gapX}, {"gapY", &SheetSpec::gapY}};
        sheet.*fields.value(field) = value;
        QTEST(Geometry::problem(sheet).value_or(QString()), "problem");
        // Unlike a bad count or labels running off the page, a measure out of its range also makes
        // isSane false.
        QVERIFY(!Geometry::isSane(sheet));
        QVERIFY(!Geometry::fits(sheet));
    }

    void rangeLimitsAreInclusive()
    {
        // Three columns of 1 mm on a page 10 mm wide, and one label of 2000 mm that fills the page
        // height exactly, so the limits are met without anything running over.
        SheetSpec sheet = across(1, 0, 0);
        sheet.pageWidth = 10;
        sheet.pageHeight = 2000;
        sheet.labelHeight = 2000;
        sheet.rows = 1;
        sheet.top = 0;
        QVERIFY(Geometry::isSane(sheet));
        QCOMPARE(Geometry::problem(sheet), std::nullopt);
        // The label would now reach 4000 mm on a page of 2000 mm, yet isSane stays true: it looks
        // at each field's own range, not at how the fields add up.
        sheet.top = 2000;
        QVERIFY(Geometry::isSane(sheet));
    }

    void orderOfTests_data()
    {
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<QString>("problem");
        SheetSpec s = a4x21();
        // The gap down comes late in the field order and the page width first, so this row passes
        // only if all fields are tested for finiteness before any range is.
        s.gapY = notANumber;
        s.pageWidth = 5;
        QTest::newRow("finiteness before ranges") << s << "The gap down is not a usable number. Type it again.";
        // Each row stores a copy of the sheet, so s can be reset to the valid one and spoiled
        // anew.
        s = a4x21();
        s.left = -1;
        s.pageHeight = 5;
        QTest::newRow("ranges in field order") << s << "The page height must be between 10 and 2000 mm.";
        s = a4x21();
        s.gapX = -1;
        s.columns = 0;
        QTest::newRow("ranges before counts") << s << "The gap across must be between 0 and 2000 mm.";
        // Both directions are too big, 3 x 71 = 213 mm across and 20 x 20 = 400 mm down, and the
        // width has to be the one reported.
        s = across(71, 0, 0);
        s.rows = 20;
        s.labelHeight = 20;
        QTest::newRow("width before height") << s
            << "3 labels of 71 mm need 213 mm, but the page is 210 mm wide: the label width is too big for 3 columns.";
    }
    void orderOfTests()
    {
        QFETCH(SheetSpec, sheet);
        QTEST(Geometry::problem(sheet).value_or(QString()), "problem");
    }

    void widthAndHeight_data()
    {
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<QString>("problem");
        // The message blames the first part that breaks the limit: the labels alone, then the
        // labels with their gaps, then the margin as well.
        QTest::newRow("labels alone too wide") << across(71, 0, 0)
            << "3 labels of 71 mm need 213 mm, but the page is 210 mm wide: the label width is too big for 3 columns.";
        // The labels alone fit at 3 x 69 = 207 mm; the two gaps between them bring it to 211, so
        // the gap gets the blame.
        QTest::newRow("gap across too wide") << across(69, 2, 0)
            << "With a gap across of 2 mm the labels need 211 mm, but the page is 210 mm wide: make the gap across smaller.";
        // 3 x 70 fills the page exactly, so the margin is all that is too much.
        QTest::newRow("left margin too wide") << across(70, 0, 1)
            << "With a left margin of 1 mm the labels reach 211 mm, but the page is 210 mm wide: make the left margin smaller.";
        // A small overrun is tolerated. This row and the next pin the limit between 0.04 and 0.06
        // mm.
        QTest::newRow("0.04 mm past the right edge fits") << across(70, 0, 0.04) << QString();
        QTest::newRow("0.06 mm past by the margin") << across(70, 0, 0.06)
            << "With a left margin of 0.06 mm the labels reach 210.06 mm, but the page is 210 mm wide: make the left margin smaller.";
        // The tolerance holds for the gap step too: 3 x 69.98 + 2 x 0.06 = 210.06 mm.
        QTest::newRow("0.06 mm past by the gaps") << across(69.98, 0.06, 0)
            << "With a gap across of 0.06 mm the labels need 210.06 mm, but the page is 210 mm wide: make the gap across smaller.";
        QTest::newRow("0.06 mm past by the labels") << across(70.02, 0, 0)
            << "3 labels of 70.02 mm need 210.06 mm, but the page is 210 mm wide: the label width is too big for 3 columns.";
        // Gaps lie only between labels, so with one column a gap of 500 mm must not count.
        SheetSpec one = across(200, 500, 0);
        one.columns = 1;
        QTest::newRow("one column ignores the gap across") << one << QString();
        QTest::newRow("labels alone too high") << down(75, 0, 0)
            << "4 labels of 75 mm need 300 mm, but the page is 297 mm high: the label height is too big for 4 rows.";
        // Four rows have three gaps: 4 x 73 + 3 x 2 = 298 mm.
        QTest::newRow("gap down too high") << down(73, 2, 0)
            << "With a gap down of 2 mm the labels need 298 mm, but the page is 297 mm high: make the gap down smaller.";
        // 4 x 74 + 1.125 = 297.125 mm, so both numbers in the message end in a half hundredth and
        // show the rounding up.
        QTest::newRow("top margin too high") << down(74, 0, 1.125)
            << "With a top margin of 1.13 mm the labels reach 297.13 mm, but the page is 297 mm high: make the top margin smaller.";
        QTest::newRow("0.04 mm past the bottom fits") << down(74.25, 0, 0.04) << QString();
        SheetSpec tall = down(290, 100, 0);
        tall.rows = 1;
        QTest::newRow("one row ignores the gap down") << tall << QString();
    }
    void widthAndHeight()
    {
        QFETCH(SheetSpec, sheet);
        QFETCH(QString, problem);
        QCOMPARE(Geometry::problem(sheet).value_or(QString()), problem);
        // fits and problem must give the same verdict. isSane stays true in all these rows, since
        // each field is within its own range and only the total is too large.
        QCOMPARE(Geometry::fits(sheet), problem.isEmpty());
        QVERIFY(Geometry::isSane(sheet));
    }

    void mmText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 210.0 << "210";
        QTest::newRow("one decimal") << 63.5 << "63.5";
        QTest::newRow("38.1") << 38.1 << "38.1";
        // 2.125 is exact in binary, so this is a true half and not a value slightly below it.
        QTest::newRow("half rounds up") << 2.125 << "2.13";
        QTest::newRow("negative half rounds away from zero") << -2.125 << "-2.13";
        QTest::newRow("two decimals") << 212.25 << "212.25";
        QTest::newRow("below a half hundredth") << 0.004 << "0";
        // The sign has to go together with the digits: the result is 0, not -0.
        QTest::newRow("negative below a half hundredth") << -0.004 << "0";
        // Removing trailing zeros must not reach past the decimal point, or 100 would become 1.
        QTest::newRow("hundred keeps its zeros") << 100.0 << "100";
        QTest::newRow("NaN") << notANumber << "?";
        QTest::newRow("infinite") << -infinity << "?";
        // Far beyond the range of a 64-bit integer, and still written in full without an exponent.
        QTest::newRow("huge") << 1e20 << "100000000000000000000";
    }
    void mmText()
    {
        QFETCH(double, value);
        QTEST(Geometry::mmText(value), "text");
    }

    void mmTextIgnoresTheLocale()
    {
        const QLocale before;
        // German text would write this number with a comma, and could group the thousands with a
        // point.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = Geometry::mmText(1234.5);
        // The default locale is restored before the comparison because a failing QCOMPARE returns
        // at once and would leave later tests running under the German one.
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("1234.5"));
    }
};

QTEST_APPLESS_MAIN(GeometryTest)
#include "tst_geometry.moc"
