// How one label is divided: where the bars or the QR squares go, the width of one module, the
// band for the digits under the bars and the area for the row's text. Drawing and the row
// checks both use it, so what the checks report is what will be printed.
#pragma once

#include "barcode/encoded.h"

#include <QColor>
#include <QRectF>

#include <optional>

struct LabelGeometry {
    double module = 0; // narrowest bar, or the side of one QR square
    QRectF codeRect;
    std::optional<QRectF> digitsRect; // linear codes only
    std::optional<QRectF> textRect;   // only when a text line is shown
    bool textBeside = false;          // wrapped beside a QR symbol, not one line under the code
    bool operator==(const LabelGeometry &) const = default;
};

namespace LabelRenderer {

// The division of the label rectangle `rect`, in its own units (points when drawing).
LabelGeometry geometry(const Encoded &encoded, const QRectF &rect, bool hasText);

// Whether a label shows its row's text: the option is on and the text is more than white
// space and line breaks.
bool hasText(const QString &text, bool showText);

// The one colour of bars, squares, text and borders.
const QColor &black();

} // namespace LabelRenderer
