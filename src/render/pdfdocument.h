// A PDF document drawn in parts side by side: each part writes the compressed content of its
// pages, and the parts are joined into one file with the fonts they used.
#pragma once

#include "pdffonts.h"
#include "pdfpage.h"

#include <QByteArray>
#include <QSizeF>

#include <string>
#include <vector>

namespace Pdf {

struct Part {
    std::string streams;      // the pages' compressed contents, one after another
    std::vector<size_t> ends; // where each page's ends
    GlyphUse glyphs;
};

class PartWriter {
public:
    // Pages of `size` points; glyphs of other fonts are collected in `others`, shared by all
    // parts of the document.
    PartWriter(QSizeF size, OtherGlyphs &others) : height(size.height()), page(others) {}
    // Starts the next page and gives what to draw it on.
    LabelSink &beginPage();
    void endPage();
    Part finish();

private:
    double height;
    PdfPage page;
    Deflate deflate;
    Part part;
};

// The pages of all parts, in order, each exactly `size` points.
QByteArray join(const std::vector<Part> &parts, QSizeF size, const OtherGlyphs &others);

} // namespace Pdf
