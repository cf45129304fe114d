// Page layout. Copies run through all pages as one index: copy i lands on page i ÷ perPage,
// slot i mod perPage. The PDF, the one-page preview and the statistics must agree on this.
#include "sheet/layout.h"

#include <algorithm>

namespace {

// The 1-based start position read leniently: below 1 is the first label, past the sheet the
// last label of the first sheet.
qint64 firstPosition(int start, int perPage) { return std::clamp(start, 1, perPage); }

} // namespace

namespace Layout {

int pageCount(int labels, int perPage, int start)
{
    if (labels <= 0 || perPage <= 0)
        return 1;
    const qint64 used = firstPosition(start, perPage) - 1 + labels;
    return int((used + perPage - 1) / perPage);
}

QList<Placement> place(const QList<LabelRow> &rows, int perPage, int start, int limit)
{
    QList<Placement> result;
    if (perPage <= 0 || rows.isEmpty())
        return result;
    qint64 index = firstPosition(start, perPage) - 1;
    qint64 remaining = std::max(limit, 0);
    for (const LabelRow &row : rows) {
        if (remaining <= 0)
            break;
        const qint64 copies = std::min<qint64>(std::max(row.quantity, 0), remaining);
        for (qint64 end = index + copies; index < end; ++index)
            result.append(Placement{int(index / perPage), int(index % perPage), row});
        remaining -= copies;
    }
    return result;
}

} // namespace Layout
