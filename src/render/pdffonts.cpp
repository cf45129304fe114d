// Embedding fonts. The label fonts are read with harfbuzz: advances, the characters each glyph
// stands for (for the ToUnicode map), and the subset of the glyphs used, made with their glyph
// ids kept so that the codes in the page content stay valid.
#include "pdffonts.h"

#include "fonts.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A label font as read once by load. Both vectors are indexed by glyph id and have one entry for
// each glyph of the font; all measures are scaled to 1000 units per em, whatever the font's own
// units.
struct LabelFont {
    QByteArray file;
    QByteArray head; // the header table, which identifies the file in a glyph run
    std::string name; // PostScript name
    std::vector<double> advances; // by glyph, thousandths of an em
    std::vector<QString> text;    // by glyph, the characters it stands for
    int box[4] = {0, 0, 0, 0};
    double ascent = 0, descent = 0, capHeight = 0; // thousandths of an em
};

// Lets unique_ptr give back harfbuzz's reference-counted objects: destroy drops one reference, and
// the object goes with its last one.
template <class T, void (*destroy)(T *)>
struct Deleter {
    void operator()(T *p) const { destroy(p); }
};
using Blob = std::unique_ptr<hb_blob_t, Deleter<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Deleter<hb_face_t, hb_face_destroy>>;
using Font = std::unique_ptr<hb_font_t, Deleter<hb_font_t, hb_font_destroy>>;
using Set = std::unique_ptr<hb_set_t, Deleter<hb_set_t, hb_set_destroy>>;

Face harfBuzzFace(const QByteArray &file)
{
    const Blob blob(hb_blob_create(file.constData(), unsigned(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    return Face(hb_face_create(blob.get(), 0));
}

// Reads a signed big-endian value, the byte order of font tables: the bytes FF 38 give -200.
// Reading past the end gives 0, so a short or absent table yields zeros.
int int16At(const char *data, unsigned length, unsigned offset)
{
    if (offset + 2 > length)
        return 0;
    return qint16((uchar(data[offset]) << 8) | uchar(data[offset + 1]));
}

// The two control ranges of Unicode, with the delete character 7F at the start of the second.
bool isControl(hb_codepoint_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// What a glyph reached through character c stands for: a ligature of the presentation forms
// stands for its letters.
QString textOf(hb_codepoint_t c)
{
    const char32_t code = c;
    const QString text = QString::fromUcs4(&code, 1);
    // Compatibility normalization turns U+FB01 into the letters f and i. It is limited to the
    // Latin ligatures because it would also alter other characters, such as a superscript two into
    // a plain 2.
    if (c >= 0xfb00 && c <= 0xfb06)
        return text.normalized(QString::NormalizationForm_KC);
    return text;
}

LabelFont load(bool bold)
{
    LabelFont font;
    QFile file(Fonts::file(bold));
    if (file.open(QIODevice::ReadOnly))
        font.file = file.readAll();
    const Face face = harfBuzzFace(font.file);
    const Font hb(hb_font_create(face.get()));
    const double perEm = 1000.0 / std::max(hb_face_get_upem(face.get()), 1u);

    const Blob head(hb_face_reference_table(face.get(), HB_TAG('h', 'e', 'a', 'd')));
    unsigned length = 0;
    const char *data = hb_blob_get_data(head.get(), &length);
    font.head = QByteArray(data, length);
    for (int i = 0; i < 4; ++i)
        font.box[i] = int(std::lround(int16At(data, length, 36 + 2 * unsigned(i)) * perEm));

    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face.get(), HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    font.name = name;

    hb_font_extents_t extents{};
    hb_font_get_h_extents(hb.get(), &extents);
    font.ascent = extents.ascender * perEm;
    font.descent = extents.descender * perEm;
    hb_position_t cap = 0;
    hb_ot_metrics_get_position(hb.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &cap);
    font.capHeight = cap * perEm;

    const unsigned glyphs = hb_face_get_glyph_count(face.get());
    font.advances.resize(glyphs);
    for (hb_codepoint_t g = 0; g < glyphs; ++g)
        font.advances[g] = hb_font_get_glyph_h_advance(hb.get(), g) * perEm;
    // Each glyph stands for the first printable character that maps to it: the bold font's
    // space is also the glyph of the tab, which must not become the space's meaning.
    font.text.resize(glyphs);
    const Set characters(hb_set_create());
    hb_face_collect_unicodes(face.get(), characters.get());
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters.get(), &c);) {
        hb_codepoint_t g = 0;
        if (!isControl(c) && hb_font_get_nominal_glyph(hb.get(), c, &g) && g < glyphs && font.text[g].isEmpty())
            font.text[g] = textOf(c);
    }
    return font;
}

const LabelFont &labelFont(int face)
{
    static const LabelFont fonts[Pdf::FontNumber::labelFaces] = {load(false), load(true)};
    return fonts[face];
}

// The glyphs kept, ids unchanged; the whole file when harfbuzz cannot make the subset.
QByteArray subset(const LabelFont &font, const std::vector<bool> &used)
{
    const Face face = harfBuzzFace(font.file);
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input)
        return font.file;
    hb_set_t *glyphs = hb_subset_input_glyph_set(input);
    hb_set_add(glyphs, 0);
    for (size_t g = 0; g < used.size(); ++g)
        if (used[g])
            hb_set_add(glyphs, hb_codepoint_t(g));
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
    hb_set_t *dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F')})
        hb_set_add(dropped, tag);
    const Face result(hb_subset_or_fail(face.get(), input));
    hb_subset_input_destroy(input);
    if (!result)
        return font.file;
    const Blob blob(hb_face_reference_blob(result.get()));
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob.get(), &length);
    return length ? QByteArray(data, length) : font.file;
}

