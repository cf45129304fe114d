// Reads back the pictures a ZPL label printer would print: the ~DG graphics that CUPS's
// rastertolabel driver sends, with ZPL's run-length compression of the hexadecimal data.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace TestSupport {

// Every ~DG graphic in the printer stream, in order, as a black-on-white picture of one bit a
// dot; a graphic whose data cannot be read stops the list there.
QList<QImage> zplGraphics(const QByteArray &zpl);

} // namespace TestSupport
