// Drawing a label on a QPainter (the preview picture, printing): the painter maps the grid or the
// unit-size layout, so any device it paints on gets the same positions as our own PDF page.
#include "labelsink.h"

#include "labelgeometry.h"

#include <QPainter>
#include <QTextLayout>
#include <QVarLengthArray>

void PainterSink::fillRuns(QPointF origin, QSizeF unit, std::span<const QRect> runs, QSizeF grow)
{
    QVarLengthArray<QRectF, 64> grown;
    grown.reserve(qsizetype(runs.size()));
    for (const QRect &run : runs)
        grown.append(QRectF(run.x(), run.y(), run.width() + grow.width(), run.height() + grow.height()));
    painter.save();
    painter.translate(origin);
    painter.scale(unit.width(), unit.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(LabelRenderer::black());
    painter.drawRects(grown.data(), int(grown.size()));
    painter.restore();
}

void PainterSink::strokeRect(const QRectF &rect, double width)
{
    QPen pen(LabelRenderer::black(), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

void PainterSink::showLines(const QTextLayout &layout, int lines, QPointF origin, double scale, QPointF offset)
{
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setPen(LabelRenderer::black());
    for (int i = 0; i < lines; ++i)
        layout.lineAt(i).draw(&painter, offset);
    painter.restore();
}
