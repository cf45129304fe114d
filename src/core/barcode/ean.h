// EAN-13, UPC-A and EAN-8 symbols as bare modules (no add-ons, no UPC-E).
#pragma once

#include "barcode/encoded.h"
#include "barcode/gtin.h"

namespace EAN {
// The 95 modules of 13 digits.
std::vector<bool> modules(const Digits &digits);
// Throws as GTIN::complete with length 13.
LinearCode encode13(const QString &code);
// Throws as GTIN::complete with length 12; drawn as an EAN-13 whose first digit is 0.
LinearCode encodeUPCA(const QString &code);
} // namespace EAN

namespace GTIN {
// Throws as GTIN::complete with length 8.
LinearCode encodeEAN8(const QString &code);
} // namespace GTIN
