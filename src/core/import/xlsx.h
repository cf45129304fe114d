// Reading a worksheet of an Office Open XML workbook (.xlsx, as Excel and LibreOffice save it):
// its shared and inline strings, rich text runs, formulas by their cached values, numbers as
// plain digits and dates as their format shows them.
#pragma once

#include "import/worksheet.h"

#include <optional>

namespace Xlsx {

// The rows of the worksheet named (the first when the name is empty), or none when the
// container holds no such workbook.
std::optional<Workbook::Read> read(Workbook::Container &container, const QString &worksheet,
                                   const Workbook::OnRow &onRow);

} // namespace Xlsx
