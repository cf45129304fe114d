// Reading our PDF documents with tools nobody here wrote: poppler's pdfinfo and pdftoppm, and
// qpdf's structural check.
#pragma once

#include <QByteArray>
#include <QImage>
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

} // namespace TestSupport
