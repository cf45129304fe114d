// One page of the document as a bitmap: the page's rows chosen as the PDF document chooses them,
// the labels drawn with the PDF's own drawing code.
#include "preview.h"

#include "labeldraw.h"
#include "pdf.h"

#include "barcode/barcode.h"
#include "sheet/geometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pointsPerMM = 72 / 25.4;
constexpr double longestSide = 3000;

bool isCancelled(const LabelRenderer::Cancelled &cancelled) { return cancelled && cancelled(); }

void outline(QPainter &painter, const QRectF &rect)
{
    QPen pen(QColor::fromRgbF(0.55f, 0.75f, 1), 0.5);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0.25, 0.25, -0.25, -0.25));
}

} // namespace

namespace LabelRenderer {

std::optional<PageRows> pageRows(int page, const QList<LabelRow> &rows, Symbology symbology,
                                 int perPage, int start, const std::optional<QSet<QUuid>> &bad,
                                 int limit, const Cancelled &cancelled)
{
    PageRows result;
    if (perPage <= 0 || page < 0)
        return result;
    const qint64 pageStart = qint64(page) * perPage;
    const qint64 pageEnd = pageStart + perPage;
    qint64 cursor = std::clamp(start, 1, perPage) - 1;
    qint64 remaining = std::max(limit, 0);
    for (const LabelRow &row : rows) {
        if (remaining == 0 || cursor >= pageEnd)
            break;
        if (isCancelled(cancelled))
            return std::nullopt;
        const qint64 count = std::min<qint64>(std::max(row.quantity, 0), remaining);
        const qint64 next = cursor + count;
        const qint64 from = std::max(cursor, pageStart);
        const qint64 to = std::min(pageEnd, next);
        if (bad && from >= to) {
            // Off the page: only whether the row takes positions matters, and the checks know.
            if (!bad->contains(row.id)) {
                cursor = next;
                remaining -= count;
            }
            continue;
        }
        auto outcome =
            EncodingCache::shared().encoded(row.code, row.symbology.value_or(symbology));
        auto *encoded = std::get_if<Encoded>(&outcome);
        if (!encoded)
            continue;
        if (from < to) {
            result.codes.insert(row.id, std::move(*encoded));
            for (qint64 i = from; i < to; ++i)
                result.placements.append(Placement{page, int(i - pageStart), row});
        }
        cursor = next;
        remaining -= count;
    }
    return result;
}

std::optional<QImage> pageImage(const QList<LabelRow> &rows, const SheetSpec &sheet, int start,
                                Symbology symbology, bool showText, int page, double pixelsPerMM,
                                const std::optional<QSet<QUuid>> &bad, const Cancelled &cancelled)
{
    if (!Geometry::isSane(sheet) || !std::isfinite(pixelsPerMM) || pixelsPerMM <= 0)
        return std::nullopt;
    const double scale =
        std::min(longestSide / std::max(sheet.pageWidth, sheet.pageHeight), pixelsPerMM);
    const long width = std::lround(sheet.pageWidth * scale);
    const long height = std::lround(sheet.pageHeight * scale);
    if (width < 1 || height < 1)
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;

    const auto chosen =
        pageRows(page, rows, symbology, perPage(sheet), start, bad, maxLabels, cancelled);
    if (!chosen)
        return std::nullopt;

    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale / pointsPerMM, scale / pointsPerMM);
    const QList<QRectF> frames = framesInPoints(sheet);
    for (const QRectF &frame : frames)
        outline(painter, frame);
    for (const Placement &placement : chosen->placements) {
        if (placement.slot < 0 || placement.slot >= frames.size())
            continue;
        if (isCancelled(cancelled))
            return std::nullopt;
        const auto code = chosen->codes.constFind(placement.row.id);
        if (code != chosen->codes.cend())
            drawLabel(painter, frames[placement.slot], *code, placement.row.text, showText);
    }
    painter.end();
    return image;
}

} // namespace LabelRenderer
