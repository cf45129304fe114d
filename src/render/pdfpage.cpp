// Page content. Symbols are filled as runs under one matrix per symbol, so the runs are small
// whole numbers. Text is one BT ... ET per line: each run of glyphs of one font is one TJ of
// glyph codes, with adjustments only where the layout's positions differ from the advances.
#include "pdfpage.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Whether a line's glyphs, in the order shown, stand for its characters in the order typed.
struct Reading {
    QStringView text; // the line's characters
    qsizetype at = 0;
    bool same = true;

    void glyph(QStringView meaning)
    {
        if (!same)
            return;
        if (!meaning.isEmpty() && text.sliced(at).startsWith(meaning))
            at += meaning.size();
        else if (meaning == u" " && at < text.size() && text[at] == u'\t') // the bold font's tab is its space
            ++at;
        else
            same = false;
    }
    // The characters left over are only the spaces and line break the line ends with.
    bool readsAsTyped() const
    {
        if (!same)
            return false;
        for (const QChar c : text.sliced(at))
            if (c != u' ' && c != u'\t' && c != QChar::LineSeparator)
                return false;
        return true;
    }
};

// The glyphs of one cluster of characters, or of neighbouring clusters that share a glyph (a
// ligature across them), with the characters they stand for.
struct Cluster {
    QString text;
    std::vector<Pdf::OtherGlyphs::Part> parts; // offsets in layout units from the line's origin
};

bool sharesGlyph(const Cluster &a, const Cluster &b)
{
    for (const auto &x : a.parts)
        for (const auto &y : b.parts)
            if (x.glyph == y.glyph && x.offset == y.offset && x.raw == y.raw)
                return true;
    return false;
}

// The line's clusters in the order typed: grapheme clusters, merged where they share a glyph.
std::vector<Cluster> clustersOf(const QTextLine &line, const QString &text)
{
    std::vector<Cluster> clusters;
    const qsizetype start = line.textStart(), end = start + line.textLength();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(int(start));
    for (qsizetype from = start; from < end;) {
        qsizetype to = graphemes.toNextBoundary();
        if (to < 0 || to > end)
            to = end;
        Cluster cluster{text.sliced(from, to - from), {}};
        for (const QGlyphRun &run : line.glyphRuns(int(from), int(to - from))) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                cluster.parts.push_back({run.rawFont(), glyphs[i], positions[i]});
        }
        from = to;
        if (cluster.parts.empty())
            continue;
        if (!clusters.empty() && sharesGlyph(clusters.back(), cluster)) {
            Cluster &merged = clusters.back();
            merged.text += cluster.text;
            for (const auto &part : cluster.parts) {
                if (std::none_of(merged.parts.begin(), merged.parts.end(), [&](const auto &kept) {
                        return kept.glyph == part.glyph && kept.offset == part.offset && kept.raw == part.raw;
                    }))
                    merged.parts.push_back(part);
            }
        } else {
            clusters.push_back(std::move(cluster));
        }
    }
    return clusters;
}

} // namespace

// Drops the previous page's content and puts the tracked line width and font back to what a new
// content stream starts with, so the first stroke or glyph run writes its operator again where
// needed. The glyph use, the fonts seen and the run sizes carry on from page to page. With a
// height of 842, the matrix takes y = 10 to 832.
void PdfPage::begin(double height)
{
    out.clear();
    out += "1 0 0 -1 0 ";
    Pdf::number(out, height);
    out += " cm\n";
    lineWidth = 1;
    font = -1;
}

void PdfPage::point(QPointF p)
{
    Pdf::number(out, p.x());
    out += ' ';
    Pdf::number(out, p.y());
    out += ' ';
}

const std::string &PdfPage::GrownSizes::of(int cells, double grow)
{
    if (grow != by) {
        by = grow;
        sizes.clear();
    }
    if (size_t(cells) >= sizes.size()) {
        const size_t from = sizes.size();
        sizes.resize(size_t(cells) + 1);
        for (size_t n = from; n < sizes.size(); ++n)
            Pdf::number(sizes[n], double(n) + grow);
    }
    return sizes[size_t(cells)];
}

void PdfPage::fillRuns(QPointF origin, QSizeF unit, std::span<const QRect> runs, QSizeF grow)
{
    // The scale carries enough digits that a run a hundred modules along stays exact.
    out += "q ";
    Pdf::number(out, unit.width(), 9);
    out += " 0 0 ";
    Pdf::number(out, unit.height(), 9);
    out += ' ';
    point(origin);
    out += "cm\n";
    for (const QRect &run : runs) {
        Pdf::integer(out, run.x());
        out += ' ';
        Pdf::integer(out, run.y());
        out += ' ';
        out += across.of(run.width(), grow.width());
        out += ' ';
        out += down.of(run.height(), grow.height());
        out += " re\n";
    }
    out += "f Q\n";
}

