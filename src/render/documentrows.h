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

// Whether any of the rows can take a label: a positive quantity and a code that can be made.
// Stops at the first one.
bool anyLabel(const QList<LabelRow> &rows, Symbology symbology);

} // namespace LabelRenderer
