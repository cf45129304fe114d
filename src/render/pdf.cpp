// The PDF document: which rows take positions, and every page drawn at the sheet's true size.
#include "pdf.h"

#include "labeldraw.h"
#include "pagedpdf.h"

#include "barcode/barcode.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"

#include <algorithm>

namespace {

constexpr double pointsPerMM = 72 / 25.4;

} // namespace

namespace LabelRenderer {

int perPage(const SheetSpec &sheet)
{
    return std::clamp(sheet.columns, 0, Geometry::maxCount) *
           std::clamp(sheet.rows, 0, Geometry::maxCount);
}

QList<QRectF> framesInPoints(const SheetSpec &sheet)
{
    QList<QRectF> frames = Geometry::frames(sheet);
    for (QRectF &frame : frames)
        frame = QRectF(frame.x() * pointsPerMM, frame.y() * pointsPerMM,
                       frame.width() * pointsPerMM, frame.height() * pointsPerMM);
    return frames;
}

Prepared prepare(const QList<LabelRow> &rows, Symbology symbology)
{
    Prepared prepared;
    prepared.rows.reserve(rows.size());
    for (const LabelRow &row : rows) {
        auto outcome = EncodingCache::shared().encoded(row.code, row.symbology.value_or(symbology));
        if (auto *encoded = std::get_if<Encoded>(&outcome)) {
            prepared.rows.append(row);
            prepared.codes.insert(row.id, std::move(*encoded));
        } else {
            ++prepared.skipped;
        }
    }
    return prepared;
}

RenderResult pdf(const QList<LabelRow> &rows, const SheetSpec &sheet, int start,
                 Symbology symbology, bool showText, bool borders, const Progress &progress)
{
    const Prepared prepared = prepare(rows, symbology);
    RenderResult empty;
    empty.skippedRows = prepared.skipped;
    if (!Geometry::isSane(sheet))
        return empty;

    qint64 total = 0;
    for (const LabelRow &row : prepared.rows)
        total += std::max(row.quantity, 0);
    const QList<Placement> placements =
        Layout::place(prepared.rows, perPage(sheet), start, maxLabels);
    // Copies are consecutive from page 0, so every page up to the last one holds labels.
    const int pages = placements.isEmpty() ? 1 : placements.last().page + 1;

    const QList<QRectF> frames = framesInPoints(sheet);

    PagedPDF document(QSizeF(sheet.pageWidth * pointsPerMM, sheet.pageHeight * pointsPerMM));
    if (!document.isOpen())
        return empty;
    QPainter &painter = document.page();
    qsizetype next = 0;
    int reported = -1;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            document.nextPage();
        const qsizetype first = next;
        while (next < placements.size() && placements[next].page == page)
            ++next;
        if (borders) {
            for (qsizetype i = first; i < next; ++i) {
                const int slot = placements[i].slot;
                if (slot >= 0 && slot < frames.size())
                    drawBorder(painter, frames[slot]);
            }
        }
        for (qsizetype i = first; i < next; ++i) {
            const Placement &placement = placements[i];
            const auto code = prepared.codes.constFind(placement.row.id);
            if (placement.slot >= 0 && placement.slot < frames.size() && code != prepared.codes.cend())
                drawLabel(painter, frames[placement.slot], *code, placement.row.text, showText);
        }
        const int percent = (page + 1) * 100 / pages;
        if (progress && percent != reported)
            progress(percent / 100.0);
        reported = percent;
    }

    const std::optional<QByteArray> data = document.finish();
    if (!data)
        return empty;
    RenderResult result;
    result.data = *data;
    result.pages = pages;
    result.labels = int(placements.size());
    result.skippedRows = prepared.skipped;
    result.capped = total > maxLabels;
    return result;
}

} // namespace LabelRenderer
