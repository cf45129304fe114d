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

// The rows of the workbook in `bytes` (a ZIP archive), from the worksheet named, or the first
// when the name is empty; none when the archive holds no workbook we read.
std::optional<Result> read(const QByteArray &bytes, const QString &worksheet, const Rows::Enough &enough = {});

// Whether the bytes are a ZIP archive whose directory can be read at all.
bool opens(const QByteArray &bytes);

// The sentence that refuses a workbook for a problem.
QString sentence(Problem problem, const QString &worksheet, const QStringList &worksheets);

} // namespace Workbook
