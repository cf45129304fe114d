// A second reader nobody here wrote: zbar, whose scan-line decoder is stricter about bar widths
// than zxing-cpp.
#pragma once

#include "doc/model.h"

#include <QImage>
#include <QStringList>

namespace TestSupport {

// The texts of every barcode of the type that zbar finds in the image.
QStringList zbarTexts(const QImage &image, Symbology type);

} // namespace TestSupport
