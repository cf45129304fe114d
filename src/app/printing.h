// Printing at true size. The PDF document's own pages go to the print system (never rasterised
// here), on paper of the sheet's size, without margins and unscaled, so that each label lands on
// its label. The printer object carries those settings, the print dialog lets the user choose the
// printer and its options, and the job is sent in the background. Two things are settled there
// with the chosen printer: its resolution, for which the document is drawn again when it was made
// for another (a printer prints whole dots, and bars that fall between them do not scan), and,
// for a printer that takes only its own paper sizes, the smallest of them that holds the page, so
// that the driver never shrinks or moves it to its default paper.
#pragma once

#include "destination.h"
#include "printer.h"
#include "printjob.h"

#include <QByteArray>
#include <QFuture>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

namespace Printing {

// What printing needs to know of a PDF document: its page count and its first page's media box
// in points.
struct Document {
    int pages = 0;
    QSizeF firstPage;
};
// None when the bytes are not a PDF or it has no page.
std::optional<Document> read(const QByteArray &pdf);

// True size: paper of the page's size (landscape when wider than high), margins 0, the full page.
QPageLayout layout(QSizeF page);
// That layout on the printer object, and the job title "Labels".
void setUp(QPrinter &printer, QSizeF page);

// Lets the user choose the printer and its settings for a document of `pages` pages; false when
// cancelled. The print dialog, or a stand-in that chooses without asking.
using Ask = std::function<bool(QPrinter &printer, int pages)>;
bool askWithDialog(QPrinter &printer, int pages);

// The resolution the chosen printer prints at, in dots per inch: the one chosen in the dialog
// (in the request's options), else the one the user saved for the printer, else its default.
std::optional<int> resolution(const PrintJob::Request &request, const Destination::Facts &printer);

// Draws the document again for a printer of `dpi` dots per inch; the PDF bytes, or none when it
// cannot. Called in the background.
using Redraw = Printer::Redraw;

// What became of a print: whether the print system (or the file) took the job, and a sentence for
// the window, empty when there is nothing to tell (cancelled, or not a document).
struct Outcome {
    bool sent = false;
    QString note;
};

// The Print button: nothing for bytes that are not a PDF with pages; otherwise set up, ask, and
// send the bytes to the chosen printer (or file) in the background. `madeFor` is the resolution
// the bytes were drawn for (none: for no printer in particular); when the printer's differs and
// there is a `redraw`, the bytes drawn for the printer's are sent instead. The future is already
// finished, with nothing sent, when the bytes are not a document or the dialog was cancelled.
QFuture<Outcome> print(const QByteArray &pdf, const Ask &ask = askWithDialog, std::optional<int> madeFor = std::nullopt,
                       const Redraw &redraw = {});

} // namespace Printing
