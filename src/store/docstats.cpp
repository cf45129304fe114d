// Counting what the checks found, the way the preview summary reports it.
#include "docstats.h"

#include "pdf.h"
#include "sheet/layout.h"

// Sums the rows first and calls place() once at the end, because labels and pages follow from the
// finished requested total.
DocStats DocStats::make(const QList<LabelRow> &rows, const QHash<QUuid, RowCheck> &checks,
                        int perPage, int start)
{
    DocStats stats;
    for (const LabelRow &row : rows) {
        const auto check = checks.constFind(row.id);
        stats.count(row, check == checks.cend() ? nullptr : &*check, 1);
    }
    stats.place(perPage, start);
    return stats;
}

// Taking a row out needs the same quantity and check it was counted with, or the totals drift.
void DocStats::count(const LabelRow &row, const RowCheck *check, int sign)
{
    if (check && check->error) {
        badRows += sign;
        return;
    }
    // A negative quantity counts as 0, and the product is formed in 64 bits.
    requested += sign * qint64(std::max(row.quantity, 0));
    if (!check)
        return;
    if (check->tooSmall)
        tooSmallRows += sign;
    // A row with both notes still counts once.
    if (check->notes.contains(Checks::Note::textCut) || check->notes.contains(Checks::Note::textHidden))
        cutRows += sign;
    if (check->notes.contains(Checks::Note::digitsHidden))
        digitsHiddenRows += sign;
}

void DocStats::place(int perPage, int start)
{
    // Capped while still 64 bits wide, so a huge total is not truncated by the cast.
    labels = static_cast<int>(std::min<qint64>(requested, LabelRenderer::maxLabels));
    pages = Layout::pageCount(labels, perPage, start);
}