// A ToUnicode map of codes `bytes` long to the texts they stand for.
void writeToUnicode(Pdf::File &file, Pdf::Ref object, int bytes, const std::vector<std::pair<unsigned, QString>> &map)
{
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n";
    cmap += bytes == 2 ? "<0000> <FFFF>\n" : "<00> <FF>\n";
    cmap += "endcodespacerange\n";
    for (size_t from = 0; from < map.size(); from += 100) {
        const size_t to = std::min(map.size(), from + 100);
        Pdf::integer(cmap, qint64(to - from));
        cmap += " beginbfchar\n";
        for (size_t i = from; i < to; ++i) {
            cmap += '<';
            Pdf::hex(cmap, map[i].first, 2 * bytes);
            cmap += "> <";
            for (const QChar c : map[i].second)
                Pdf::hex(cmap, c.unicode(), 4);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    Pdf::Deflate deflate;
    file.stream(object, {}, deflate(cmap));
}

// Six capital letters naming the subset, from the glyphs it holds.
std::string subsetTag(const std::vector<bool> &used)
{
    // The hash is read as base 26 digits, lowest first: 27 would give BBAAAA.
    size_t hash = std::hash<std::vector<bool>>()(used);
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26)
        tag.push_back(char('A' + hash % 26));
    return tag;
}

void writeLabelFont(Pdf::File &file, Pdf::Ref type0, int face, const std::vector<bool> &used)
{
    const LabelFont &font = labelFont(face);
    const Pdf::Ref cid = file.reserve(), descriptor = file.reserve(), program = file.reserve(), unicode = file.reserve();
    const std::string name = Pdf::concat("/", subsetTag(used), "+", font.name);

    std::string value = Pdf::concat("<< /Type /Font /Subtype /Type0 /BaseFont ", name,
                                    " /Encoding /Identity-H /DescendantFonts [");
    reference(value, cid);
    value += "] /ToUnicode ";
    reference(value, unicode);
    value += " >>";
    file.object(type0, value);

    value = Pdf::concat("<< /Type /Font /Subtype /CIDFontType0 /BaseFont ", name,
                        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ");
    reference(value, descriptor);
    value += " /W [";
    std::vector<std::pair<unsigned, QString>> map;
    for (size_t g = 0; g < used.size(); ++g) {
        if (!used[g])
            continue;
        if (g == 0 || !used[g - 1]) {
            Pdf::integer(value, qint64(g));
            value += " [";
        }
        Pdf::number(value, font.advances[g], 3);
        value += ' ';
        if (g + 1 == used.size() || !used[g + 1])
            value += "] ";
        map.emplace_back(unsigned(g), font.text[g].isEmpty() ? QStringLiteral("\ufffd") : font.text[g]);
    }
    value += "] >>";
    file.object(cid, value);

    value = Pdf::concat("<< /Type /FontDescriptor /FontName ", name, " /Flags 32 /FontBBox [");
    for (const int side : font.box) {
        Pdf::integer(value, side);
        value += ' ';
    }
    value += "] /ItalicAngle 0 /Ascent ";
    Pdf::number(value, font.ascent, 0);
    value += " /Descent ";
    Pdf::number(value, font.descent, 0);
    value += " /CapHeight ";
    Pdf::number(value, font.capHeight, 0);
    value += " /StemV 80 /FontFile3 ";
    reference(value, program);
    value += " >>";
    file.object(descriptor, value);

    Pdf::Deflate deflate;
    const QByteArray bytes = subset(font, used);
    file.stream(program, "/Subtype /OpenType", deflate(std::string_view(bytes.constData(), size_t(bytes.size()))));
    writeToUnicode(file, unicode, 2, map);
}

// Pixels per em of a glyph's picture: beyond the bitmaps of colour fonts (Noto Color Emoji holds
// 109 pixels per em), enough for a glyph of 24 pt on a 600 dpi printer.
constexpr double picturePixelsPerEm = 200;

// Colour or bitmap glyphs drawn as the preview draws them, alone on a transparent picture that covers their
// advances and their fonts' ascent and descent with a margin of a tenth of an em, then cut to the
// pixels painted; `box` gets where it lies, in thousandths of an em, y upward. Glyphs that paint
// nothing give no picture. Their outlines are never asked for: Qt 6.4 asked for the outline of a
// bitmap glyph leaves its font resized for every later use, the preview's too.
QImage glyphPicture(const std::vector<Pdf::OtherGlyphs::Part> &parts, double advance, QRectF &box)
{
    const double em = parts.front().raw.pixelSize();
    const double margin = 0.1 * em;
    QRectF area(-margin, -margin, advance * em / 1000 + 2 * margin, 2 * margin);
    for (const auto &part : parts)
        area = area.united(QRectF(part.offset.x() - margin, part.offset.y() - part.raw.ascent() - margin,
                                  2 * margin, part.raw.ascent() + part.raw.descent() + 2 * margin));
    const double scale = picturePixelsPerEm / em;
    QImage picture(std::max(1, int(std::ceil(area.width() * scale))), std::max(1, int(std::ceil(area.height() * scale))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    for (const auto &part : parts) {
        QGlyphRun run;
        run.setRawFont(part.raw);
        run.setGlyphIndexes({part.glyph});
        run.setPositions({part.offset});
        painter.drawGlyphRun(QPointF(), run);
    }
    painter.end();
    // Only the pixels painted are kept, so that the box is the glyph's own.
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        box = QRectF();
        return {};
    }
    const double perPixel = 1000 / picturePixelsPerEm, perEm = 1000 / em;
    box = QRectF(area.left() * perEm + left * perPixel, -area.top() * perEm - (bottom + 1) * perPixel,
                 (right + 1 - left) * perPixel, (bottom + 1 - top) * perPixel);
    return picture.copy(left, top, right + 1 - left, bottom + 1 - top);
}

// A glyph's picture as an image with its transparency as a soft mask.
void writePicture(Pdf::File &file, Pdf::Ref image, const QImage &picture, Pdf::Deflate &deflate)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    std::string colours, alpha;
    colours.reserve(size_t(rgba.width()) * size_t(rgba.height()) * 3);
    alpha.reserve(size_t(rgba.width()) * size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar *line = rgba.constScanLine(y);
        for (int x = 0; x < rgba.width(); ++x) {
            colours.append(reinterpret_cast<const char *>(line + 4 * x), 3);
            alpha.push_back(char(line[4 * x + 3]));
        }
    }
    std::string size = " /Width ";
    Pdf::integer(size, rgba.width());
    size += " /Height ";
    Pdf::integer(size, rgba.height());
    size += " /BitsPerComponent 8";
    const Pdf::Ref mask = file.reserve();
    file.stream(mask, Pdf::concat("/Type /XObject /Subtype /Image", size, " /ColorSpace /DeviceGray"), deflate(alpha));
    std::string entries = Pdf::concat("/Type /XObject /Subtype /Image", size, " /ColorSpace /DeviceRGB /SMask ");
    reference(entries, mask);
    file.stream(image, entries, deflate(colours));
}

// The box as the four numbers PDF gives a rectangle, whole thousandths of an em round it.
void boxNumbers(std::string &out, const QRectF &box)
{
    for (const double side : {std::floor(box.left()), std::floor(box.top()), std::ceil(box.right()), std::ceil(box.bottom())}) {
        Pdf::number(out, side, 0);
        out += ' ';
    }
}

// A glyph's outline as a Type 3 glyph description, with the box it covers: an outline takes
// the colour the text is shown in.
std::string glyphProcedure(const QPainterPath &outline, const QRectF &box, double advance)
{
    std::string out;
    Pdf::number(out, advance, 3);
    out += " 0 ";
    boxNumbers(out, box);
    out += "d1\n";
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        Pdf::number(out, e.x, 2);
        out += ' ';
        Pdf::number(out, e.y, 2);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out += " m\n";
            break;
        case QPainterPath::LineToElement:
            out += " l\n";
            break;
        case QPainterPath::CurveToElement:
            out += ' ';
            break;
        case QPainterPath::CurveToDataElement:
            out += (i + 1 < outline.elementCount() &&
                    outline.elementAt(i + 1).type == QPainterPath::CurveToDataElement) ? " " : " c\n";
            break;
        }
    }
    out += outline.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n";
    return out;
}

