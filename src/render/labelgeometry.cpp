// Label geometry. A band of 7 % of the shorter side stays empty round every label, so that
// nothing is printed on the die-cut edge. Linear codes keep a quiet zone of 10 modules on each
// side; a QR matrix carries its own.
#include "labelgeometry.h"

#include <algorithm>

namespace {

LabelGeometry matrixGeometry(const ModuleMatrix &matrix, const QRectF &inner, double inset, bool hasText)
{
    // An empty matrix counts as one module, so the division that sets g.module stays finite.
    const double count = matrix.empty() ? 1 : double(matrix.size());
    LabelGeometry g;
    double side;
    if (!hasText) {
        side = std::min(inner.height(), inner.width());
        g.codeRect = QRectF(inner.center().x() - side / 2, inner.top(), side, side);
    } else if (inner.width() > 1.3 * inner.height()) {
        side = inner.height();
        g.codeRect = QRectF(inner.left(), inner.top(), side, side);
        // The gap between symbol and text equals the label's edge band: a 100 × 50 label has inset
        // 3.5 and side 43, so its text runs from x = 50 to 96.5.
        const double x = inner.left() + side + inset;
        g.textRect = QRectF(x, inner.top(), inner.right() - x, inner.height());
        g.textBeside = true;
    } else {
        // The cap leaves at least 28 % of the inner height for the text line; when the width is
        // the tighter limit, the text area takes all the height left over.
        side = std::min(0.72 * inner.height(), inner.width());
        g.codeRect = QRectF(inner.center().x() - side / 2, inner.top(), side, side);
        g.textRect = QRectF(inner.left(), inner.top() + side, inner.width(), inner.height() - side);
    }
    g.module = side / count;
    return g;
}

LabelGeometry linearGeometry(const LinearCode &code, const QRectF &inner, bool hasText)
{
    const double modules = double(code.modules.size());
    const double textH = hasText ? 0.2 * inner.height() : 0;
    const double digitsH = 0.16 * inner.height();
    const double digitsTop = inner.bottom() - textH - digitsH;
    LabelGeometry g;
    // The 20 extra modules are the two quiet zones: 95 modules across 230 pt give 2 pt each, with
    // bars starting 20 pt in.
    g.module = inner.width() / (modules + 20);
    // The bars stop short of the digits by 0.12 of the digit band. With text and an inner height
    // of 100, digits start at 64 and bars are 62.08 high.
    g.codeRect = QRectF(inner.left() + 10 * g.module, inner.top(), modules * g.module,
                        (digitsTop - inner.top()) - 0.12 * digitsH);
    g.digitsRect = QRectF(inner.left(), digitsTop, inner.width(), digitsH);
    if (hasText)
        g.textRect = QRectF(inner.left(), inner.bottom() - textH, inner.width(), textH);
    return g;
}

} // namespace

namespace LabelRenderer {

LabelGeometry geometry(const Encoded &encoded, const QRectF &rect, bool hasText)
{
    // Taken from the shorter side, the band is equally wide on all four edges.
    const double inset = 0.07 * std::min(rect.width(), rect.height());
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    if (encoded.isLinear())
        return linearGeometry(encoded.linear(), inner, hasText);
    return matrixGeometry(encoded.matrix(), inner, inset, hasText);
}

bool hasText(const QString &text, bool showText) { return showText && !text.trimmed().isEmpty(); }

const QColor &black()
{
    static const QColor colour(0, 0, 0, 255);
    return colour;
}

} // namespace LabelRenderer
