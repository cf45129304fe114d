// Our PDF documents printed through real printer drivers, read back as the dots a printer puts
// on paper: CUPS's ZPL label printer driver and its generic PCL laser printer (compiled from the
// sample drivers CUPS ships), and Ghostscript rasterising for a 1-bit office printer.
#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace TestSupport {

// What printing through the drivers needs and this machine lacks, in words; empty when all is
// there.
QString missingPrintTools();

// Compiles CUPS's sample drivers into the folder, among them zebra.ppd (the ZPL label printer)
// and generpcl.ppd (the generic PCL laser printer); false when ppdc fails.
bool compileSampleDrivers(const QString &folder);

// The resolutions, in dots per inch, that the PPD offers.
QList<int> resolutions(const QString &ppd);

// Each page of the PDF file as the ZPL driver sends it to the printer: the label's dots, one bit
// each, for a roll of labels of this size in millimetres. Empty when the driver fails.
QList<QImage> zplLabels(const QString &ppd, const QString &pdf, QSizeF labelMM, int dpi);

// Each page of the PDF file as CUPS's filters hand it to the PPD's driver (pdftopdf, then a
// rasteriser) on paper of this PPD size name, one bit a dot; nothing is printed in the printer's
// unprintable margins. Empty when the filters fail.
QList<QImage> cupsRasterPages(const QString &ppd, const QString &pdf, const QString &pageSize, int dpi);

// Each page of the PDF file as Ghostscript rasterises it for a printer of one bit a dot.
QList<QImage> ghostscriptPages(const QString &pdf, int dpi);

} // namespace TestSupport
