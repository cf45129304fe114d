// GTIN digits and check digits: reading a code as digits, recognising what spreadsheets do to
// long numbers, and adding or verifying the check digit of EAN-13, EAN-8, UPC-A and ITF-14.
#pragma once

#include "barcode/encoded.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

using Digits = std::vector<int>; // each 0-9, most significant first

namespace EAN {
// The digits of a code (trimmed of spaces and tabs); throws empty, excelShortened or notDigits.
Digits digits(const QString &code);
// What a spreadsheet probably did to a number: dropped the leading 0 of an EAN-13 or UPC-A
// code, or left the 13 digits of a complete EAN-13 where an ITF-14 code was meant.
enum class DroppedZero { leadingZero, completeEAN13 };
// Whether the code looks like it lost its leading 0, and how; none when it does not.
std::optional<DroppedZero> droppedZero(const QString &code, Symbology type);
// The hint shown for it.
QString hint(DroppedZero kind);
} // namespace EAN

namespace GTIN {
// GS1 check digit of a body of any length, weights 3, 1, 3, ... from the right; the one check
// digit of EAN-13, UPC-A, EAN-8 and ITF-14.
int checkDigit(std::span<const int> body);
// `length` digits: a code one digit short gets its check digit, a full one has it verified.
Digits complete(const QString &code, int length);
// The digits as one string, the text printed under the bars.
QString text(const Digits &digits);
} // namespace GTIN

namespace ExcelHints {
// The code is a number in the scientific notation spreadsheets turn long numbers into.
bool isScientific(const QString &code);
} // namespace ExcelHints
