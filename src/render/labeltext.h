// Text on labels: one centred line (the row's text under a barcode, the digits under the
// bars), sized to its area and cut with "…" when even the smallest size is too wide; and bold
// text wrapped beside a QR symbol. The row checks apply the same rules without drawing.
// Sizes are in points; areas are in the page's drawing space, y downward.
#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class LabelSink;

namespace LabelRenderer {

// Line text takes this share of its area's height, and is never set smaller than minLineSize.
inline constexpr double lineShare = 0.85;
inline constexpr double minLineSize = 5;

// Any text as one line: every line break becomes a space, spaces and tabs trimmed at both ends.
QString oneLine(const QString &text);

// The typographic width (advance) of one line of text in the label font at `size` points.
double lineWidth(const QString &text, double size, bool bold);

// Whether an area of `area` points has room for a line at all: more than 1 pt wide, and 85 %
// of its height at least 5 pt.
bool lineRoom(QSizeF area);

// Whether a line drawn in an area with room for it is cut with "…": even at 5 pt it is wider
// than the area. Plainly narrow lines are answered without shaping them.
bool lineCut(const QString &line, QSizeF area, bool bold);

// How a line will be drawn in an area of `area` points: the font size, the text (ending in
// "…" when truncated) and its width. None when nothing will be drawn.
struct FittedLine {
    double size = 0;
    QString text;
    double width = 0;
    bool operator==(const FittedLine &) const = default;
};
std::optional<FittedLine> fitLine(const QString &text, QSizeF area, bool bold);

// The bold size at which the whole text, wrapped, fits an area of width × height points, and
// whether text is still lost; size 0 when there is no text or no room for any.
struct WrappedFit {
    double size = 0;
    bool cut = false;
    bool operator==(const WrappedFit &) const = default;
};
WrappedFit fitWrapped(const QString &text, double width, double height);

// Draws one centred line.
void drawLine(LabelSink &sink, const QString &text, const QRectF &area, bool bold);

// Draws bold text wrapped from the top of the area; lines that do not fit are not drawn.
void drawWrapped(LabelSink &sink, const QString &text, const QRectF &area);

} // namespace LabelRenderer
