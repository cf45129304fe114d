// The two label fonts. Labels are set in Helvetica's design and metrics: Nimbus Sans Regular
// and Bold from fonts-urw-base35, loaded from their files. A machine without them stops with a
// message rather than measuring and printing in some other design, which would change what the
// row checks report.
//
// Every measure is taken on the fonts at a pixel size of 1000, where one pixel is one
// thousandth of an em, and scaled linearly to the size wanted: the font's design units come
// through exactly, unhinted, and nothing depends on a screen's resolution. Drawing scales the
// painter the same way (see labeltext.cpp).
#pragma once

#include <QFont>
#include <QTextOption>

namespace Fonts {

// The pixel size every measure is taken at.
inline constexpr int unitSize = 1000;

// The label font at unitSize pixels, hinting off, kerning as the font has it. The files are
// loaded once, on first use from any thread; a QGuiApplication must exist. Each call gives a
// font of its own, so threads never share one.
QFont label(bool bold);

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

} // namespace Fonts
