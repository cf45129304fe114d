// Label text fitting and drawing.
//
// Device independence: the painter's coordinates are PDF points, but its device may be a
// 7200-dpi PDF writer or a bitmap of any resolution, and a font sized in points would be
// converted to pixels with that device's dpi. So text is laid out on the label fonts at a
// fixed pixel size (Fonts::unitSize), which means the same on every device, and drawn under a
// painter scaled by size ÷ unitSize: the glyphs land at exactly the positions the measures gave.
//
// Wrapped lines are spaced by the font's own line metrics (Fonts::lineMetrics): Qt 6.4 would
// space them by the font's clipping bounds, which are far taller than its typographic lines.
#include "labeltext.h"

#include "fonts.h"
#include "labelgeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace {

const QString ellipsis = QStringLiteral("…");

// The smallest size a font is asked for.
double fontSize(double size) { return std::max(size, 1.0); }

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isSpaceOrTab(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// The text with every line break (a CR LF pair counting as one) as the layout's line
// separator, so that wrapping starts a new line there.
QString withLineSeparators(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        result.append(isLineBreak(c) ? QChar(QChar::LineSeparator) : c);
    }
    return result;
}

// Bold text laid out at unit size, wrapped to `width` points at `size` points; `keep` decides
// from the line's index whether to lay out one more line.
template<typename Keep>
int layOutWrapped(QTextLayout &layout, double width, double size, Keep keep)
{
    const double scale = Fonts::unitSize / fontSize(size);
    QTextOption option = Fonts::option(size);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const Fonts::LineMetrics &metrics = Fonts::lineMetrics(true);
    int lines = 0;
    layout.beginLayout();
    while (keep(lines)) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width * scale);
        const double baseline = (metrics.ascent + lines * metrics.lineHeight()) * Fonts::unitSize;
        line.setPosition(QPointF(0, baseline - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The height that the whole text needs, wrapped to `width` points at `size` points.
double wrappedHeight(const QString &text, double width, double size)
{
    QTextLayout layout(withLineSeparators(text), Fonts::label(true));
    const int lines = layOutWrapped(layout, width, size, [](int) { return true; });
    return lines * Fonts::lineMetrics(true).lineHeight() * fontSize(size);
}

// The line cut at its end so that it and "…" fit `width` points, or none when not even "…"
// fits.
std::optional<QString> truncated(const QString &text, double width, double size, bool bold)
{
    if (LabelRenderer::lineWidth(ellipsis, size, bold) > width)
        return std::nullopt;
    QList<qsizetype> ends; // grapheme boundaries, from the shortest prefix
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary())
        ends.append(end);
    qsizetype low = 0, high = ends.size(); // prefixes of ends[0, low) graphemes fit
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (LabelRenderer::lineWidth(text.left(ends[mid - 1]) + ellipsis, size, bold) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return (low == 0 ? QString() : text.left(ends[low - 1])) + ellipsis;
}

// The line of width `width` at `size` points must be cut to fit `areaWidth`.
bool cutAt(double width, double areaWidth, double size)
{
    return width > areaWidth && areaWidth * size / width < LabelRenderer::minLineSize;
}

} // namespace

namespace LabelRenderer {

QString oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line)
        if (isLineBreak(c))
            c = u' ';
    qsizetype from = 0, to = line.size();
    while (from < to && isSpaceOrTab(line[from]))
        ++from;
    while (to > from && isSpaceOrTab(line[to - 1]))
        --to;
    return line.mid(from, to - from);
}

double lineWidth(const QString &text, double size, bool bold)
{
    const QFontMetricsF metrics(Fonts::label(bold));
    return metrics.horizontalAdvance(text, Fonts::option(size)) * fontSize(size) / Fonts::unitSize;
}

bool lineRoom(QSizeF area) { return area.width() > 1 && lineShare * area.height() >= minLineSize; }

bool lineCut(const QString &line, QSizeF area, bool bold)
{
    // Cut means wider than the area even at 5 pt; a bound narrower than that settles it.
    const std::optional<double> bound = Fonts::widthBound(line, bold);
    if (bound && *bound * minLineSize < area.width() * (1 - 1e-9))
        return false;
    const double size = lineShare * area.height();
    return cutAt(lineWidth(line, size, bold), area.width(), size);
}

std::optional<FittedLine> fitLine(const QString &text, QSizeF area, bool bold)
{
    const QString line = oneLine(text);
    if (line.isEmpty() || !lineRoom(area))
        return std::nullopt;
    double size = lineShare * area.height();
    const double width = lineWidth(line, size, bold);
    const bool truncate = cutAt(width, area.width(), size);
    if (truncate)
        size = minLineSize;
    else if (width > area.width())
        size = area.width() * size / width;
    FittedLine fitted{size, line, 0};
    if (truncate)
        fitted.text = truncated(line, area.width(), size, bold).value_or(line);
    fitted.width = lineWidth(fitted.text, size, bold);
    return fitted;
}

WrappedFit fitWrapped(const QString &text, double width, double height)
{
    if (text.trimmed().isEmpty())
        return {0, false};
    if (width <= 4 || height < 5)
        return {0, true};
    double size = std::max(std::min(height / 3.4, 14.0), 5.0);
    const double allowed = height + 0.01;
    for (;;) {
        if (wrappedHeight(text, width, size) <= allowed)
            return {size, false};
        if (size <= 5)
            return {5, true};
        size = std::max(size - 0.5, 5.0);
    }
}

void drawLine(QPainter &painter, const QString &text, const QRectF &area, bool bold)
{
    const std::optional<FittedLine> line = fitLine(text, area.size(), bold);
    if (!line)
        return;
    QTextLayout layout(line->text, Fonts::label(bold));
    layout.setTextOption(Fonts::option(line->size));
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(1e9);
    layout.endLayout();

    const double baselineUp = (area.height() - line->size) * 0.5 + 0.22 * line->size;
    painter.save();
    painter.translate(area.left() + (area.width() - line->width) * 0.5, area.bottom() - baselineUp);
    painter.scale(line->size / Fonts::unitSize, line->size / Fonts::unitSize);
    painter.setPen(black());
    textLine.draw(&painter, QPointF(0, -textLine.ascent()));
    painter.restore();
}

void drawWrapped(QPainter &painter, const QString &text, const QRectF &area)
{
    if (text.isEmpty() || area.width() <= 4 || area.height() <= 4)
        return;
    const WrappedFit fit = fitWrapped(text, area.width(), area.height());
    if (fit.size <= 0)
        return;
    const double lineHeight = Fonts::lineMetrics(true).lineHeight() * fit.size;
    const double allowed = area.height() + 0.01;
    QTextLayout layout(withLineSeparators(text), Fonts::label(true));
    const int lines = layOutWrapped(layout, area.width(), fit.size,
                                    [&](int index) { return (index + 1) * lineHeight <= allowed; });

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(fit.size / Fonts::unitSize, fit.size / Fonts::unitSize);
    painter.setPen(black());
    for (int i = 0; i < lines; ++i)
        layout.lineAt(i).draw(&painter, QPointF());
    painter.restore();
}

} // namespace LabelRenderer
