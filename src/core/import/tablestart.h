// Where a list's table starts: the separator counted on the first line with content, and a title
// of a line or two above the table skipped.
#pragma once

#include <QString>

#include <optional>

namespace Csv {

// Where the table starts and the separator it uses.
struct TableStart {
    qsizetype start = 0;
    std::optional<QChar> separator;
};

// The table's start in a text that may go on: none while a line it depends on may not be
// complete yet, that is while a scan reached the text's end. `complete` says the text is all.
std::optional<TableStart> tableStartIn(QStringView text, bool complete);

} // namespace Csv

namespace Rows {

// Tab, ";" or ",": the one most frequent outside quotes on the first line with content (ties
// in that order); none when that line has none of them.
std::optional<QChar> separator(QStringView text);

// Where the table starts after a title: the first lines with content have no separator but the
// lines after them agree on one. 0 when the text has no such title.
qsizetype tableStart(QStringView text);

} // namespace Rows
