// Which rows of a list one document reaches: rows are placed in order until the document holds
// its most labels, so the rows after that can be left unread by everything that only prints.
#pragma once

#include "doc/model.h"

#include <QList>

namespace LabelRenderer {

// The number of rows from the top of the list up to and including the row whose copies fill the
// document's last label position (all of them when the list asks for fewer labels). Only rows
// whose code can be made take labels; their codes are encoded on every core into the shared
// encoding cache on the way, so that checking and drawing these rows find them there.
qsizetype rowsInDocument(const QList<LabelRow> &rows, Symbology symbology);

// Whether the rows' labels fill the document, read as a list grows: each call encodes only the
// rows added since the last, and only once the rows could fill what is left of the document.
class DocumentFill {
public:
    explicit DocumentFill(Symbology symbology) : symbology(symbology) {}
    bool filledBy(const QList<LabelRow> &rows);

private:
    Symbology symbology;
    qsizetype counted = 0; // rows whose labels are known
    qint64 labels = 0;     // the labels of those rows
    qsizetype seen = 0;    // rows whose quantities are added up
    qint64 asked = 0;      // the labels asked for by rows [counted, seen)
};

// Whether any of the rows can take a label: a positive quantity and a code that can be made.
// Stops at the first one.
bool anyLabel(const QList<LabelRow> &rows, Symbology symbology);

} // namespace LabelRenderer
