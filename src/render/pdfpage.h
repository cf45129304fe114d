// A label sink that writes the operators of one PDF page's content: points from the page's
// top-left corner, y downward, under one matrix that flips the page. Fill colour and line join
// are PDF's defaults (black, mitred), so only the line width and font are ever set, once each
// while they stay the same.
//
// Text is found and copied by readers from the glyphs' meanings (the fonts' ToUnicode maps) in
// the order the page shows them. A line of the label fonts whose glyphs read as its characters is
// shown run by run, as laid out. Any other line (other fonts' glyphs, joined Arabic letters,
// right-to-left words, glyphs that stand for several characters or in another order) is shown
// cluster by cluster in the order typed, each cluster's glyphs one Type 3 glyph that means the
// cluster's characters; a right-to-left run keeps its place on the page, only the order in the
// content changes, which is what mupdf reads by (poppler reads by position).
#pragma once

#include "labelsink.h"
#include "pdffonts.h"

#include <QRawFont>
#include <QStringView>

#include <string>
#include <utility>
#include <vector>

class QTextLine;

class PdfPage final : public LabelSink {
public:
    explicit PdfPage(Pdf::OtherGlyphs &others) : others(others) {}

    // Starts the content of a page `height` points high.
    void begin(double height);
    const std::string &content() const { return out; }
    // The label font glyphs shown on every page so far.
    const Pdf::GlyphUse &glyphs() const { return used; }

    void fillRuns(QPointF origin, QSizeF unit, std::span<const QRect> runs, QSizeF grow) override;
    void strokeRect(const QRectF &rect, double width) override;
    void showLines(const QTextLayout &layout, int lines, QPointF origin, double scale, QPointF offset) override;

private:
    // One glyph as shown: its font's number and code there, where it lands in layout units, its
    // advance in thousandths of an em and the em in layout units.
    struct Shown {
        int font = 0;
        unsigned code = 0;
        QPointF at;
        double advance = 0;
        double em = 0;
    };
    bool showPlain(const QTextLine &line, QStringView text);
    void showClusters(const QTextLine &line, const QString &text);
    void show(const std::vector<Shown> &glyphs, QPointF origin, double scale, QPointF offset);
    int faceOf(const QRawFont &raw);
    void point(QPointF p);

    std::string out;
    Pdf::GlyphUse used;
    Pdf::OtherGlyphs &others;
    double lineWidth = 1;
    // The sizes of runs as written, grown as the last symbol's, by cells. A page of QR labels
    // writes a few hundred thousand of them.
    struct GrownSizes {
        double by = 0;
        std::vector<std::string> sizes;
        const std::string &of(int cells, double grow);
    };
    GrownSizes across, down;
    int font = -1;
    std::vector<Shown> shown; // the glyphs of the run or line being shown
    std::vector<std::pair<QRawFont, int>> faces; // fonts seen: label face, or -1 for another
};
