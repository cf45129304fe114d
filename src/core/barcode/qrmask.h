// The mask of a QR symbol, chosen exactly as qrcodegen chooses it but on packed rows: the
// library's own choice scores eight masked copies module by module and costs ten times the rest
// of encoding.
#pragma once

#include "barcode/encoded.h"

#include <qrcodegen.hpp>

namespace QR {
// The modules of a level-M symbol (made with any fixed mask) under the mask that has the lowest
// penalty of ISO/IEC 18004 section 7.8.3, the first such mask on a tie; row 0 at the top,
// framed by `margin` light modules on every side.
ModuleMatrix withBestMask(const qrcodegen::QrCode &symbol, int margin);
} // namespace QR
