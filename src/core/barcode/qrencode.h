// The QR symbol of a byte string, without the limits put on what people type.
#pragma once

#include "barcode/encoded.h"

#include <QByteArray>

namespace QR {
// The light margin around every symbol, in modules (ISO/IEC 18004 section 6.3.8).
inline constexpr int quietZone = 4;

// Byte mode, level M exactly (never raised), the smallest version that holds the bytes and the
// mask the penalty rules choose, framed by the 4-module quiet zone; throws tooLong beyond the
// 2331 bytes of version 40.
ModuleMatrix encodeBytes(const QByteArray &bytes);
} // namespace QR
