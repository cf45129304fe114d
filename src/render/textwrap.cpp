// The line breaking below follows QTextLine's own, step for step, for the texts it covers: a
// word (up to a line-break opportunity or a space) joins the line when the line's width with
// the spaces before it, the word and the ink of its last glyph past its advance stays within
// the line width; the first word of a line always joins. A line whose text is then still
// wider than the line width is laid out again breaking anywhere, a character at a time. Widths
// are added in 1/64 units, as the layout adds them, so that ties fall the same way.
#include "textwrap.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <array>
#include <climits>

namespace {

// Texts longer than this may be split into several items by the layout; they are not covered.
constexpr qsizetype longestText = 1000;

bool covered(char16_t c) { return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff && c != 0xad); }

// A length in 1/64 units, truncated as the layout converts one.
int fixed(double value) { return int(value * 64); }

// Each covered character's glyph and how far its ink reaches past its advance (0 when it does
// not), and the font's least such bearing, below which the layout never looks at a glyph's own.
struct Glyphs {
    std::array<quint32, 256> index{};
    std::array<int, 256> rightBearing{};
    int minimumRightBearing = 0;
};

Glyphs glyphsOf(bool bold)
{
    const QFont font = Fonts::label(bold);
    const QFontMetricsF metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);
    Glyphs glyphs;
    for (char16_t c = 0; c < 256; ++c) {
        if (!covered(c))
            continue;
        const QChar character(c);
        int count = 1;
        raw.glyphIndexesForChars(&character, 1, &glyphs.index[c], &count);
        glyphs.rightBearing[c] = std::min(fixed(metrics.rightBearing(character)), 0);
    }
    glyphs.minimumRightBearing = std::min(fixed(metrics.minRightBearing()), 0);
    return glyphs;
}

const Glyphs &glyphs(bool bold)
{
    static const Glyphs regular = glyphsOf(false);
    static const Glyphs boldGlyphs = glyphsOf(true);
    return bold ? boldGlyphs : regular;
}

} // namespace

std::optional<WrapMeasure> WrapMeasure::of(const QString &text, bool bold, const QTextOption &option)
{
    if (text.isEmpty() || text.size() > longestText)
        return std::nullopt;
    for (const QChar c : text)
        if (!covered(c.unicode()))
            return std::nullopt;
    QTextLayout layout(text, Fonts::label(bold));
    QTextOption unwrapped = option;
    unwrapped.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(unwrapped);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1)
        return std::nullopt;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    const qsizetype count = text.size();
    if (indexes.size() != count || positions.size() != count)
        return std::nullopt;
    const Glyphs &font = glyphs(bold);
    WrapMeasure measure;
    measure.minimumRightBearing = font.minimumRightBearing;
    measure.units.resize(size_t(count));
    const int end = qRound(line.horizontalAdvance() * 64);
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t c = text[i].unicode();
        if (indexes[i] != font.index[c])
            return std::nullopt; // substituted: a ligature or an alternate
        Unit &unit = measure.units[size_t(i)];
        const int next = i + 1 < count ? qRound(positions[i + 1].x() * 64) : end;
        unit.advance = next - qRound(positions[i].x() * 64);
        unit.rightBearing = font.rightBearing[c];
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
    const int limit = fixed(std::min(width, double(INT_MAX / 256)));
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
