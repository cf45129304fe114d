// Where QTextLayout breaks a text wrapped at word boundaries (or anywhere, for a word longer
// than its line), found from the advances the layout's shaping gives its characters, kept per
// pair of characters. Fitting wrapped text tries many widths, and every QTextLayout layout
// shapes the whole text again; this answers every width with the same line breaks and shapes
// nothing once the text's pairs of characters have been met.
//
// It covers texts of printable Latin-1 characters that the label font shapes one glyph per
// character: one font, no tabs, no line breaks, no soft hyphens, no ligatures. Other texts
// have no measure, and their callers lay them out with QTextLayout.
#pragma once

#include <QString>
#include <QVarLengthArray>

#include <optional>
#include <vector>

class WrapMeasure {
public:
    // The text in the label font with the label text option, or none when it is not covered.
    static std::optional<WrapMeasure> of(const QString &text, bool bold);

    // Where each line starts when the text is wrapped to lines `width` layout units wide.
    QVarLengthArray<int, 16> lineStarts(double width) const;

private:
    // One character, one glyph; widths in 1/64 layout unit, as the layout adds them.
    struct Unit {
        int advance = 0;
        int rightBearing = 0; // the glyph's ink past its advance, as a negative number or 0
        bool space = false;   // a space that lines may break after
        bool breakBefore = false; // a line may start here
    };
    struct Line {
        int length = 0;
        int trailingSpaces = 0;
    };
    Line line(int from, int width, bool anywhere) const;

    std::vector<Unit> units;
    int minimumRightBearing = 0;
};
