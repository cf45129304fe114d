// The number of a quantity cell.
#pragma once

#include <QString>

#include <optional>

namespace Rows {

// A cell's number as a whole number, and whether a fraction was rounded away to make it one.
struct CellNumber {
    qint64 value = 0;
    bool rounded = false;
};

// A whole number read from a quantity cell as spreadsheets write it ("1,000", "2,5", "3 pcs",
// "1e3", "１２"): groups of three digits with one grouping mark (".", ",", "'", "’", a space or a
// no-break space) are a whole number whatever the separator, as is a comma group with a point
// decimal; a decimal is capped at 1 000 000 and rounded, halves away from zero; digits of any
// script count as their value; none when the cell holds no such number.
std::optional<CellNumber> cellNumber(QStringView text, bool decimalComma);

// The value alone.
std::optional<qint64> number(QStringView text, bool decimalComma);

} // namespace Rows
