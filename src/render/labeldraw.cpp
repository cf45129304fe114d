// One label: runs of dark modules as filled rectangles, the digits and the row's text through
// the label text rules. Light modules are never painted.
#include "labeldraw.h"

#include "labelgeometry.h"
#include "labeltext.h"

#include <QVarLengthArray>

namespace {

// Neighbouring QR squares overlap by this much, so that no hairline gaps show between them.
constexpr double squareOverlap = 0.01;
constexpr double borderWidth = 0.4;

// Runs are given in units of the symbol's grid: one unit across is one module and the grid's
// origin is the symbol's corner. The document then holds small whole numbers per run instead of
// long fractions, which makes it several times smaller and faster.
using Runs = QVarLengthArray<QRect, 64>;

// Each maximal run of dark modules as [first, end) module indices.
template <class Modules, class OnRun>
void darkRuns(const Modules &modules, OnRun onRun)
{
    const qsizetype count = qsizetype(modules.size());
    qsizetype a = 0;
    while (a < count) {
        if (!modules[a]) {
            ++a;
            continue;
        }
        qsizetype b = a + 1;
        while (b < count && modules[b])
            ++b;
        onRun(a, b);
        a = b;
    }
}

// On a grid, runs keep inside their dots by the grid's trim; off it, QR squares overlap.
void drawMatrix(LabelSink &sink, const ModuleMatrix &matrix, const LabelGeometry &g, const DotGrid &grid)
{
    if (g.module <= 0)
        return;
    const double grow = (grid ? -2 * grid.trim : squareOverlap) / g.module;
    const double inside = grid ? grid.trim : 0;
    Runs runs;
    for (size_t m = 0; m < matrix.size(); ++m) {
        darkRuns(matrix[m], [&](qsizetype a, qsizetype b) {
            runs.append(QRect(int(a), int(m), int(b - a), 1));
        });
    }
    sink.fillRuns(g.codeRect.topLeft() + QPointF(inside, inside), QSizeF(g.module, g.module), runs,
                  QSizeF(grow, grow));
}

void drawBars(LabelSink &sink, const LinearCode &code, const LabelGeometry &g, const DotGrid &grid)
{
    if (g.codeRect.height() <= 0 || g.module <= 0)
        return;
    Runs runs;
    darkRuns(code.modules, [&](qsizetype a, qsizetype b) {
        runs.append(QRect(int(a), 0, int(b - a), 1));
    });
    const double inside = grid ? grid.trim : 0;
    sink.fillRuns(g.codeRect.topLeft() + QPointF(inside, 0), QSizeF(g.module, g.codeRect.height()), runs,
                  QSizeF(-2 * inside / g.module, 0));
}

} // namespace

namespace LabelRenderer {

void drawLabel(LabelSink &sink, const QRectF &rect, const Encoded &encoded, const QString &text,
               bool showText, const DotGrid &grid)
{
    const LabelGeometry g = geometry(encoded, rect, hasText(text, showText), grid);
    if (encoded.isLinear()) {
        drawBars(sink, encoded.linear(), g, grid);
        if (g.digitsRect)
            drawLine(sink, encoded.linear().text, *g.digitsRect, false);
        if (g.textRect)
            drawLine(sink, text, *g.textRect, true);
    } else {
        drawMatrix(sink, encoded.matrix(), g, grid);
        if (g.textRect) {
            if (g.textBeside)
                drawWrapped(sink, text, *g.textRect);
            else
                drawLine(sink, text, *g.textRect, true);
        }
    }
}

void drawLabel(QPainter &painter, const QRectF &rect, const Encoded &encoded, const QString &text,
               bool showText, const DotGrid &grid)
{
    PainterSink sink(painter);
    painter.save();
    drawLabel(sink, rect, encoded, text, showText, grid);
    painter.restore();
}

void drawBorder(LabelSink &sink, const QRectF &rect)
{
    const double inset = borderWidth / 2;
    sink.strokeRect(rect.adjusted(inset, inset, -inset, -inset), borderWidth);
}

} // namespace LabelRenderer
