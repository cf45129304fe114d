// Sheet geometry and validation. The messages are tested in a fixed order so that the user is
// told the most basic cause: unreadable numbers, then ranges, counts, the labels alone, the
// gaps, and last the margin.
#include "sheet/geometry.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

using Geometry::Length;
using Geometry::lengths;

// The lower bound is inclusive or exclusive per length, while the upper bound is maxLength for
// each of them. A gap of 0 passes (0 >= 0), but a label width of 0 fails (0 > 0). NaN fails too,
// since comparing it yields false.
bool inRange(const Length &l, double value)
{
    return (l.leastAllowed ? value >= l.least : value > l.least) && value <= Geometry::maxLength;
}

// Checked at compile time, because length() and the sentence arrays below are indexed by the enum
// value. An entry out of place would pair a length with another one's field, bounds or sentence.
static_assert([] {
    for (size_t i = 0; i < lengths.size(); ++i)
        if (static_cast<size_t>(lengths[i].which) != i)
            return false;
    return true;
}(), "the lengths are listed in the order of SheetLength");

// Each length's sentences, in the order of SheetLength: a value that is no number, and one out of
// range (which ends at maxLength).
constexpr const char *unusable[] = {
    QT_TRANSLATE_NOOP("Geometry", "The page width is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The page height is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The label width is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The label height is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The top margin is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The left margin is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The gap across is not a usable number. Type it again."),
    QT_TRANSLATE_NOOP("Geometry", "The gap down is not a usable number. Type it again."),
};
// The bounds are written out in these sentences, so a change to maxLength or to a least value in
// the lengths table has to be repeated here.
constexpr const char *outOfRange[] = {
    QT_TRANSLATE_NOOP("Geometry", "The page width must be between 10 and 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The page height must be between 10 and 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The label width must be more than 0 and at most 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The label height must be more than 0 and at most 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The top margin must be between 0 and 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The left margin must be between 0 and 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The gap across must be between 0 and 2000 mm."),
    QT_TRANSLATE_NOOP("Geometry", "The gap down must be between 0 and 2000 mm."),
};
// This catches a missing or extra sentence, but not two that are swapped; their order must be kept
// by hand.
static_assert(std::size(unusable) == lengths.size() && std::size(outOfRange) == lengths.size());

// The context must equal the one in the QT_TRANSLATE_NOOP entries, or the lookup falls back to the
// source text. The arrays hold untranslated text, so translation happens at each call.
QString translated(const char *text) { return QCoreApplication::translate("Geometry", text); }

bool countInRange(int count) { return count >= 1 && count <= Geometry::maxCount; }

// One direction of the sheet: the labels, gaps and margin that must fit into one page side.
struct Span {
    int count;
    double label, gap, margin, page;
    double labels() const { return count * label; }
    // There is one gap fewer than labels: 3 labels of 60 with gaps of 2 span 180 + 4 = 184. This
    // needs a count of at least 1, which fits() and problem() check before they build a Span.
    double span() const { return labels() + (count - 1) * gap; }
    double reach() const { return margin + span(); }
    // The tolerance lets a sheet pass that exceeds the page by a rounding remainder: a 210 mm page
    // accepts a reach up to 210.05.
    double limit() const { return page + Geometry::fitTolerance; }
    bool fits() const { return reach() <= limit(); }
};

// The values fill Span by position: count, label, gap, margin, page. Four of them are doubles, so
// a swap would still compile.
Span across(const SheetSpec &s) { return {s.columns, s.labelWidth, s.gapX, s.left, s.pageWidth}; }
Span down(const SheetSpec &s) { return {s.rows, s.labelHeight, s.gapY, s.top, s.pageHeight}; }

// A length in a sentence, with the decimal point of the user's locale ("63,5" in German).
QString mm(double value) { return Geometry::mmText(value).replace(u'.', QLocale().decimalPoint()); }

// Expects a span that does not fit. Each test adds one more part, and the first sum over the limit
// names the part to blame. On a 210 mm page, 3 labels of 80 (240) blame the label width; 3 of 70
// with gaps of 2 (210, then 214) blame the gap; with no gaps and a margin of 5 (215), only the
// margin is left, so the last return needs no test.
QString widthMessage(const Span &w)
{
    if (w.labels() > w.limit())
        return QCoreApplication::translate("Geometry", "%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the "
                                                       "label width is too big for %1 columns.")
            .arg(QString::number(w.count), mm(w.label), mm(w.labels()), mm(w.page));
    if (w.span() > w.limit())
        return QCoreApplication::translate("Geometry", "With a gap across of %1 mm the labels need %2 mm, but the page "
                                                       "is %3 mm wide: make the gap across smaller.")
            .arg(mm(w.gap), mm(w.span()), mm(w.page));
    return QCoreApplication::translate("Geometry", "With a left margin of %1 mm the labels reach %2 mm, but the page is "
                                                   "%3 mm wide: make the left margin smaller.")
        .arg(mm(w.margin), mm(w.reach()), mm(w.page));
}

