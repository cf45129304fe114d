// Reading a worksheet of an OpenDocument spreadsheet (.ods, as LibreOffice saves it): text
// cells with their spans, spaces and line breaks, numbers as plain digits, dates, times and
// truth values as the sheet shows them, repeated and covered (merged) cells.
#pragma once

#include "import/worksheet.h"

#include <optional>

namespace Ods {

// The rows of the worksheet named (the first when the name is empty), or none when the
// container holds no OpenDocument spreadsheet.
std::optional<Workbook::Read> read(Workbook::Container &container, const QString &worksheet,
                                   const Workbook::OnRow &onRow);

} // namespace Ods
