// Sheet geometry and validation. The messages are tested in a fixed order so that the user is
// told the most basic cause: unreadable numbers, then ranges, counts, the labels alone, the
// gaps, and last the margin.
#include "sheet/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// What a length may be: a page side, a label side, or a margin or gap.
enum class Range { page, label, spacing };

struct Length {
    double SheetSpec::*field;
    const char *name;
    Range range;
};

// The eight lengths in the order every message test walks them.
constexpr std::array<Length, 8> lengths = {{
    {&SheetSpec::pageWidth, "page width", Range::page},
    {&SheetSpec::pageHeight, "page height", Range::page},
    {&SheetSpec::labelWidth, "label width", Range::label},
    {&SheetSpec::labelHeight, "label height", Range::label},
    {&SheetSpec::top, "top margin", Range::spacing},
    {&SheetSpec::left, "left margin", Range::spacing},
    {&SheetSpec::gapX, "gap across", Range::spacing},
    {&SheetSpec::gapY, "gap down", Range::spacing},
}};

bool inRange(Range range, double value)
{
    switch (range) {
    case Range::page:
        return value >= 10 && value <= Geometry::maxLength;
    case Range::label:
        return value > 0 && value <= Geometry::maxLength;
    case Range::spacing:
        return value >= 0 && value <= Geometry::maxLength;
    }
    return false;
}

QString rangeMessage(Range range, const QString &name)
{
    switch (range) {
    case Range::page:
        return QStringLiteral("The %1 must be between 10 and 2000 mm.").arg(name);
    case Range::label:
        return QStringLiteral("The %1 must be more than 0 and at most 2000 mm.").arg(name);
    case Range::spacing:
        return QStringLiteral("The %1 must be between 0 and 2000 mm.").arg(name);
    }
    return {};
}

bool countInRange(int count) { return count >= 1 && count <= Geometry::maxCount; }

// One direction of the sheet: the labels, gaps and margin that must fit into one page side.
struct Span {
    int count;
    double label, gap, margin, page;
    double labels() const { return count * label; }
    double span() const { return labels() + (count - 1) * gap; }
    double reach() const { return margin + span(); }
    double limit() const { return page + Geometry::fitTolerance; }
    bool fits() const { return reach() <= limit(); }
};

Span across(const SheetSpec &s) { return {s.columns, s.labelWidth, s.gapX, s.left, s.pageWidth}; }
Span down(const SheetSpec &s) { return {s.rows, s.labelHeight, s.gapY, s.top, s.pageHeight}; }

QString mm(double value) { return Geometry::mmText(value); }

QString widthMessage(const Span &w)
{
    const QString page = QStringLiteral("the page is %1 mm wide").arg(mm(w.page));
    if (w.labels() > w.limit())
        return QStringLiteral("%1 labels of %2 mm need %3 mm, but %4: the label width is too big for %1 columns.")
            .arg(QString::number(w.count), mm(w.label), mm(w.labels()), page);
    if (w.span() > w.limit())
        return QStringLiteral("With a gap across of %1 mm the labels need %2 mm, but %3: make the gap across smaller.")
            .arg(mm(w.gap), mm(w.span()), page);
    return QStringLiteral("With a left margin of %1 mm the labels reach %2 mm, but %3: make the left margin smaller.")
        .arg(mm(w.margin), mm(w.reach()), page);
}

QString heightMessage(const Span &h)
{
    const QString page = QStringLiteral("the page is %1 mm high").arg(mm(h.page));
    if (h.labels() > h.limit())
        return QStringLiteral("%1 labels of %2 mm need %3 mm, but %4: the label height is too big for %1 rows.")
            .arg(QString::number(h.count), mm(h.label), mm(h.labels()), page);
    if (h.span() > h.limit())
        return QStringLiteral("With a gap down of %1 mm the labels need %2 mm, but %3: make the gap down smaller.")
            .arg(mm(h.gap), mm(h.span()), page);
    return QStringLiteral("With a top margin of %1 mm the labels reach %2 mm, but %3: make the top margin smaller.")
        .arg(mm(h.margin), mm(h.reach()), page);
}

} // namespace

namespace Geometry {

QList<QRectF> frames(const SheetSpec &sheet)
{
    if (sheet.columns <= 0 || sheet.rows <= 0)
        return {};
    const int columns = std::min(sheet.columns, maxCount);
    const int rows = std::min(sheet.rows, maxCount);
    QList<QRectF> result;
    result.reserve(columns * rows);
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
        return std::isfinite(value) && inRange(l.range, value);
    });
}

bool fits(const SheetSpec &sheet)
{
    return isSane(sheet) && countInRange(sheet.columns) && countInRange(sheet.rows)
           && across(sheet).fits() && down(sheet).fits();
}

std::optional<QString> problem(const SheetSpec &sheet)
{
    for (const Length &l : lengths)
        if (!std::isfinite(sheet.*l.field))
            return QStringLiteral("The %1 is not a usable number. Type it again.").arg(QLatin1String(l.name));
    for (const Length &l : lengths)
        if (!inRange(l.range, sheet.*l.field))
            return rangeMessage(l.range, QLatin1String(l.name));
    if (!countInRange(sheet.columns))
        return QStringLiteral("Columns must be between 1 and %1.").arg(maxCount);
    if (!countInRange(sheet.rows))
        return QStringLiteral("Rows must be between 1 and %1.").arg(maxCount);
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
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace Geometry
