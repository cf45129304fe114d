// Label text fitting and drawing.
//
// Device independence: drawing coordinates are PDF points, but a label sink may be our PDF page,
// a printer or a bitmap of any resolution, and a font sized in points would be converted to
// pixels with that device's dpi. So text is laid out on the label fonts at a fixed pixel size
// (Fonts::unitSize), which means the same on every device, and shown scaled by size ÷ unitSize:
// the glyphs land at exactly the positions the measures gave.
//
// Wrapped lines are spaced by the font's own line metrics (Fonts::lineMetrics): Qt 6.4 would
// space them by the font's clipping bounds, which are far taller than its typographic lines.
#include "labeltext.h"

#include "fonts.h"
#include "labelgeometry.h"
#include "labelsink.h"
#include "textwrap.h"

#include "barcode/boundedcache.h"

#include <QHashFunctions>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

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

// The size at which the whole text fits, `lines(size)` telling how many lines it takes at
// `size` points: the first of the sizes from one suited to the height down in half points to
// 5 pt. A smaller size never needs more lines, so once the largest size has been tried the first
// size that fits is found by halving, from a first guess and its neighbour. Tab stops are set in
// points, which could break that order, so text with a tab is tried size by size.
template<typename Lines>
LabelRenderer::WrappedFit fitSizes(double width, double height, bool tabs, Lines lines)
{
    if (width <= 4 || height < 5)
        return {0, true};
    const double largest = std::max(std::min(height / 3.4, 14.0), 5.0);
    const int smallest = int(std::ceil((largest - 5) / 0.5)); // the step that reaches 5 pt
    auto size = [&](int step) { return std::max(largest - 0.5 * step, 5.0); };
    const double allowed = height + 0.01;
    const double lineHeight = Fonts::lineMetrics(true).lineHeight();
    auto fitsIn = [&](int count, int step) { return count * lineHeight * fontSize(size(step)) <= allowed; };
    if (tabs) {
        for (int step = 0; step <= smallest; ++step)
            if (fitsIn(lines(size(step)), step))
                return {size(step), false};
        return {5, true};
    }
    const int atLargest = lines(largest);
    if (fitsIn(atLargest, 0))
        return {largest, false};
    // Steps before low do not fit; high fits, or is one past the smallest while none is known to.
    int low = 1, high = smallest + 1;
    auto tryStep = [&](int step) {
        if (fitsIn(lines(size(step)), step))
            high = step;
        else
            low = step + 1;
    };
    // Wrapped text needs about proportionally fewer lines at a smaller size: the guess is the
    // size at which that many lines would just fill the height.
    const double guess = std::sqrt(allowed * largest / (atLargest * lineHeight));
    const int first = std::clamp(int(std::ceil((largest - guess) / 0.5)), 1, smallest);
    tryStep(first);
    if (high == first && first - 1 >= low)
        tryStep(first - 1);
    else if (low == first + 1 && first + 1 <= smallest)
        tryStep(first + 1);
    while (low < high)
        tryStep((low + high) / 2);
    if (low > smallest)
        return {5, true};
    return {size(low), false};
}

// The fit of bold text (with its line breaks as line separators). A text the wrap measure
// covers is measured once for every size tried; any other is laid out anew for each, since a
// layout shapes its text again every time it is laid out.
LabelRenderer::WrappedFit fitText(const QString &text, double width, double height)
{
    if (const std::optional<WrapMeasure> measure = WrapMeasure::of(text, true)) {
        return fitSizes(width, height, false, [&](double size) {
            return int(measure->lineStarts(width * (Fonts::unitSize / fontSize(size))).size());
        });
    }
    QTextLayout layout(text, Fonts::label(true));
    return fitSizes(width, height, text.contains(u'\t'), [&](double size) {
        return layOutWrapped(layout, width, size, [](int) { return true; });
    });
}

// Fits of wrapped text by text and area (to a millionth of a point). A fit takes several
// layouts of text the wrap measure does not cover, and a label's text is fitted twice: by the
// row checks and by drawing. More entries than one document has labels, so a document's checks serve its drawing.
struct FitKey {
    QString text;
    qint64 width;
    qint64 height;
    bool operator==(const FitKey &) const = default;
};

struct FitKeyHash {
    size_t operator()(const FitKey &key) const { return qHashMulti(0, key.text, key.width, key.height); }
};

BoundedCache<FitKey, LabelRenderer::WrappedFit, FitKeyHash> &wrappedFits()
{
    static BoundedCache<FitKey, LabelRenderer::WrappedFit, FitKeyHash> fits(1 << 16);
    return fits;
}

