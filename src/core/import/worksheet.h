// What the reader of a workbook format gives: the cells of one worksheet row by row, each cell
// the text a list reads from it.
#pragma once

#include "import/workbookpart.h"

#include <QStringList>

#include <functional>

namespace Workbook {

// The most columns read of a row; the list's columns are among the first few.
inline constexpr qsizetype mostColumns = 64;
// The most rows a worksheet can have in the spreadsheet programs of today.
inline constexpr qint64 mostRows = qint64(1) << 20;

// A row with content, numbered from 1 as the sheet numbers it, its cells from the first column
// on (empty ones included, none after the last with content). Answers false to stop the reading.
using OnRow = std::function<bool(qint64 number, const QStringList &cells)>;

struct Read {
    std::optional<Problem> problem;
    QString worksheet;      // the one read
    QStringList worksheets; // all of them, in the workbook's order
};

} // namespace Workbook
