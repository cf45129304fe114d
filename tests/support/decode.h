// Draws encoded symbols into images and reads barcodes back with zxing-cpp, a reader nobody
// here wrote: the oracle for the encoders and for rasterised PDF pages.
#pragma once

#include "barcode/encoded.h"

#include <QImage>
#include <QList>
#include <QPolygon>

namespace TestSupport {

struct Decoded {
    QString format;    // zxing-cpp's name of the format, as formatName gives it
    QString text;      // the payload read as UTF-8 where the symbol does not say otherwise
    QByteArray bytes;  // the payload bytes
    QString ecLevel;   // the error-correction level of a matrix symbol ("M"), else empty
    QPolygon position; // corners in pixels: top left, top right, bottom right, bottom left
};

// zxing-cpp's name of the format a type is read as: "Code128", "EAN-13", "UPC-A", "QRCode",
// "EAN-8", "Code39", "ITF".
QString formatName(Symbology type);

// The symbol black on white, pixelsPerModule pixels a module, framed by its quiet zone: 10
// modules each side of bars (height barHeight modules); a matrix carries its own.
QImage image(const Encoded &symbol, int pixelsPerModule, int barHeight = 30);

// Every barcode of the given types (all seven when empty) that zxing-cpp finds in the image.
// Without downscaling it reads the image at its own resolution only: its 1.4 reader aborts when
// it finds a linear symbol again in a smaller copy of an image over 500 pixels.
QList<Decoded> decodeAll(const QImage &image, const QList<Symbology> &types = {}, bool downscale = true);

} // namespace TestSupport
