// Label geometry. A band of 7 % of the shorter side stays empty round every label, so that
// nothing is printed on the die-cut edge. Linear codes keep a quiet zone of 10 modules on each
// side; a QR matrix carries its own.
#include "labelgeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The module on the grid: the exact one rounded down to whole dots, one dot at least, so that a
// symbol too fine for the printer still prints (its check says it will not scan). The small
// allowance keeps a module of exactly n dots at n where the division errs below.
double onGrid(double module, const DotGrid &grid)
{
    if (!grid)
        return module;
    return std::max(1.0, std::floor(module / grid.dot + 1e-9)) * grid.dot;
}

LabelGeometry matrixGeometry(const ModuleMatrix &matrix, const QRectF &inner, double inset, bool hasText,
                            const DotGrid &grid)
{
    const double count = matrix.empty() ? 1 : double(matrix.size());
    LabelGeometry g;
    double side;
    if (!hasText) {
        side = std::min(inner.height(), inner.width());
        g.codeRect = QRectF(inner.center().x() - side / 2, inner.top(), side, side);
    } else if (inner.width() > 1.3 * inner.height()) {
        side = inner.height();
        g.codeRect = QRectF(inner.left(), inner.top(), side, side);
        const double x = inner.left() + side + inset;
        g.textRect = QRectF(x, inner.top(), inner.right() - x, inner.height());
        g.textBeside = true;
    } else {
        side = std::min(0.72 * inner.height(), inner.width());
        g.codeRect = QRectF(inner.center().x() - side / 2, inner.top(), side, side);
        g.textRect = QRectF(inner.left(), inner.top() + side, inner.width(), inner.height() - side);
    }
    g.module = side / count;
    if (grid) {
        g.module = onGrid(g.module, grid);
        const double gridSide = g.module * count;
        const QPointF centre = g.codeRect.center();
        g.codeRect = QRectF(grid.snapX(centre.x() - gridSide / 2), grid.snapY(centre.y() - gridSide / 2),
                            gridSide, gridSide);
    }
    return g;
}

LabelGeometry linearGeometry(const LinearCode &code, const QRectF &inner, bool hasText, const DotGrid &grid)
{
    const double modules = double(code.modules.size());
    const double textH = hasText ? 0.2 * inner.height() : 0;
    const double digitsH = 0.16 * inner.height();
    const double digitsTop = inner.bottom() - textH - digitsH;
    LabelGeometry g;
    g.module = inner.width() / (modules + 20);
    g.codeRect = QRectF(inner.left() + 10 * g.module, inner.top(), modules * g.module,
                        (digitsTop - inner.top()) - 0.12 * digitsH);
    if (grid) {
        g.module = onGrid(g.module, grid);
        const double width = modules * g.module;
        g.codeRect.setLeft(grid.snapX(inner.center().x() - width / 2));
        g.codeRect.setWidth(width);
    }
    g.digitsRect = QRectF(inner.left(), digitsTop, inner.width(), digitsH);
    if (hasText)
        g.textRect = QRectF(inner.left(), inner.bottom() - textH, inner.width(), textH);
    return g;
}

} // namespace

DotGrid DotGrid::ofPrinter(std::optional<int> dpi, QPointF origin)
{
    if (!dpi || *dpi <= 0)
        return {};
    return {72.0 / *dpi, origin};
}

double DotGrid::snapX(double v) const { return origin.x() + std::round((v - origin.x()) / dot) * dot; }

double DotGrid::snapY(double v) const { return origin.y() + std::round((v - origin.y()) / dot) * dot; }

long DotGrid::dots(double length) const { return std::lround(length / dot); }

namespace LabelRenderer {

LabelGeometry geometry(const Encoded &encoded, const QRectF &rect, bool hasText, const DotGrid &grid)
{
    const double inset = 0.07 * std::min(rect.width(), rect.height());
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    if (encoded.isLinear())
        return linearGeometry(encoded.linear(), inner, hasText, grid);
    return matrixGeometry(encoded.matrix(), inner, inset, hasText, grid);
}

double labelWidthFor(const LinearCode &code, double module, double height)
{
    // The inner width holds the modules and the quiet zones; the inset is 7 % of the shorter side
    // on each side.
    const double inner = (double(code.modules.size()) + 20) * module;
    const double wide = inner + 0.14 * height;
    return wide >= height ? wide : inner / 0.86;
}

bool hasText(const QString &text, bool showText) { return showText && !text.trimmed().isEmpty(); }

const QColor &black()
{
    static const QColor colour(0, 0, 0, 255);
    return colour;
}

} // namespace LabelRenderer
