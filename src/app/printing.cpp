// The print settings for true size, the dialog, and the hand-over of the bytes.
#include "printing.h"

// qpdf: use its std::shared_ptr interface, without the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include "printjob.h"

#include "sheet/geometry.h"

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

void setUp(QPrinter &printer, QSizeF page)
{
    const bool landscape = page.width() > page.height();
    // Paper sizes are given upright; the orientation turns them.
    const QSizeF upright(std::min(page.width(), page.height()) / pointsPerMM,
                         std::max(page.width(), page.height()) / pointsPerMM);
    QPageLayout layout(paper(upright), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
    // The whole paper, whatever margins the printer says it cannot print.
    layout.setMode(QPageLayout::FullPageMode);
    printer.setPageLayout(layout);
    printer.setDocName(QStringLiteral("Labels"));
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

QFuture<bool> print(const QByteArray &pdf, const Ask &ask)
{
    const std::optional<Document> document = read(pdf);
    if (!document)
        return QtFuture::makeReadyFuture(false);
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, document->firstPage);
    if (!ask(printer, document->pages))
        return QtFuture::makeReadyFuture(false);
    const PrintJob::Request request = PrintJob::request(printer);
    return QtConcurrent::run([pdf, request] { return PrintJob::send(pdf, request); });
}

} // namespace Printing
