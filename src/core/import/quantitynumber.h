// The number of a quantity cell.
#pragma once

#include <QString>

#include <optional>

namespace Rows {

// A whole number read from a quantity cell as spreadsheets write it ("1,000", "2,5", "3 pcs"):
// groups of three digits with one grouping mark (".", ",", "'", "’", a space or a no-break space)
// are a whole number whatever the separator; a decimal is capped at 1 000 000 and rounded,
// halves away from zero; none when the cell holds no such number.
std::optional<qint64> number(QStringView text, bool decimalComma);

} // namespace Rows
