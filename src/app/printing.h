// Printing at true size. The PDF document's own pages go to the print system unchanged (no
// re-drawing, no rasterising), on paper of the sheet's size, without margins and unscaled, so that
// each label lands on its label. The printer object carries those settings, the print dialog
// lets the user choose the printer and its options, and the job is sent in the background.
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QSizeF>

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

// True size: paper of the page's size (landscape when wider than high), margins 0, the full page,
// job title "Labels".
void setUp(QPrinter &printer, QSizeF page);

// Lets the user choose the printer and its settings for a document of `pages` pages; false when
// cancelled. The print dialog, or a stand-in that chooses without asking.
using Ask = std::function<bool(QPrinter &printer, int pages)>;
bool askWithDialog(QPrinter &printer, int pages);

// The Print button: nothing for bytes that are not a PDF with pages; otherwise set up, ask, and
// send the bytes to the chosen printer (or file) in the background. The future says whether the
// print system took the job; it is already finished with false when nothing was sent.
QFuture<bool> print(const QByteArray &pdf, const Ask &ask = askWithDialog);

} // namespace Printing
