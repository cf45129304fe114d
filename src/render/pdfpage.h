// A label sink that writes the operators of one PDF page's content: points from the page's
// top-left corner, y downward, under one matrix that flips the page. Fill colour and line join
// are PDF's defaults (black, mitred), so only the line width and font are ever set, once each
// while they stay the same.
#pragma once

#include "labelsink.h"
#include "pdffonts.h"

#include <QRawFont>

#include <string>
#include <utility>
#include <vector>

class QGlyphRun;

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
    void showRun(const QGlyphRun &run, const QString &text, QPointF origin, double scale, QPointF offset);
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
    std::vector<std::pair<QRawFont, int>> faces; // fonts seen: label face, or -1 for another
};
