// The two label fonts. Labels are set in Helvetica's design and metrics: Nimbus Sans Regular
// and Bold from fonts-urw-base35, loaded from their files. A machine without them stops with a
// message rather than measuring and printing in some other design, which would change what the
// row checks report.
//
// Every measure is taken on the fonts at a pixel size of 125 and scaled linearly to the size
// wanted; nothing depends on a screen's resolution. At 125 pixels one design unit (a
// thousandth of an em) is exactly 8/64 pixel, so Qt's 1/64-pixel fixed point carries every
// advance and kerning value unrounded, unhinted. (Larger sizes are as exact, but from 375
// pixels on Qt stops caching glyph metrics and a measure costs a hundred times more.) Drawing
// scales the painter the same way (see labeltext.cpp).
#pragma once

#include <QFont>
#include <QTextOption>

#include <optional>

namespace Fonts {

// The pixel size every measure is taken at.
inline constexpr int unitSize = 125;

// The label font at unitSize pixels, hinting off, kerning as the font has it. The files are
// loaded once, on first use from any thread; a QGuiApplication must exist. Each call gives a
// font of its own, so threads never share one.
QFont label(bool bold);

// The label font's file, to embed it in documents.
QString file(bool bold);

// The text option every label text is measured and laid out with: design metrics, and tab
// stops every 28 pt at the given point size.
QTextOption option(double size);

// The font's own line metrics in em (its horizontal header, as the platform's text engines
// space lines): wrapped lines are lineHeight apart, the first baseline ascent below the top.
struct LineMetrics {
    double ascent = 0;
    double descent = 0;
    double gap = 0;
    double lineHeight() const { return ascent + descent + gap; }
};
const LineMetrics &lineMetrics(bool bold);

// An upper bound, in em, of the width of one line of text, found without shaping it: the
// characters' own advances plus pairMargin for every adjacent pair, which covers the font's
// kerning and ligatures (its widest pair gains 0.055 em). None when a character is not a
// printable Latin-1 one, where shaping may do more.
inline constexpr double pairMargin = 0.1;
std::optional<double> widthBound(QStringView text, bool bold);

} // namespace Fonts
