// Handing the PDF bytes to CUPS, or to the file the user chose.
#include "printjob.h"

#include "files/atomicfile.h"
#include "sheet/geometry.h"

// qpdf: use its std::shared_ptr interface, without the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include <QPageLayout>
#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>

#include <cups/cups.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace {

// Where Qt's print dialog leaves the printer's own options the user chose, as names and values in
// turn: the CUPS print engine's property PPK_CupsOptions, which Qt defines only in a private header.
constexpr auto dialogOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Turns the printer object's settings into plain data, then delivers the PDF bytes by it.
// request() fills in either an output file with its page ranges or a CUPS destination with job
// options, and send() works from that data alone, so it never touches the printer object. A set
// output file takes precedence in send(); otherwise the bytes are streamed to CUPS. Both ways
// report failure as false.
QByteArray media(const QPageLayout &layout)
{
    const QPageSize size = layout.pageSize();
    if (size.id() != QPageSize::Custom && !size.key().isEmpty())
        return size.key().toUtf8();
    // CUPS reads custom sizes in points; the page's own width and height, as it is drawn. Qt keeps
    // points whole, millimetres exact.
    const QSizeF points = layout.fullRect(QPageLayout::Millimeter).size() * Geometry::pointsPerMM;
    // A 101.6 by 152.4 mm page gives Custom.288.00x432.00; turned to landscape it gives
    // Custom.432.00x288.00, since the full rectangle follows the orientation.
    return "Custom." + QByteArray::number(points.width(), 'f', 2) + 'x' +
           QByteArray::number(points.height(), 'f', 2);
}

// An empty result means no choice was made: request() then leaves the option out, and the user's
// saved default for the printer stays.
QByteArray sides(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexAuto: break;
    }
    return {};
}

// Only the chosen pages of the document, for printing to a file.
std::optional<QByteArray> selectPages(const QByteArray &pdf, const QPageRanges &ranges)
{
    try {
        QPDF in;
        in.setSuppressWarnings(true);
        in.processMemoryFile("document", pdf.constData(), size_t(pdf.size()));
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(in).getAllPages();
        QPDF out;
        out.emptyPDF();
        QPDFPageDocumentHelper outPages(out);
        for (size_t i = 0; i < pages.size(); ++i) {
            // Ranges count from 1 and the index from 0: with 2-3 chosen, indexes 1 and 2 pass. The
            // false appends each page, which keeps the document's order.
            if (ranges.contains(int(i) + 1))
                outPages.addPage(pages[i], false);
        }
        QPDFWriter writer(out);
        writer.setOutputMemory();
        writer.write();
        // getBuffer() works only after write() and passes ownership to the caller; the QByteArray
        // copies the bytes before the buffer is freed.
        std::unique_ptr<Buffer> buffer(writer.getBuffer());
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool writeFile(const QByteArray &pdf, const QString &path, const QPageRanges &ranges)
{
    // Without ranges the original bytes go out untouched; a selection is rebuilt by qpdf, and if
    // that fails nothing is written.
    std::optional<QByteArray> bytes = ranges.isEmpty() ? pdf : selectPages(pdf, ranges);
    if (!bytes)
        return false;
    return AtomicFile::write(path, *bytes).isEmpty();
}

} // namespace

namespace PrintJob {

QByteArray option(const Options &options, QByteArrayView name)
{
    for (auto it = options.crbegin(); it != options.crend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

Request request(const QPrinter &printer, const QPageLayout &paper)
{
    Request request;
    const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        request.outputFile = printer.outputFileName();
        request.pages = ranges;
        return request;
    }
    request.printer = printer.printerName();
    auto add = [&request](const QByteArray &name, const QByteArray &value) { request.options.append({name, value}); };
    // The dialog's choices first, so that the settings for true size below win over them.
    const QStringList chosen = printer.printEngine()->property(dialogOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        add(chosen[i].toUtf8(), chosen[i + 1].toUtf8());
    add("media", media(paper));
    // The page is already the paper's size: no fitting, no shrinking.
    add("print-scaling", "none");
    add("fit-to-page", "false");
    add("copies", QByteArray::number(std::max(printer.copyCount(), 1)));
    add("collate", printer.collateCopies() ? "true" : "false");
    if (!ranges.isEmpty())
        add("page-ranges", ranges.toString().toUtf8());
    if (const QByteArray side = sides(printer.duplex()); !side.isEmpty())
        add("sides", side);
    add("print-color-mode", printer.colorMode() == QPrinter::GrayScale ? "monochrome" : "color");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        add("outputorder", "reverse");
    return request;
}

bool send(const QByteArray &pdf, const Request &request)
{
    if (!request.outputFile.isEmpty())
        return writeFile(pdf, request.outputFile, request.pages);
    if (request.printer.isEmpty())
        return false;

    // "office/draft" splits into destination "office" and instance "draft"; without a slash the
    // instance is empty and goes to CUPS as null.
    const QByteArray destination = request.printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = request.printer.section(QLatin1Char('/'), 1).toUtf8();
    int count = 0;
    cups_option_t *options = nullptr;
    // The user's saved defaults for the printer first; the job's own settings win.
    if (cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.constData(),
                                             instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->num_options; ++i)
            count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &options);
        cupsFreeDests(1, dest);
    }
    // cupsAddOption() replaces a value of the same name, so this loop must run after the saved
    // defaults are added.
    for (const auto &[name, value] : request.options)
        count = cupsAddOption(name.constData(), value.constData(), count, &options);

    bool sent = false;
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destination.constData(), "Labels", count, options);
    if (job > 0 && cupsStartDocument(CUPS_HTTP_DEFAULT, destination.constData(), job, "Labels",
                                     CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE) {
        bool written = true;
        constexpr qsizetype chunk = 64 * 1024;
        // 150000 bytes go out as 65536, 65536 and 18928; the first refused piece ends the loop.
        for (qsizetype at = 0; written && at < pdf.size(); at += chunk) {
            written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at,
                                           size_t(std::min(chunk, pdf.size() - at))) == HTTP_STATUS_CONTINUE;
        }
        // The finishing call stands before the check of written, so a started document is closed
        // even after a failed write.
        sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, destination.constData()) == IPP_STATUS_OK && written;
    }
    // A job that was created but did not get its whole document is cancelled rather than left in
    // the queue.
    if (job > 0 && !sent)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, destination.constData(), job, 0);
    cupsFreeOptions(count, options);
    return sent;
}

} // namespace PrintJob
