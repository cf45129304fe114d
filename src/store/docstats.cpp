// Counting what the checks found, the way the preview summary reports it.
#include "docstats.h"

#include "pdf.h"
#include "sheet/layout.h"

DocStats DocStats::make(const QList<LabelRow> &rows, const QHash<QUuid, RowCheck> &checks,
                        int perPage, int start)
{
    DocStats stats;
    qint64 requested = 0;
    for (const LabelRow &row : rows) {
        const auto check = checks.constFind(row.id);
        if (check == checks.cend()) {
            requested += std::max(row.quantity, 0);
            continue;
        }
        if (check->error) {
            ++stats.badRows;
            continue;
        }
        requested += std::max(row.quantity, 0);
        if (check->tooSmall)
            ++stats.tooSmallRows;
        if (check->notes.contains(Checks::Note::textCut) || check->notes.contains(Checks::Note::textHidden))
            ++stats.cutRows;
        if (check->notes.contains(Checks::Note::digitsHidden))
            ++stats.digitsHiddenRows;
    }
    stats.requested = requested;
    stats.labels = static_cast<int>(std::min<qint64>(requested, LabelRenderer::maxLabels));
    stats.pages = Layout::pageCount(stats.labels, perPage, start);
    return stats;
}
