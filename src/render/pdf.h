// The whole list as one PDF document at true size, one page per sheet, and the rules that decide
// which rows take label positions: rows whose code cannot be made take none, and one document
// holds at most 50000 labels.
#pragma once

#include "barcode/encoded.h"
#include "doc/model.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

// A snapshot of everything rendering needs, taken on the main thread and handed to a worker.
struct RenderJob {
    QList<LabelRow> rows;
    SheetSpec sheet;
    int start = 1;
    Symbology symbology = Symbology::code128;
    bool showText = true;
    // Rows the store's checks found to have an error; none while not known. Only the preview
    // uses it, to skip such rows quickly on pages before the one shown.
    std::optional<QSet<QUuid>> bad = std::nullopt;
    bool borders = false;
    std::optional<int> printerDPI = std::nullopt; // symbols of whole dots for this printer

    bool operator==(const RenderJob &) const = default;
};

struct RenderResult {
    QByteArray data; // the PDF file; empty when nothing could be rendered
    int pages = 0;
    int labels = 0;      // labels drawn into positions
    int skippedRows = 0; // rows the document reaches left out because their code cannot be made
    bool capped = false; // the list asks for more labels than one document holds

    bool operator==(const RenderResult &) const = default;
};

namespace LabelRenderer {

// The most labels in one document.
inline constexpr int maxLabels = 50000;

// The label positions of the sheet in points, in slot order.
QList<QRectF> framesInPoints(const SheetSpec &sheet);

// The rows whose code can be made, in order, with their symbols by row id (shared with the
// encoding cache: a document of QR codes would otherwise hold every matrix twice).
struct Prepared {
    QList<LabelRow> rows;
    QHash<QUuid, std::shared_ptr<const Encoded>> codes;
    int skipped = 0;
};
Prepared prepare(const QList<LabelRow> &rows, Symbology symbology);

// Called on the rendering thread with 0 ... 1, once for every whole percent reached.
using Progress = std::function<void(double)>;

// Never fails: an unusable sheet, or a document that cannot be made (memory ran out), gives empty
// data and 0 pages.
RenderResult pdf(const RenderJob &job, const Progress &progress = {});

} // namespace LabelRenderer