// A pictured glyph as a Type 3 glyph description that paints its picture, the image `name`.
std::string pictureProcedure(const std::string &name, const QRectF &box, double advance)
{
    std::string out;
    Pdf::number(out, advance, 3);
    out += " 0 d0\nq ";
    Pdf::number(out, box.width(), 4);
    out += " 0 0 ";
    Pdf::number(out, box.height(), 4);
    out += ' ';
    Pdf::number(out, box.left(), 4);
    out += ' ';
    Pdf::number(out, box.top(), 4);
    out += Pdf::concat(" cm ", name, " Do Q\n");
    return out;
}

} // namespace

namespace Pdf {

void fontName(std::string &out, int font)
{
    out += "/F";
    integer(out, font);
}

std::optional<int> labelFace(const QRawFont &raw)
{
    const QByteArray head = raw.fontTable("head");
    for (int face = 0; face < FontNumber::labelFaces; ++face)
        if (head == labelFont(face).head)
            return face;
    return std::nullopt;
}

double labelAdvance(int face, quint32 glyph)
{
    const std::vector<double> &advances = labelFont(face).advances;
    return glyph < advances.size() ? advances[glyph] : 0;
}

const QString &labelText(int face, quint32 glyph)
{
    static const QString none;
    const std::vector<QString> &text = labelFont(face).text;
    return glyph < text.size() ? text[glyph] : none;
}

void GlyphUse::add(int face, quint32 glyph)
{
    std::vector<bool> &used = faces[face];
    // The first glyph sizes the list for the whole font, so later ones seldom make it grow.
    if (glyph >= used.size())
        used.resize(std::max<size_t>(glyph + 1, labelFont(face).advances.size()));
    used[glyph] = true;
}

void GlyphUse::merge(const GlyphUse &other)
{
    for (int face = 0; face < FontNumber::labelFaces; ++face)
        for (size_t g = 0; g < other.faces[face].size(); ++g)
            if (other.faces[face][g])
                add(face, quint32(g));
}

bool OtherGlyphs::asPicture(const QRawFont &raw, const QString &font)
{
    if (const auto known = pictured.constFind(font); known != pictured.cend())
        return *known;
    // Colour bitmaps or layers, by the tables that locate them (small, unlike the bitmaps); or no
    // outlines at all, neither TrueType's (found by their small index) nor CFF's.
    bool result = false;
    for (const char *table : {"CBLC", "COLR", "sbix"})
        result = result || !raw.fontTable(table).isEmpty();
    result = result || (raw.fontTable("loca").isEmpty() && raw.fontTable("CFF ").isEmpty() &&
                        raw.fontTable("CFF2").isEmpty());
    pictured.insert(font, result);
    return result;
}

OtherGlyphs::Code OtherGlyphs::code(const std::vector<Part> &parts, const QString &text)
{
    QString key = text;
    for (const Part &part : parts)
        key += QStringLiteral("\n%1\n%2\n%3\n%4 %5").arg(part.raw.familyName(), part.raw.styleName()).arg(part.glyph)
                   .arg(std::lround(part.offset.x() * 64)).arg(std::lround(part.offset.y() * 64));
    const std::lock_guard lock(mutex);
    if (const auto found = codes.constFind(key); found != codes.cend())
        return *found;
    const double perEm = 1000.0 / parts.front().raw.pixelSize();
    Glyph kept;
    kept.text = text;
    bool picture = false;
    for (const Part &part : parts) {
        const QList<QPointF> advances =
            part.raw.advancesForGlyphIndexes(QList<quint32>{part.glyph}, QRawFont::UseDesignMetrics);
        kept.advance += advances.isEmpty() ? 0 : advances.first().x() * perEm;
        picture = picture || asPicture(part.raw, part.raw.familyName() + u'\n' + part.raw.styleName());
    }
    if (picture) {
        kept.picture = glyphPicture(parts, kept.advance, kept.box);
    } else {
        for (const Part &part : parts)
            kept.outline.addPath(part.raw.pathForGlyph(part.glyph).translated(part.offset));
        kept.outline = QTransform::fromScale(perEm, -perEm).map(kept.outline);
        kept.box = kept.outline.boundingRect();
    }
    if (fonts.empty() || fonts.back().size() == FontNumber::glyphsPerType3)
        fonts.emplace_back();
    const Code code{FontNumber::ofType3(fonts.size() - 1), unsigned(fonts.back().size()), kept.advance};
    fonts.back().push_back(kept);
    codes.insert(key, code);
    return code;
}

std::string writeFonts(File &file, const GlyphUse &used, const OtherGlyphs &others)
{
    std::string resources;
    for (int face = 0; face < FontNumber::labelFaces; ++face) {
        if (std::find(used.faces[face].begin(), used.faces[face].end(), true) == used.faces[face].end())
            continue;
        const Ref object = file.reserve();
        writeLabelFont(file, object, face, used.faces[face]);
        fontName(resources, face);
        resources += ' ';
        reference(resources, object);
        resources += ' ';
    }
    const std::lock_guard lock(others.mutex);
    Deflate deflate;
    for (size_t k = 0; k < others.fonts.size(); ++k) {
        const std::vector<OtherGlyphs::Glyph> &glyphs = others.fonts[k];
        const Ref object = file.reserve(), unicode = file.reserve();
        std::string procedures, widths, names, pictures;
        std::vector<std::pair<unsigned, QString>> map;
        QRectF box;
        for (size_t code = 0; code < glyphs.size(); ++code) {
            const OtherGlyphs::Glyph &glyph = glyphs[code];
            const Ref procedure = file.reserve();
            const std::string name = Pdf::concat("/g", std::to_string(code));
            if (glyph.picture.isNull()) { // an outline, or a pictured glyph that paints nothing
                file.stream(procedure, {}, deflate(glyphProcedure(glyph.outline, glyph.box, glyph.advance)));
            } else {
                const Ref image = file.reserve();
                writePicture(file, image, glyph.picture, deflate);
                file.stream(procedure, {}, deflate(pictureProcedure(name, glyph.box, glyph.advance)));
                pictures += Pdf::concat(name, " ");
                reference(pictures, image);
                pictures += ' ';
            }
            box = box.united(glyph.box);
            procedures += Pdf::concat(name, " ");
            reference(procedures, procedure);
            procedures += ' ';
            names += Pdf::concat(name, " ");
            Pdf::number(widths, glyph.advance, 3);
            widths += ' ';
            map.emplace_back(unsigned(code), glyph.text.isEmpty() ? QStringLiteral("\ufffd") : glyph.text);
        }
        // Poppler guesses the size of a Type 3 font's text from the width of its glyph named "m",
        // taken to be 0.6 em (or of any glyph, taken to be 0.5 em): one more code is an empty "m"
        // 0.6 em wide, so that it takes the text at its own size.
        const Ref probe = file.reserve();
        file.stream(probe, {}, deflate("600 0 0 0 0 0 d1\n"));
        procedures += "/m ";
        reference(procedures, probe);
        names += "/m";
        widths += "600";
        // Glyph space is thousandths of an em, as the widths; the box and the ascent and descent
        // are the glyphs' own, so that readers size the text by the glyphs it really has.
        const Ref descriptor = file.reserve();
        std::string bounds = "[";
        boxNumbers(bounds, box);
        bounds += ']';
        std::string value = Pdf::concat("<< /Type /FontDescriptor /FontName /T3F", std::to_string(k),
                                        " /Flags 4 /FontBBox ", bounds, " /ItalicAngle 0 /Ascent ");
        Pdf::number(value, std::ceil(box.bottom()), 0);
        value += " /Descent ";
        Pdf::number(value, std::floor(box.top()), 0);
        value += " >>";
        file.object(descriptor, value);
        value = Pdf::concat("<< /Type /Font /Subtype /Type3 /FontBBox ", bounds,
            " /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << ", procedures,
            ">> /Encoding << /Type /Encoding /Differences [0 ", names, "] >> /FirstChar 0 /LastChar ",
            std::to_string(glyphs.size()), " /Widths [", widths, "] /FontDescriptor ");
        reference(value, descriptor);
        value += " /Resources << ";
        if (!pictures.empty())
            value += Pdf::concat("/XObject << ", pictures, ">> ");
        value += ">> /ToUnicode ";
        reference(value, unicode);
        value += " >>";
        file.object(object, value);
        writeToUnicode(file, unicode, 1, map);
        fontName(resources, FontNumber::ofType3(k));
        resources += ' ';
        reference(resources, object);
        resources += ' ';
    }
    return resources;
}

} // namespace Pdf
