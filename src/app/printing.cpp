// The print settings for true size, the dialog, and the hand-over of the bytes.
#include "printing.h"

#include <QCoreApplication>

// qpdf: use its std::shared_ptr interface, without the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include "printjob.h"

#include "sheet/geometry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>
#include <QtConcurrent>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cmath>

namespace {

using Geometry::pointsPerMM;

// The named paper of this size (A4, Letter, ...) when there is one, so that the printer takes it
// from the right tray; otherwise a paper of exactly this size. Sizes are in millimetres, upright.
QPageSize paper(QSizeF size)
{
    const QPageSize named(size, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const QSizeF namedSize = named.size(QPageSize::Millimeter);
    if (std::abs(namedSize.width() - size.width()) < 0.05 && std::abs(namedSize.height() - size.height()) < 0.05)
        return named;
    return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// "50 × 25 mm", to a tenth of a millimetre.
QString millimetres(QSizeF size)
{
    const auto tenth = [](double value) { return QString::number(std::round(value * 10) / 10); };
    return QStringLiteral("%1 \u00d7 %2 mm").arg(tenth(size.width()), tenth(size.height()));
}

// The job as the dialog left it, finished with the chosen printer's facts and sent. `page` is
// the first page's size in points.
Printing::Outcome deliver(QByteArray pdf, PrintJob::Request request, QSizeF page, std::optional<int> madeFor,
                          const Printing::Redraw &redraw)
{
    if (!request.outputFile.isEmpty()) {
        const QString file = QFileInfo(request.outputFile).fileName();
        if (PrintJob::send(pdf, request))
            return {true, QCoreApplication::translate("Printing", "Printed to %1.").arg(file)};
        return {false, QCoreApplication::translate("Printing", "Could not print to %1.").arg(file)};
    }
    Destination::Facts printer;
    printer.title = request.printer;
    if (std::optional<Destination::Facts> known = Destination::ask(request.printer))
        printer = std::move(*known);

    QString paperNote;
    if (!printer.customSizes) {
        // Left to itself the driver puts the page on its default paper, turned, moved or shrunk.
        const QSizeF size = page / pointsPerMM;
        const std::optional<Destination::Paper> paper = Destination::paperFor(size, printer.papers);
        if (!paper)
            return {false, QCoreApplication::translate("Printing", "%1 has no paper size that holds %2 pages; nothing was printed.")
                               .arg(printer.title, millimetres(size))};
        request.options.append({"media", paper->name});
        if (!Destination::sameSize(size, paper->size))
            paperNote = QCoreApplication::translate("Printing", "It has no paper of %1, so the pages go on its %2 paper.")
                            .arg(millimetres(size), paper->title.isEmpty()
                                                        ? millimetres(paper->size)
                                                        : QStringLiteral("%1 (%2)").arg(paper->title, millimetres(paper->size)));
    }

    const std::optional<int> dpi = Printing::resolution(request, printer);
    bool drawnForPrinter = dpi && dpi == madeFor;
    if (dpi && !drawnForPrinter && redraw) {
        if (QByteArray again = redraw(*dpi); !again.isEmpty()) {
            pdf = std::move(again);
            drawnForPrinter = true;
        }
    }

    if (!PrintJob::send(pdf, request))
        return {false, QCoreApplication::translate("Printing", "Could not print: %1 did not take the job.").arg(printer.title)};
    const QString sent = drawnForPrinter
        ? QCoreApplication::translate("Printing", "Sent to %1, drawn for its %2 dpi.").arg(printer.title).arg(*dpi)
        : QCoreApplication::translate("Printing", "Sent to %1.").arg(printer.title);
    return {true, paperNote.isEmpty() ? sent : sent + u' ' + paperNote};
}

} // namespace

namespace Printing {

std::optional<Document> read(const QByteArray &pdf)
{
    if (pdf.isEmpty())
        return std::nullopt;
    try {
        QPDF file;
        file.setSuppressWarnings(true);
        file.processMemoryFile("document", pdf.constData(), size_t(pdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(file).getAllPages();
        if (pages.empty())
            return std::nullopt;
        const QPDFObjectHandle::Rectangle box = pages.front().getMediaBox().getArrayAsRectangle();
        const QSizeF size(std::abs(box.urx - box.llx), std::abs(box.ury - box.lly));
        if (size.isEmpty())
            return std::nullopt;
        return Document{int(pages.size()), size};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QPageLayout layout(QSizeF page)
{
    const bool landscape = page.width() > page.height();
    // Paper sizes are given upright; the orientation turns them.
    const QSizeF upright(std::min(page.width(), page.height()) / pointsPerMM,
                         std::max(page.width(), page.height()) / pointsPerMM);
    QPageLayout layout(paper(upright), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
    // The whole paper, whatever margins the printer says it cannot print.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void setUp(QPrinter &printer, QSizeF page)
{
    printer.setPageLayout(layout(page));
    printer.setDocName(QCoreApplication::translate("Printing", "Labels", "the print job's name in the printer's queue"));
}

bool askWithDialog(QPrinter &printer, int pages)
{
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // Attached to the window the user is working in, or on its own when there is none.
    if (QWindow *key = QGuiApplication::focusWindow()) {
        dialog.winId();
        if (QWindow *own = dialog.windowHandle())
            own->setTransientParent(key);
    }
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> resolution(const PrintJob::Request &request, const Destination::Facts &printer)
{
    // A PPD printer's option, then the IPP attribute of driverless printers.
    for (const PrintJob::Options *options : {&request.options, &printer.saved}) {
        for (const char *name : {"Resolution", "printer-resolution"}) {
            if (const QByteArray value = PrintJob::option(*options, name); !value.isEmpty())
                return Destination::parseResolution(value);
        }
    }
    return printer.resolution;
}

QFuture<Outcome> print(const QByteArray &pdf, const Ask &ask, std::optional<int> madeFor, const Redraw &redraw)
{
    const std::optional<Document> document = read(pdf);
    if (!document)
        return QtFuture::makeReadyFuture(Outcome{});
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, document->firstPage);
    if (!ask(printer, document->pages))
        return QtFuture::makeReadyFuture(Outcome{});
    const PrintJob::Request request = PrintJob::request(printer, layout(document->firstPage));
    return QtConcurrent::run([pdf, request, page = document->firstPage, madeFor, redraw] {
        return deliver(pdf, request, page, madeFor, redraw);
    });
}

} // namespace Printing
