// Page layout: how many labels a sheet holds, which page and which label position each printed
// copy of a row takes, starting at the position the user chose on the first, partly used sheet.
// The PDF, the one-page preview, the statistics and the Sheet tab all ask here.
#pragma once

#include "doc/model.h"

#include <QList>

#include <functional>

// One printed copy of a row.
struct Placement {
    int page = 0; // from 0
    int slot = 0; // label position on the page, in the order of Geometry::frames
    LabelRow row;
    bool operator==(const Placement &) const = default;
};

namespace Layout {

// Labels per sheet: columns times rows, each held to 0 ... 100.
int perPage(const SheetSpec &sheet);

// The last start position a sheet offers: its last label; 1 on a sheet without labels.
int lastStart(int perPage);

// The 1-based start position read leniently: below 1 is the first label, past the sheet its
// last start position.
int clampedStart(int start, int perPage);

// Sheets needed for `labels` labels, `perPage` to a sheet, the first at 1-based position
// `start`; an empty document still has one page.
int pageCount(int labels, int perPage, int start);

// Every copy of every row, in list order, from 1-based position `start`; at most `limit` of
// them. Rows with a quantity of 0 or less take no position.
QList<Placement> place(const QList<LabelRow> &rows, int perPage, int start, int limit);

// Asked for each row with copies to place, in list order, whether it takes its positions;
// `onPages` tells whether any of its copies would land on the pages asked for.
using Takes = std::function<bool(const LabelRow &row, bool onPages)>;

// The placements of pages first ... end - 1 alone, the same as `place` gives those pages, without
// placing the pages after them. A row `takes` refuses takes no position.
QList<Placement> placePages(const QList<LabelRow> &rows, int perPage, int start, int limit, int first,
                            int end, const Takes &takes);

} // namespace Layout
