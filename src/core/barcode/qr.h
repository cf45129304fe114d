// QR code module matrices at error-correction level M, framed with a 4-module quiet zone.
#pragma once

#include "barcode/encoded.h"

namespace QR {
// The UTF-8 bytes of the text, trimmed of invisible characters only; throws empty, or tooLong beyond 2000 bytes.
ModuleMatrix matrix(const QString &text);
// Modules in rows of any length, row 0 at the top, true = dark.
using ModulePicture = std::vector<std::vector<bool>>;
// Trims a module picture to its dark modules' bounding box and frames it as a square with a
// 4-module light margin; throws tooLong when nothing is dark.
ModuleMatrix withQuietZone(const ModulePicture &picture);
} // namespace QR
