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
// The hint for a code whose leading 0 a spreadsheet probably dropped, or none.
std::optional<QString> droppedZero(const QString &code, Symbology type);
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
