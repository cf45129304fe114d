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

// A printer's dots. A printer prints whole dots only: a module of 2.4 dots comes out as 2 or 3
// dots depending on where it falls, and the ratios a scanner measures are gone. On a grid, every
// module is a whole number of dots and the symbol starts on a dot.
struct DotGrid {
    double dot = 0;  // one dot in the label rectangle's units; 0: no grid, exact sizes
    QPointF origin;  // a corner of the page, where the printer's dots begin, in the same units
    // Taken off each side of every dark run. A rasteriser fills each pixel that a shape touches
    // or half covers, so a run whose edges lie on dot edges comes out a dot wider; a quarter dot
    // inside them gives it exactly its own dots. Only for what another program rasterises.
    double trim = 0;

    // The grid of a printer of `dpi` dots per inch, for rectangles in points; none when unset.
    static DotGrid ofPrinter(std::optional<int> dpi, QPointF origin = {});
    // The same grid with the trim for output that a printer's rasteriser will fill.
    DotGrid trimmed() const { return {dot, origin, dot / 4}; }
    explicit operator bool() const { return dot > 0; }
    // The nearest dot edge to the coordinate `v`, across (x) or down (y).
    double snapX(double v) const;
    double snapY(double v) const;
    // A length as whole dots, counted exactly where it was made of them.
    long dots(double length) const;
};

namespace LabelRenderer {

// The division of the label rectangle `rect`, in its own units (points when drawing). On a dot
// grid, the module is rounded down to whole dots (one at least) and the symbol, centred where it
// would be, starts on a dot; the digits and the text keep their places.
LabelGeometry geometry(const Encoded &encoded, const QRectF &rect, bool hasText, const DotGrid &grid = {});

// The narrowest label of this height (in the same units) whose linear symbol has modules of
// `module` at least.
double labelWidthFor(const LinearCode &code, double module, double height);

// Whether a label shows its row's text: the option is on and the text is more than white
// space and line breaks.
bool hasText(const QString &text, bool showText);

// The one colour of bars, squares, text and borders.
const QColor &black();

} // namespace LabelRenderer