// A layout that keeps its shaping after endLayout(): without it Qt lets the glyphs go and
// shapes the text again for every later layout or draw.
std::unique_ptr<QTextLayout> keptLayout(const QString &text, bool bold)
{
    auto layout = std::make_unique<QTextLayout>(text, Fonts::label(bold));
    layout->setCacheEnabled(true);
    return layout;
}

// One line laid out at unit size with the option for `size` points: shaped once, then measured
// and drawn from the same layout.
std::unique_ptr<QTextLayout> layOutLine(const QString &text, double size, bool bold)
{
    auto layout = keptLayout(text, bold);
    layout->setTextOption(Fonts::option(size));
    layout->beginLayout();
    layout->createLine().setLineWidth(1e9);
    layout->endLayout();
    return layout;
}

// The width in points of a laid-out line set at `size` points.
double widthAt(const QTextLayout &layout, double size)
{
    return layout.lineAt(0).naturalTextWidth() * fontSize(size) / Fonts::unitSize;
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

// A fitted line with the layout it is drawn from.
struct ShapedLine {
    LabelRenderer::FittedLine fitted;
    std::unique_ptr<QTextLayout> layout;
};

// The line is shaped once at the size its area suggests. Only the tab stops depend on the size
// (they are set in points), so without a tab the same layout serves at the fitted size; a cut
// line is laid out anew.
std::optional<ShapedLine> shapedLine(const QString &text, QSizeF area, bool bold)
{
    using namespace LabelRenderer;
    const QString line = oneLine(text);
    if (line.isEmpty() || !lineRoom(area))
        return std::nullopt;
    const double first = lineShare * area.height();
    std::unique_ptr<QTextLayout> layout = layOutLine(line, first, bold);
    const double width = widthAt(*layout, first);
    const bool truncate = cutAt(width, area.width(), first);
    double size = first;
    if (truncate)
        size = minLineSize;
    else if (width > area.width())
        size = area.width() * size / width;
    FittedLine fitted{size, line, 0};
    if (truncate)
        fitted.text = truncated(line, area.width(), size, bold).value_or(line);
    if (truncate || (size != first && line.contains(u'\t')))
        layout = layOutLine(fitted.text, size, bold);
    fitted.width = widthAt(*layout, size);
    return ShapedLine{fitted, std::move(layout)};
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
    return widthAt(*layOutLine(text, size, bold), size);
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
    const std::optional<ShapedLine> shaped = shapedLine(text, area, bold);
    if (!shaped)
        return std::nullopt;
    return shaped->fitted;
}

WrappedFit fitWrapped(const QString &text, double width, double height)
{
    if (text.trimmed().isEmpty())
        return {0, false};
    if (width <= 4 || height < 5)
        return {0, true};
    const FitKey key{text, std::llround(width * 1e6), std::llround(height * 1e6)};
    if (const std::optional<WrappedFit> known = wrappedFits()[key])
        return *known;
    const WrappedFit fit = fitText(withLineSeparators(text), width, height);
    wrappedFits().insert(key, fit);
    return fit;
}

void drawLine(LabelSink &sink, const QString &text, const QRectF &area, bool bold)
{
    const std::optional<ShapedLine> shaped = shapedLine(text, area.size(), bold);
    if (!shaped)
        return;
    const FittedLine &line = shaped->fitted;
    const QTextLine textLine = shaped->layout->lineAt(0);
    const double baselineUp = (area.height() - line.size) * 0.5 + 0.22 * line.size;
    sink.showLines(*shaped->layout, 1,
                   QPointF(area.left() + (area.width() - line.width) * 0.5, area.bottom() - baselineUp),
                   line.size / Fonts::unitSize, QPointF(0, -textLine.ascent()));
}

void drawWrapped(LabelSink &sink, const QString &text, const QRectF &area)
{
    const WrappedFit fit = fitWrapped(text, area.width(), area.height());
    if (fit.size <= 0)
        return;
    const std::unique_ptr<QTextLayout> kept = keptLayout(withLineSeparators(text), true);
    QTextLayout &layout = *kept;
    const double lineHeight = Fonts::lineMetrics(true).lineHeight() * fit.size;
    const double allowed = area.height() + 0.01;
    const int lines = layOutWrapped(layout, area.width(), fit.size,
                                    [&](int index) { return (index + 1) * lineHeight <= allowed; });
    sink.showLines(layout, lines, area.topLeft(), fit.size / Fonts::unitSize, QPointF());
}

} // namespace LabelRenderer
