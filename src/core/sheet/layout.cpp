// Page layout. Copies run through all pages as one index: copy i lands on page i ÷ perPage,
// slot i mod perPage. Every placement the program makes goes through placePages, so the PDF,
// the one-page preview and the statistics cannot disagree.
#include "sheet/layout.h"

#include "sheet/geometry.h"

#include <algorithm>
#include <limits>

namespace Layout {

int perPage(const SheetSpec &sheet)
{
    return std::clamp(sheet.columns, 0, Geometry::maxCount) * std::clamp(sheet.rows, 0, Geometry::maxCount);
}

int lastStart(int perPage) { return std::max(perPage, 1); }

int clampedStart(int start, int perPage) { return std::clamp(start, 1, lastStart(perPage)); }

int pageCount(int labels, int perPage, int start)
{
    if (labels <= 0 || perPage <= 0)
        return 1;
    const qint64 used = clampedStart(start, perPage) - 1 + qint64(labels);
    return int((used + perPage - 1) / perPage);
}

QList<Placement> place(const QList<LabelRow> &rows, int perPage, int start, int limit)
{
    return placePages(rows, perPage, start, limit, 0, std::numeric_limits<int>::max(), {});
}

QList<Placement> placePages(const QList<LabelRow> &rows, int perPage, int start, int limit, int first,
                            int end, const Takes &takes)
{
    QList<Placement> result;
    if (perPage <= 0 || first >= end)
        return result;
    const qint64 from = qint64(std::max(first, 0)) * perPage;
    const qint64 to = qint64(end) * perPage;
    qint64 index = clampedStart(start, perPage) - 1;
    qint64 remaining = std::max(limit, 0);
    for (const LabelRow &row : rows) {
        if (remaining <= 0 || index >= to)
            break;
        const qint64 copies = std::min<qint64>(std::max(row.quantity, 0), remaining);
        if (copies == 0)
            continue;
        const qint64 next = index + copies;
        const qint64 shownFrom = std::max(index, from), shownTo = std::min(next, to);
        if (takes && !takes(row, shownFrom < shownTo))
            continue;
        for (qint64 i = shownFrom; i < shownTo; ++i)
            result.append(Placement{int(i / perPage), int(i % perPage), row});
        index = next;
        remaining -= copies;
    }
    return result;
}

} // namespace Layout
