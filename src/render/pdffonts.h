// The fonts of a PDF document's text. The two label fonts are embedded as subsets of their CFF
// outlines (Type 0 fonts, glyph ids as codes, so the layout's glyphs are shown as they are).
// A glyph that came from another font (a character the label fonts lack) is shown in a Type 3
// font of its outline, or of its picture when the font draws in colour (emoji) or has no
// outlines (bitmaps only), so it prints on any viewer as the preview shows it and the text can
// still be found and copied.
#pragma once

#include "pdffile.h"

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Pdf {

// The document's fonts by number, each named /F and its number: the label faces first (0
// regular, 1 bold), then the Type 3 fonts of other glyphs.
namespace FontNumber {
inline constexpr int labelFaces = 2;
inline constexpr int ofType3(size_t index) { return labelFaces + int(index); }
// The glyphs of one Type 3 font; its last code is kept for an empty glyph that readers measure.
inline constexpr size_t glyphsPerType3 = 255;
// How many hexadecimal digits a glyph's code has in the font's strings: a label face's codes are
// two-byte glyph ids, a Type 3 font's one byte.
inline constexpr int codeDigits(int font) { return font < labelFaces ? 4 : 2; }
} // namespace FontNumber

// Appends the font's name in the page resources, "/F2".
void fontName(std::string &out, int font);

// Which label font a glyph run's font is, by its file: 0 regular, 1 bold; none for another.
std::optional<int> labelFace(const QRawFont &raw);

// A label font glyph's advance in thousandths of an em.
double labelAdvance(int face, quint32 glyph);
// The characters a label font glyph stands for in the ToUnicode map; empty for none.
const QString &labelText(int face, quint32 glyph);

// The label font glyphs a part of a document showed.
struct GlyphUse {
    std::vector<bool> faces[FontNumber::labelFaces]; // by glyph id
    void add(int face, quint32 glyph);
    void merge(const GlyphUse &other);
};

// Glyphs of other fonts, collected by all parts of one document at once.
class OtherGlyphs {
public:
    struct Code {
        int font = 0;       // a Type 3 font's number
        unsigned code = 0;  // its one-byte code there
        double advance = 0; // thousandths of an em
    };
    // One glyph of a cluster, placed from the cluster's first one, in the font's pixels.
    struct Part {
        QRawFont raw;
        quint32 glyph = 0;
        QPointF offset;
    };
    // The font and code of a cluster's glyphs drawn together as one glyph that stands for
    // `text`; on first sight the drawing is kept.
    Code code(const std::vector<Part> &parts, const QString &text);

private:
    friend std::string writeFonts(File &, const GlyphUse &, const OtherGlyphs &);
    struct Glyph {
        QPainterPath outline; // in thousandths of an em, y upward
        QImage picture;       // the glyph as drawn, for a font of colour or bitmap glyphs
        QRectF box;           // what the glyph covers, in thousandths of an em, y upward
        double advance = 0;
        QString text; // the characters it stands for
    };
    bool asPicture(const QRawFont &raw, const QString &font);
    mutable std::mutex mutex;
    QHash<QString, Code> codes; // by glyphs, their fonts and places, and what they stand for
    QHash<QString, bool> pictured; // by font: whether its glyphs are drawn as pictures
    std::vector<std::vector<Glyph>> fonts;
};

// Writes the fonts the document used and gives the entries of its /Font resources.
std::string writeFonts(File &file, const GlyphUse &used, const OtherGlyphs &others);

} // namespace Pdf
