// One print job handed to CUPS as the PDF bytes themselves, with the options the printer object
// carries after the print dialog: the printer's own options chosen there (resolution, darkness,
// ...), the page's own size as media, no scaling, copies, page ranges, sides, colour and order.
// Printing to a file writes the bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPageRanges>
#include <QString>

#include <utility>

class QPageLayout;
class QPrinter;

namespace PrintJob {

using Options = QList<std::pair<QByteArray, QByteArray>>;

// The value of the option `name`, the last given winning as in CUPS; empty when it is not there.
QByteArray option(const Options &options, QByteArrayView name);

// Everything the job needs, read on the main thread from the printer object, with the paper as
// the page's own layout: not the printer object's, which Qt fits again to each printer chosen in
// the dialog (it drops a size the printer does not offer and rounds a custom one).
struct Request {
    QString printer;    // the CUPS destination, "name" or "name/instance"; empty when none
    QString outputFile; // set when the user chose to print to a file
    QPageRanges pages;  // the pages of that file; empty for all
    Options options;     // the later of two of the same name wins
};
Request request(const QPrinter &printer, const QPageLayout &paper);

// Sends the job and waits until the print system has taken it; false when it did not. Blocking:
// call it off the main thread.
bool send(const QByteArray &pdf, const Request &request);

} // namespace PrintJob
