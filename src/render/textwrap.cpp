// The line breaking below follows QTextLine's own, step for step, for the texts it covers: a
// word (up to a line-break opportunity or a space) joins the line when the line's width with
// the spaces before it, the word and the ink of its last glyph past its advance stays within
// the line width; the first word of a line always joins. A line whose text is then still
// wider than the line width is laid out again breaking anywhere, a character at a time. Widths
// are added in 1/64 units, as the layout adds them, so that ties fall the same way.
#include "textwrap.h"

#include "fonts.h"
#include "labeltext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <array>
#include <atomic>
#include <climits>
#include <memory>

namespace {

// Texts longer than this may be split into several items by the layout; they are not covered.
constexpr qsizetype longestText = 1000;

bool covered(char16_t c) { return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff && c != 0xad); }

// A length in 1/64 units, truncated as the layout converts one.
int sixtyFourths(double value) { return int(value * 64); }

// What the layout's shaping gives a covered character: its glyph, its advance alone and before
// each other covered character (the font's kerning), and how far its ink reaches past its
// advance (0 when it does not); and the font's least such bearing, below which the layout
// never looks at a glyph's own. Shaping a label text takes longer than all the rest of its
// fitting, so each pair of characters is shaped once, when first met, and kept.
class Shapes {
public:
    explicit Shapes(bool bold);

    // The advance of c last in its text; none when it shapes to another glyph.
    std::optional<int> alone(char16_t c) const;
    int rightBearing(char16_t c) const { return rightBearings[c]; }
    int minimumRightBearing() const { return leastRightBearing; }
    // The advance of a before b; none when the pair shapes to other glyphs.
    std::optional<int> before(char16_t a, char16_t b) const;

private:
    static constexpr int unknown = INT_MIN;
    static constexpr int substituted = INT_MIN + 1;
    // The advances of the text's glyphs when each character keeps its own glyph.
    std::optional<QList<int>> shaped(const QString &text) const;

    bool bold;
    std::array<quint32, 256> glyphs{};
    std::array<int, 256> alones{};
    std::array<int, 256> rightBearings{};
    int leastRightBearing = 0;
    std::unique_ptr<std::atomic<int>[]> pairs = std::make_unique<std::atomic<int>[]>(256 * 256);
};

Shapes::Shapes(bool bold) : bold(bold)
{
    const QFont font = Fonts::label(bold);
    const QFontMetricsF metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);
    for (char16_t c = 0; c < 256; ++c) {
        alones[c] = unknown;
        if (!covered(c))
            continue;
        const QChar character(c);
        int count = 1;
        raw.glyphIndexesForChars(&character, 1, &glyphs[c], &count);
        rightBearings[c] = std::min(sixtyFourths(metrics.rightBearing(character)), 0);
        if (const std::optional<QList<int>> advances = shaped(QString(character)))
            alones[c] = advances->front();
    }
    leastRightBearing = std::min(sixtyFourths(metrics.minRightBearing()), 0);
    for (int pair = 0; pair < 256 * 256; ++pair)
        pairs[pair].store(unknown, std::memory_order_relaxed);
}

std::optional<QList<int>> Shapes::shaped(const QString &text) const
{
    QTextLayout layout(text, Fonts::label(bold));
    QTextOption option = Fonts::option(LabelRenderer::minLineSize);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1)
        return std::nullopt;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    if (indexes.size() != text.size() || positions.size() != text.size())
        return std::nullopt;
    QList<int> advances;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (indexes[i] != glyphs[text[i].unicode()])
            return std::nullopt;
        const double next = i + 1 < text.size() ? positions[i + 1].x() : line.horizontalAdvance();
        advances.append(qRound((next - positions[i].x()) * 64));
    }
    return advances;
}

std::optional<int> Shapes::before(char16_t a, char16_t b) const
{
    std::atomic<int> &pair = pairs[a * 256 + b];
    int advance = pair.load(std::memory_order_relaxed);
    if (advance == unknown) {
        const QChar both[] = {QChar(a), QChar(b)};
        const std::optional<QList<int>> advances = shaped(QString(both, 2));
        advance = advances ? advances->front() : substituted;
        pair.store(advance, std::memory_order_relaxed); // threads that race store the same
    }
    if (advance == substituted)
        return std::nullopt;
    return advance;
}

