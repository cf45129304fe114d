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
};
