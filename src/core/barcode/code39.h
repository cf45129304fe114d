// Code 39 without a check character, wide elements three modules wide.
#pragma once

#include "barcode/encoded.h"

namespace Code39 {
// Trims spaces and tabs, upper-cases; throws empty, tooLong or unsupportedCharacter.
LinearCode encode(const QString &code);
} // namespace Code39