std::optional<int> Shapes::alone(char16_t c) const
{
    if (alones[c] == unknown)
        return std::nullopt;
    return alones[c];
}

const Shapes &shapes(bool bold)
{
    if (bold) {
        static const Shapes boldShapes(true);
        return boldShapes;
    }
    static const Shapes regular(false);
    return regular;
}

} // namespace

std::optional<WrapMeasure> WrapMeasure::of(const QString &text, bool bold)
{
    if (text.isEmpty() || text.size() > longestText)
        return std::nullopt;
    for (const QChar c : text)
        if (!covered(c.unicode()))
            return std::nullopt;
    const Shapes &font = shapes(bold);
    WrapMeasure measure;
    measure.minimumRightBearing = font.minimumRightBearing();
    const qsizetype count = text.size();
    measure.units.resize(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t c = text[i].unicode();
        Unit &unit = measure.units[size_t(i)];
        const std::optional<int> advance = i + 1 < count ? font.before(c, text[i + 1].unicode()) : font.alone(c);
        if (!advance)
            return std::nullopt; // a ligature or an alternate
        unit.advance = *advance;
        unit.rightBearing = font.rightBearing(c);
        unit.space = c == u' '; // the no-break space holds words together
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < count; at = breaks.toNextBoundary())
        measure.units[size_t(at)].breakBefore = true;
    return measure;
}

WrapMeasure::Line WrapMeasure::line(int from, int width, bool anywhere) const
{
    const int count = int(units.size());
    constexpr int notMeasured = 1; // a bearing is never positive
    int length = 0, textWidth = 0;
    int wordLength = 0, wordWidth = 0;   // the word being placed
    int spaceLength = 0, spaceWidth = 0; // the spaces before it
    int rightBearing = notMeasured;
    bool endsInSpaces = true;
    const auto ink = [&] { return rightBearing == notMeasured ? 0 : -rightBearing; };
    const auto widthWithWord = [&] { return textWidth + wordWidth + spaceWidth + ink(); };
    // Adds the spaces and the word to the line unless the line has text and they overflow it.
    const auto full = [&] {
        if (length && widthWithWord() > width)
            return true;
        length += wordLength + spaceLength;
        textWidth += wordWidth + spaceWidth;
        wordLength = wordWidth = spaceLength = spaceWidth = 0;
        return false;
    };
    int at = from;
    bool broken = false;
    while (at < count && !broken) {
        rightBearing = notMeasured;
        if (units[size_t(at)].space) {
            endsInSpaces = true;
            for (; at < count && units[size_t(at)].space; ++at) {
                ++spaceLength;
                spaceWidth += units[size_t(at)].advance;
            }
            if (spaceWidth > width) {
                spaceWidth = width;
                broken = true;
            }
            continue;
        }
        endsInSpaces = false;
        const int before = at - 1;
        do {
            ++wordLength;
            wordWidth += units[size_t(at)].advance;
            ++at;
        } while (!anywhere && at < count && !units[size_t(at)].space && !units[size_t(at)].breakBefore);
        if (widthWithWord() - minimumRightBearing > width)
            rightBearing = units[size_t(at - 1)].rightBearing;
        if (full()) {
            rightBearing = units[size_t(before)].rightBearing;
            broken = true;
        }
    }
    if (!broken)
        full();
    if (rightBearing == notMeasured && !endsInSpaces && at > 0)
        rightBearing = units[size_t(at - 1)].rightBearing;
    textWidth += ink();
    if (length == 0) {
        length = wordLength;
        textWidth += wordWidth;
    }
    if (!anywhere && textWidth > width)
        return line(from, width, true);
    return {length, spaceLength};
}

QVarLengthArray<int, 16> WrapMeasure::lineStarts(double width) const
{
    const int limit = sixtyFourths(std::min(width, double(INT_MAX / 256)));
    QVarLengthArray<int, 16> starts;
    const int count = int(units.size());
    int from = 0;
    do {
        starts.append(from);
        const Line next = line(from, limit, false);
        Q_ASSERT(next.length + next.trailingSpaces > 0);
        from += next.length + next.trailingSpaces;
    } while (from < count);
    return starts;
}
