// Reading our PDF documents with tools nobody here wrote: poppler's pdfinfo, pdftoppm,
// pdftotext and pdffonts, mupdf's mutool, and qpdf's structural check.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <optional>

namespace TestSupport {

// What pdfinfo reports of a document.
struct PDFInfo {
    int pages = 0;
    QSizeF pageSize; // of the first page, in points
};
std::optional<PDFInfo> pdfInfo(const QByteArray &pdf);

// The output of qpdf --check when it finds a problem; empty when the file is sound.
QString qpdfProblems(const QByteArray &pdf);

// The drawing operators of one page (from 1), uncompressed by qpdf.
QString pageContent(const QByteArray &pdf, int page);

// One page (from 1) rasterised by pdftoppm at the resolution, anti-aliased, in grey; only the
// area given in pixels of that resolution, when one is given.
QImage rasterise(const QByteArray &pdf, int page, double dpi, const QRect &area = {});

// One page (from 1) rasterised by pdftoppm at the resolution, anti-aliased, in colour.
QImage rasteriseInColour(const QByteArray &pdf, int page, double dpi);

// One page (from 1) drawn by mupdf (mutool draw) at the resolution, anti-aliased, in colour.
QImage rasteriseWithMupdf(const QByteArray &pdf, int page, double dpi);

// The text mupdf (mutool draw -F txt) finds on one page (from 1).
QString mupdfText(const QByteArray &pdf, int page);

// The text pdftotext finds on one page (from 1), in the order of the page's content.
QString pageText(const QByteArray &pdf, int page);

// The text pdftotext finds on one page (from 1) in reading order, as viewers search and copy it.
QString readingText(const QByteArray &pdf, int page);

// The words pdftotext finds on one page (from 1), each with its box in points from the page's
// top-left corner.
struct Word {
    QString text;
    QRectF box;
};
QList<Word> pageWords(const QByteArray &pdf, int page);

// The ToUnicode map of the font whose name ends in `font` (after its subset tag): the text each
// code stands for, by code. Read from qpdf's uncompressed form of the document.
QHash<uint, QString> unicodeMap(const QByteArray &pdf, const QString &font);

// The fonts pdffonts lists: one line per font, its name, type, encoding and whether it is
// embedded, a subset and mapped to Unicode.
QStringList fonts(const QByteArray &pdf);

} // namespace TestSupport
