// What the print system says of one printer before a job goes to it: its name for people, the
// options the user saved for it, the resolution it prints at by default, and its paper sizes.
#pragma once

#include "printjob.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace Destination {

// One paper size the printer offers: its IPP name (for the job's media option), its name for
// people (empty when the printer gives none), and its width across the printer and its length,
// in millimetres.
struct Paper {
    QByteArray name;
    QString title;
    QSizeF size;
};

struct Facts {
    QString title;              // the printer's description, or its name
    PrintJob::Options saved;    // the user's saved options for it (lpoptions)
    std::optional<int> resolution; // its default, in dots per inch
    bool customSizes = true;    // it takes paper of any size within its limits
    QList<Paper> papers;
};

// Asks the print system about a destination, "name" or "name/instance"; none when it does not
// know it. Blocking: call it off the main thread.
std::optional<Facts> ask(const QString &printer);

// The dots per inch of a resolution as CUPS writes it: "203dpi", "300x300dpi", "600x300dpi" (the
// smaller: a symbol is drawn in whole dots both ways), "8dpcm" or "8dpmm". None for other text and
// for resolutions no document is drawn for (below 72 or above 4800 dpi).
std::optional<int> parseResolution(QByteArrayView text);

// Whether a page and a paper, in millimetres, have one size, up to a point, either way round.
bool sameSize(QSizeF page, QSizeF paper);

// The smallest of `papers` that holds a page of `page` millimetres (width, height) as it is,
// else the smallest that holds it turned; none when no paper holds it.
std::optional<Paper> paperFor(QSizeF page, const QList<Paper> &papers);

} // namespace Destination
