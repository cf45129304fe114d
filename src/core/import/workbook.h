// Taking in a list kept in a spreadsheet workbook (.xlsx or .ods) without a CSV file between:
// one worksheet's cells, by their stored types, read into rows by the very rules a CSV list is
// read by (its title, its heading, its columns and quantities).
#pragma once

#include "import/rows.h"
#include "import/worksheet.h"

#include <QByteArray>

namespace Workbook {

struct Result {
    Rows::Import imported = {};
    // Why nothing was read; none when rows were.
    std::optional<QString> refusal = {};
    QString worksheet = {};
    QStringList worksheets = {};
};

struct Options {
    QString worksheet = {}; // empty: the first
    // The columns and first row chosen; a workbook's cells need no separator.
    Rows::Layout layout = {};
    // How many of the worksheet's rows with content are read, from its top; 0 for all of them.
    qint64 mostRows = 0;
};

// The rows of the workbook in `bytes` (a ZIP archive); none when the archive holds no workbook
// we read.
std::optional<Result> read(const QByteArray &bytes, const Options &options, const Rows::Enough &enough = {});

// Whether the bytes are a ZIP archive whose directory can be read at all.
bool opens(const QByteArray &bytes);

// The sentence that refuses a workbook for a problem.
QString sentence(Problem problem, const QString &worksheet, const QStringList &worksheets);

} // namespace Workbook
