// Code 128 with a simple code-set rule: all-digit codes of four or more digits in code set C,
// everything else in code set B. No code set A, shifts or FNC characters.
#pragma once

#include "barcode/encoded.h"

namespace Code128 {
// Start, data, checksum and stop values; throws empty, tooLong or unsupportedCharacter.
std::vector<int> values(const QString &code);
// Only invisible characters are trimmed: leading and trailing spaces are encoded.
LinearCode encode(const QString &code);
} // namespace Code128
