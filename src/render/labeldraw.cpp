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

using Runs = QVarLengthArray<QRectF, 64>;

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

// Fills the runs, given in units of the symbol's grid: the painter maps one unit across to one
// module and the grid's origin to the symbol's corner. The document then holds small whole
// numbers per run instead of long fractions, which makes it several times smaller and faster.
void fill(QPainter &painter, const QPointF &origin, QSizeF unit, const Runs &runs)
{
    painter.save();
    painter.translate(origin);
    painter.scale(unit.width(), unit.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(LabelRenderer::black());
    painter.drawRects(runs.constData(), int(runs.size()));
    painter.restore();
}

void drawMatrix(QPainter &painter, const ModuleMatrix &matrix, const LabelGeometry &g)
{
    if (g.module <= 0)
        return;
    const double overlap = squareOverlap / g.module;
    Runs runs;
    for (size_t m = 0; m < matrix.size(); ++m) {
        darkRuns(matrix[m], [&](qsizetype a, qsizetype b) {
            runs.append(QRectF(double(a), double(m), double(b - a) + overlap, 1 + overlap));
        });
    }
    fill(painter, g.codeRect.topLeft(), QSizeF(g.module, g.module), runs);
}

void drawBars(QPainter &painter, const LinearCode &code, const LabelGeometry &g)
{
    if (g.codeRect.height() <= 0 || g.module <= 0)
        return;
    Runs runs;
    darkRuns(code.modules, [&](qsizetype a, qsizetype b) {
        runs.append(QRectF(double(a), 0, double(b - a), 1));
    });
    fill(painter, g.codeRect.topLeft(), QSizeF(g.module, g.codeRect.height()), runs);
}

} // namespace

namespace LabelRenderer {

void drawLabel(QPainter &painter, const QRectF &rect, const Encoded &encoded, const QString &text,
               bool showText)
{
    const LabelGeometry g = geometry(encoded, rect, hasText(text, showText));
    painter.save();
    if (encoded.isLinear()) {
        drawBars(painter, encoded.linear(), g);
        if (g.digitsRect)
            drawLine(painter, encoded.linear().text, *g.digitsRect, false);
        if (g.textRect)
            drawLine(painter, text, *g.textRect, true);
    } else {
        drawMatrix(painter, encoded.matrix(), g);
        if (g.textRect) {
            if (g.textBeside)
                drawWrapped(painter, text, *g.textRect);
            else
                drawLine(painter, text, *g.textRect, true);
        }
    }
    painter.restore();
}

void drawBorder(QPainter &painter, const QRectF &rect)
{
    QPen pen(black(), borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = borderWidth / 2;
    painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

} // namespace LabelRenderer