void PdfPage::strokeRect(const QRectF &rect, double width)
{
    if (width != lineWidth) {
        Pdf::number(out, width);
        out += " w\n";
        lineWidth = width;
    }
    point(rect.topLeft());
    point(QPointF(rect.width(), rect.height()));
    out += "re S\n";
}

void PdfPage::showLines(const QTextLayout &layout, int lines, QPointF origin, double scale, QPointF offset)
{
    const QString &text = layout.text();
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (!showPlain(line, QStringView(text).sliced(line.textStart(), line.textLength())))
            showClusters(line, text);
        if (shown.empty())
            continue;
        out += "BT\n";
        show(shown, origin, scale, offset);
        out += "ET\n";
    }
}

// A line of the label fonts only, glyphs reading as its characters: shown run by run, as laid
// out. False, with nothing to show, for any other line.
bool PdfPage::showPlain(const QTextLine &line, QStringView text)
{
    shown.clear();
    const QList<QGlyphRun> runs = line.glyphRuns();
    Reading reading{text};
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const int face = faceOf(raw);
        if (face < 0)
            return false;
        const double em = raw.pixelSize();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            reading.glyph(Pdf::labelText(face, glyphs[i]));
            shown.push_back({face, glyphs[i], positions[i], Pdf::labelAdvance(face, glyphs[i]), em});
        }
        // Each run starts a new text matrix, as it always has.
        shown.push_back({-1, 0, {}, 0, 0});
    }
    if (!reading.readsAsTyped()) {
        shown.clear();
        return runs.isEmpty();
    }
    for (const Shown &glyph : shown)
        if (glyph.font >= 0)
            used.add(glyph.font, glyph.code);
    return true;
}

void PdfPage::showClusters(const QTextLine &line, const QString &text)
{
    shown.clear();
    for (Cluster &cluster : clustersOf(line, text)) {
        const Pdf::OtherGlyphs::Part &first = cluster.parts.front();
        const double em = first.raw.pixelSize();
        bool label = true;
        for (const auto &part : cluster.parts)
            label = label && faceOf(part.raw) >= 0;
        if (label) {
            // Label font glyphs mean what their font's map says; their order is the cluster's.
            for (const auto &part : cluster.parts) {
                const int face = faceOf(part.raw);
                used.add(face, part.glyph);
                shown.push_back({face, part.glyph, part.offset, Pdf::labelAdvance(face, part.glyph), em});
            }
            continue;
        }
        const QPointF at = first.offset;
        for (auto &part : cluster.parts)
            part.offset -= at;
        const Pdf::OtherGlyphs::Code code = others.code(cluster.parts, cluster.text);
        shown.push_back({code.font, code.code, at, code.advance, em});
    }
}

// The glyphs as TJ arrays, a point p of the layout landing at origin + scale · (p + offset): a
// new text matrix where the font, size or baseline changes (or a glyph of font -1 asks for one),
// adjustments where a glyph is not where the advances put it.
void PdfPage::show(const std::vector<Shown> &glyphs, QPointF origin, double scale, QPointF offset)
{
    bool open = false;      // within a TJ array
    bool inString = false;  // within its hex string
    double pen = 0;         // where the advances put the next glyph, layout units
    double baseline = 0;
    double em = 0;
    int shownFont = -1;
    const auto close = [&] {
        if (open)
            out += inString ? ">] TJ\n" : "] TJ\n";
        open = false;
    };
    for (const Shown &glyph : glyphs) {
        if (glyph.font < 0) {
            close();
            continue;
        }
        const QPointF at = glyph.at;
        if (!open || glyph.font != shownFont || glyph.em != em || std::abs(at.y() - baseline) > 1e-9) {
            close();
            if (glyph.font != font) {
                Pdf::fontName(out, glyph.font);
                out += " 1 Tf\n";
                font = glyph.font;
            }
            const double size = glyph.em * scale;
            Pdf::number(out, size);
            out += " 0 0 ";
            Pdf::number(out, -size);
            out += ' ';
            point(origin + (at + offset) * scale);
            out += "Tm [";
            open = true;
            inString = false;
            shownFont = glyph.font;
            baseline = at.y();
            em = glyph.em;
        } else {
            const double adjust = (pen - at.x()) * 1000 / em;
            if (std::abs(adjust) >= 0.0005) {
                if (inString)
                    out += '>';
                Pdf::number(out, adjust, 3);
                inString = false;
            }
        }
        if (!inString)
            out += '<';
        inString = true;
        Pdf::hex(out, glyph.code, Pdf::FontNumber::codeDigits(glyph.font));
        pen = at.x() + glyph.advance * em / 1000;
    }
    close();
}

int PdfPage::faceOf(const QRawFont &raw)
{
    for (const auto &[seen, face] : faces)
        if (seen == raw)
            return face;
    // The label face is looked up once per font; -1 is kept too, so a foreign font is not looked
    // up again.
    faces.emplace_back(raw, Pdf::labelFace(raw).value_or(-1));
    return faces.back().second;
}
