// Page content. Symbols are filled as runs under one matrix per symbol, so the runs are small
// whole numbers. Text is one BT ... ET per line: each run of glyphs of one font is one TJ of
// glyph codes, with adjustments only where the layout's positions differ from the advances.
#include "pdfpage.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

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
    for (int i = 0; i < lines; ++i) {
        const QList<QGlyphRun> runs = layout.lineAt(i).glyphRuns();
        if (runs.isEmpty())
            continue;
        out += "BT\n";
        for (const QGlyphRun &run : runs)
            showRun(run, layout.text(), origin, scale, offset);
        out += "ET\n";
    }
}

int PdfPage::faceOf(const QRawFont &raw)
{
    for (const auto &[seen, face] : faces)
        if (seen == raw)
            return face;
    faces.emplace_back(raw, Pdf::labelFace(raw).value_or(-1));
    return faces.back().second;
}

void PdfPage::showRun(const QGlyphRun &run, const QString &text, QPointF origin, double scale, QPointF offset)
{
    const QRawFont raw = run.rawFont();
    const int face = faceOf(raw);
    const double em = raw.pixelSize();
    const double size = em * scale;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    bool open = false;      // within a TJ array
    bool inString = false;  // within its hex string
    double pen = 0;         // where the advances put the next glyph, layout units
    double baseline = 0;
    int shownFont = -1;
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        int glyphFont = face;
        unsigned code = glyphs[i];
        double advance = 0;
        if (face >= 0) {
            used.add(face, glyphs[i]);
            advance = Pdf::labelAdvance(face, glyphs[i]);
        } else {
            const Pdf::OtherGlyphs::Code other = others.code(raw, glyphs[i], text);
            glyphFont = other.font;
            code = other.code;
            advance = other.advance;
        }
        const QPointF at = positions[i];
        if (!open || glyphFont != shownFont || std::abs(at.y() - baseline) > 1e-9) {
            if (open)
                out += inString ? ">] TJ\n" : "] TJ\n";
            if (glyphFont != font) {
                Pdf::fontName(out, glyphFont);
                out += " 1 Tf\n";
                font = glyphFont;
            }
            Pdf::number(out, size);
            out += " 0 0 ";
            Pdf::number(out, -size);
            out += ' ';
            point(origin + (at + offset) * scale);
            out += "Tm [";
            open = true;
            inString = false;
            shownFont = glyphFont;
            baseline = at.y();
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
        Pdf::hex(out, code, Pdf::FontNumber::codeDigits(glyphFont));
        pen = at.x() + advance * em / 1000;
    }
    if (open)
        out += inString ? ">] TJ\n" : "] TJ\n";
}
