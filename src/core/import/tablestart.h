// Where a list's table starts: Excel's "sep=" line read for its separator, a title of a line or
// two above the table (alone on its line, or in the first cell of a row of empty cells as
// spreadsheets save it) and the empty rows between skipped, and the separator counted on the
// table's first line.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Csv {

// A line above the table, a title or an empty row, read with the separator it was judged by: it
// ends at `end`, and starts where the line before it ended (empty lines between included).
struct LineAbove {
    qsizetype end = 0;
    std::optional<QChar> separator;
};

// Where the table starts and the separator it uses. The text before `start` holds the lines
// above it, after the "sep=" line that ends at `separatorLineEnd` (0 for none).
struct TableStart {
    qsizetype start = 0;
    std::optional<QChar> separator;
    qsizetype separatorLineEnd = 0;
    QList<LineAbove> above = {};
};

// The table's start in a text that may go on: none while a line it depends on may not be
// complete yet, that is while a scan reached the text's end. `complete` says the text is all.
std::optional<TableStart> tableStartIn(QStringView text, bool complete);

} // namespace Csv

namespace Rows {

// Tab, ";" or ",": the one most frequent outside quotes on the first line with content (ties
// in that order); none when that line has none of them.
std::optional<QChar> separator(QStringView text);

// Where the table starts after a title and the empty rows under it. 0 when the text has no
// such title.
qsizetype tableStart(QStringView text);

} // namespace Rows
