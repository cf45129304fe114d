// QR code module matrices at error-correction level M, framed with the quiet zone.
#pragma once

#include "barcode/encoded.h"

namespace QR {
// The UTF-8 bytes of the text, trimmed of invisible characters only; throws empty, or tooLong beyond 2000 bytes.
ModuleMatrix matrix(const QString &text);
} // namespace QR
