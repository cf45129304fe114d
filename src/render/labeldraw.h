// Drawing one label: the same code for the PDF document and the preview picture, so that the
// preview shows exactly what will print.
#pragma once

#include "barcode/encoded.h"
#include "labelgeometry.h"
#include "labelsink.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace LabelRenderer {

// Draws the symbol and, when showText is on and the text is not blank, the row's text into the
// label rectangle (points, y downward). Dark modules are merged into runs; light ones are never
// painted. On a printer's dot grid the symbol is made of whole dots.
void drawLabel(LabelSink &sink, const QRectF &rect, const Encoded &encoded, const QString &text,
               bool showText, const DotGrid &grid = {});
// The same on a painter, whose state is left as found.
void drawLabel(QPainter &painter, const QRectF &rect, const Encoded &encoded, const QString &text,
               bool showText, const DotGrid &grid = {});

// Strokes the border of a label position that receives a label: 0.4 pt, inside the rectangle.
void drawBorder(LabelSink &sink, const QRectF &rect);

} // namespace LabelRenderer
