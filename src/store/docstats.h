// Summary counts of the list, published with every check run.
#pragma once

#include "checks.h"
#include "doc/model.h"

#include <QHash>

struct DocStats {
    int labels = 0;    // requested, but at most one document's worth
    qint64 requested = 0; // quantities of all rows without an error
    int pages = 1;
    int badRows = 0;
    int tooSmallRows = 0;
    int cutRows = 0;
    int digitsHiddenRows = 0;

    bool operator==(const DocStats &) const = default;

    static DocStats make(const QList<LabelRow> &rows, const QHash<QUuid, RowCheck> &checks,
                         int perPage, int start);

    // One row's part in the counts, taken in (sign 1) or out (sign -1); a row without a check
    // yet counts only its quantity. An edit of a few rows changes the counts by their parts.
    void count(const LabelRow &row, const RowCheck *check, int sign);
    // Labels and pages from the requested quantity, on sheets of perPage starting at start.
    void place(int perPage, int start);
};
