// Page layout: which page and which label position each printed copy of a row takes, starting
// at the position the user chose on the first, partly used sheet.
#pragma once

#include "doc/model.h"

#include <QList>

// One printed copy of a row.
struct Placement {
    int page = 0; // from 0
    int slot = 0; // label position on the page, in the order of Geometry::frames
    LabelRow row;
    bool operator==(const Placement &) const = default;
};

namespace Layout {

// Sheets needed for `labels` labels, `perPage` to a sheet, the first at 1-based position
// `start`; an empty document still has one page.
int pageCount(int labels, int perPage, int start);

// Every copy of every row, in list order, from 1-based position `start`; at most `limit` of
// them. Rows with a quantity of 0 or less take no position.
QList<Placement> place(const QList<LabelRow> &rows, int perPage, int start, int limit);

} // namespace Layout
