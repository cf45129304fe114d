// ITF-14: the Interleaved 2 of 5 symbol that carries a 14-digit GTIN on outer cartons.
#pragma once

#include "barcode/encoded.h"

namespace GTIN {
// 135 modules, no bearer bars; throws as GTIN::complete with length 14.
LinearCode encodeITF14(const QString &code);
} // namespace GTIN
