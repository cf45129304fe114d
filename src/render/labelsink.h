// Where one label is drawn: the label drawing decides every position and size, and a sink only
// emits them, on a QPainter (the preview picture, printing) or into a PDF page of our own.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <span>

class QPainter;
class QTextLayout;

class LabelSink {
public:
    virtual ~LabelSink() = default;

    // Fills rectangles given on a grid: one unit across is unit.width() points, one unit down
    // unit.height() points, and the grid's origin lies at `origin`. Each rectangle is grow.width()
    // units wider and grow.height() units higher than its cells (less where negative), so that
    // neighbours overlap or runs stay inside their cells.
    virtual void fillRuns(QPointF origin, QSizeF unit, std::span<const QRect> runs, QSizeF grow) = 0;

    // Strokes the outline of the rectangle with a pen `width` points wide, mitred at the corners.
    virtual void strokeRect(const QRectF &rect, double width) = 0;

    // Shows the first `lines` lines of a layout made at unit size: a point p of the layout lands
    // at origin + scale · (p + offset).
    virtual void showLines(const QTextLayout &layout, int lines, QPointF origin, double scale,
                           QPointF offset) = 0;
};

class PainterSink final : public LabelSink {
public:
    explicit PainterSink(QPainter &painter) : painter(painter) {}
    void fillRuns(QPointF origin, QSizeF unit, std::span<const QRect> runs, QSizeF grow) override;
    void strokeRect(const QRectF &rect, double width) override;
    void showLines(const QTextLayout &layout, int lines, QPointF origin, double scale, QPointF offset) override;

private:
    QPainter &painter;
};