// The same sequence of tests as widthMessage, for rows, gap down and top margin; a change to one
// belongs in the other.
QString heightMessage(const Span &h)
{
    if (h.labels() > h.limit())
        return QCoreApplication::translate("Geometry", "%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the "
                                                       "label height is too big for %1 rows.")
            .arg(QString::number(h.count), mm(h.label), mm(h.labels()), mm(h.page));
    if (h.span() > h.limit())
        return QCoreApplication::translate("Geometry", "With a gap down of %1 mm the labels need %2 mm, but the page is "
                                                       "%3 mm high: make the gap down smaller.")
            .arg(mm(h.gap), mm(h.span()), mm(h.page));
    return QCoreApplication::translate("Geometry", "With a top margin of %1 mm the labels reach %2 mm, but the page is "
                                                   "%3 mm high: make the top margin smaller.")
        .arg(mm(h.margin), mm(h.reach()), mm(h.page));
}

} // namespace

namespace Geometry {

QList<QRectF> frames(const SheetSpec &sheet)
{
    if (sheet.columns <= 0 || sheet.rows <= 0)
        return {};
    // Capping both counts keeps the product below at 10,000 at most, so it cannot overflow or
    // reserve a huge list.
    const int columns = std::min(sheet.columns, maxCount);
    const int rows = std::min(sheet.rows, maxCount);
    QList<QRectF> result;
    result.reserve(columns * rows);
    // Each position is computed from its index, not added up, so rounding errors do not
    // accumulate. With left 5, width 60 and gap 2, the third column starts at 5 + 2 × 62 = 129.
    // The frame of row r, column c has index r × columns + c.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            result.append(QRectF(sheet.left + c * (sheet.labelWidth + sheet.gapX),
                                 sheet.top + r * (sheet.labelHeight + sheet.gapY), sheet.labelWidth,
                                 sheet.labelHeight));
    return result;
}

bool isSane(const SheetSpec &sheet)
{
    return std::all_of(lengths.begin(), lengths.end(), [&](const Length &l) {
        const double value = sheet.*l.field;
        return std::isfinite(value) && inRange(l, value);
    });
}

bool fits(const SheetSpec &sheet)
{
    // These are the same conditions as in problem(), so this is true exactly when problem()
    // returns none; keep the two in step.
    return isSane(sheet) && countInRange(sheet.columns) && countInRange(sheet.rows)
           && across(sheet).fits() && down(sheet).fits();
}

std::optional<QString> problem(const SheetSpec &sheet)
{
    // A separate pass before the ranges: a gap down that is NaN is reported ahead of a page width
    // of 5.
    for (const Length &l : lengths)
        if (!std::isfinite(sheet.*l.field))
            return translated(unusable[static_cast<size_t>(l.which)]);
    for (const Length &l : lengths)
        if (!inRange(l, sheet.*l.field))
            return translated(outOfRange[static_cast<size_t>(l.which)]);
    // Counts come before the fit tests, whose sums make no sense for a count below 1.
    if (!countInRange(sheet.columns))
        return QCoreApplication::translate("Geometry", "Columns must be between 1 and %1.").arg(maxCount);
    if (!countInRange(sheet.rows))
        return QCoreApplication::translate("Geometry", "Rows must be between 1 and %1.").arg(maxCount);
    if (const Span w = across(sheet); !w.fits())
        return widthMessage(w);
    if (const Span h = down(sheet); !h.fits())
        return heightMessage(h);
    return std::nullopt;
}

QString mmText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    // Beyond 1e15 a double holds no hundredths to round, and × 100 could overflow. Adding 0
    // turns a rounded -0 into 0.
    const double rounded = std::abs(value) < 1e15 ? std::round(value * 100) / 100 + 0.0 : value;
    // Two fixed decimals guarantee a point in the text, which stops the loop from eating zeros of
    // the whole number: "210.00" becomes "210." and then "210", while "63.50" becomes "63.5".
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString localMMText(double value) { return mm(value); }

} // namespace Geometry
