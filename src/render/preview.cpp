// One page of the document as a bitmap: the page's rows chosen as the PDF document chooses them,
// the labels drawn with the PDF's own drawing code.
#include "preview.h"

#include "labeldraw.h"

#include "barcode/barcode.h"
#include "sheet/geometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using Geometry::pointsPerMM;
// In pixels. An A4 page, 297 mm high, is thus drawn at no more than 3000 / 297, about 10.1 pixels
// per mm.
constexpr double longestSide = 3000;

// An empty function counts as not cancelled, so callers may pass none.
bool isCancelled(const LabelRenderer::Cancelled &cancelled) { return cancelled && cancelled(); }

// Clear pixels around each label's picture, for the edges that anti-aliasing softens.
constexpr int labelMargin = 1;

void outline(QPainter &painter, const QRectF &rect)
{
    QPen pen(QColor::fromRgbF(0.55f, 0.75f, 1), 0.5);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half-point pen straddles its path, so the path is drawn a quarter point inside and the
    // stroke ends flush with the frame.
    painter.drawRect(rect.adjusted(0.25, 0.25, -0.25, -0.25));
}

// One label alone on a transparent picture, placed within its pixels as the key says, with the
// margin around it.
QImage labelPicture(const LabelRenderer::LabelPictures::Key &key, const Encoded &encoded)
{
    // Rounded up so that a part-covered last pixel still fits: a fraction of 0.4 and a scaled
    // width of 100.3 need 101 pixels, 103 with both margins.
    const QSize size(int(std::ceil(key.fraction.x() + key.size.width() * key.scale)) + 2 * labelMargin,
                     int(std::ceil(key.fraction.y() + key.size.height() * key.scale)) + 2 * labelMargin);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shifted before scaling, since the margin and fraction are in pixels while the label is drawn
    // in points.
    painter.translate(labelMargin + key.fraction.x(), labelMargin + key.fraction.y());
    painter.scale(key.scale, key.scale);
    // The page's dots as seen from the label's corner; the picture shows the dots as printed, untrimmed.
    const DotGrid grid{key.dot, -key.phase};
    LabelRenderer::drawLabel(painter, QRectF(QPointF(), key.size), encoded, key.text, key.showText, grid);
    return picture;
}

} // namespace

namespace LabelRenderer {

// Gives nothing only when cancelled; a page without labels is an empty result.
std::optional<PageRows> pageRows(const RenderJob &job, int page, const Cancelled &cancelled)
{
    PageRows result;
    bool stopped = false;
    const auto takes = [&](const LabelRow &row, bool onPage) {
        // Once set, the flag refuses every later row without encoding it, so the placing runs out
        // quickly.
        if (stopped || (stopped = isCancelled(cancelled)))
            return false;
        // Off the page only whether the row takes positions matters, and the checks know.
        if (!onPage && job.bad)
            return !job.bad->contains(row.id);
        const auto outcome = EncodingCache::shared().outcome(row.code, row.symbology.value_or(job.symbology));
        const auto *encoded = std::get_if<Encoded>(outcome.get());
        if (!encoded)
            return false;
        // Kept by row id so that pageImage can draw the label without encoding it again.
        if (onPage)
            result.codes.insert(row.id, *encoded);
        return true;
    };
    result.placements =
        Layout::placePages(job.rows, Layout::perPage(job.sheet), job.start, maxLabels, page, page + 1, takes);
    // Rows refused after the stop look like unusable ones, so these placements are wrong and must
    // be dropped.
    if (stopped)
        return std::nullopt;
    return result;
}

// The temporary holds no pictures, so each call draws its labels afresh.
std::optional<QImage> pageImage(const RenderJob &job, int page, double pixelsPerMM, const Cancelled &cancelled)
{
    return LabelPictures().pageImage(job, page, pixelsPerMM, cancelled);
}

std::optional<QImage> LabelPictures::pageImage(const RenderJob &job, int page, double pixelsPerMM,
                                               const Cancelled &cancelled)
{
    const SheetSpec &sheet = job.sheet;
    if (!Geometry::isSane(sheet) || !std::isfinite(pixelsPerMM) || pixelsPerMM <= 0)
        return std::nullopt;
    const double scale =
        std::min(longestSide / std::max(sheet.pageWidth, sheet.pageHeight), pixelsPerMM);
    const long width = std::lround(sheet.pageWidth * scale);
    const long height = std::lround(sheet.pageHeight * scale);
    // A tiny scale can round a side to nothing: 297 mm at 0.001 pixels per mm gives 0.
    if (width < 1 || height < 1)
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;

    const auto chosen = pageRows(job, page, cancelled);
    if (!chosen)
        return std::nullopt;

    QHash<Key, QImage> kept;
    {
        // Locked only for the copy, which shares its data, so other calls need not wait while this
        // one draws.
        const std::lock_guard lock(m_mutex);
        kept = m_labels;
    }
    QHash<Key, QImage> drawn;
    const double pixelsPerPoint = scale / pointsPerMM;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    // On a sheet whose labels do not fit, the ones off the page are not drawn at all.
    const double tolerance = Geometry::fitTolerance * pointsPerMM;
    const QRectF paper = QRectF(0, 0, sheet.pageWidth * pointsPerMM, sheet.pageHeight * pointsPerMM)
                            .adjusted(-tolerance, -tolerance, tolerance, tolerance);
    const auto onPage = [&paper](const QRectF &frame) { return paper.contains(frame); };
    const QList<QRectF> frames = framesInPoints(sheet);
    for (const QRectF &frame : frames)
        if (onPage(frame))
            outline(painter, frame);
    const DotGrid grid = DotGrid::ofPrinter(job.printerDPI);
    // Labels that start alike within a dot share a picture.
    const auto phase = [&grid](QPointF corner) {
        // Without a dot grid the position on the page must not tell keys apart, or equal labels
        // would stop sharing.
        if (!grid)
            return QPointF();
        // The remainder lies within one dot, also for negative corners: with dots of 0.24, a
        // corner at 10 is 41 whole dots (9.84) and 0.16 over.
        return QPointF(corner.x() - std::floor(corner.x() / grid.dot) * grid.dot,
                       corner.y() - std::floor(corner.y() / grid.dot) * grid.dot);
    };
    // The label pictures are already in pixels, and the page's scale would size them a second
    // time.
    painter.resetTransform();
    for (const Placement &placement : chosen->placements) {
        if (placement.slot < 0 || placement.slot >= frames.size())
            continue;
        const auto code = chosen->codes.constFind(placement.row.id);
        if (code == chosen->codes.cend())
            continue;
        const QRectF frame = frames[placement.slot];
        if (!onPage(frame))
            continue;
        const QPointF origin(frame.x() * pixelsPerPoint, frame.y() * pixelsPerPoint);
        const QPoint pixel(int(std::floor(origin.x())), int(std::floor(origin.y())));
        // The key must hold everything labelPicture's drawing depends on, or a picture of another
        // look would be reused. An origin of 100.25 splits into pixel 100 and a fraction of 0.25,
        // which changes the softened edges.
        const Key key{placement.row.code, placement.row.symbology.value_or(job.symbology), placement.row.text,
                      job.showText, frame.size(), origin - pixel, pixelsPerPoint, grid.dot, phase(frame.topLeft())};
        QImage label = drawn.value(key);
        if (label.isNull())
            label = kept.value(key);
        if (label.isNull()) {
            // Leaving here keeps the earlier pictures, as m_labels is replaced only after a whole
            // page.
            if (isCancelled(cancelled))
                return std::nullopt;
            label = labelPicture(key, *code);
        }
        // Reused pictures are entered too, or they would be lost when this set replaces the kept
        // one.
        drawn.insert(key, label);
        painter.drawImage(pixel - QPoint(labelMargin, labelMargin), label);
    }
    painter.end();
    const std::lock_guard lock(m_mutex);
    // Replaced, not merged, so the pictures kept are those of the last page finished and do not
    // pile up.
    m_labels = std::move(drawn);
    return image;
}

size_t qHash(const LabelPictures::Key &key, size_t seed)
{
    // A field added to the key and its equality belongs here too, or keys differing only in it
    // would all collide.
    return qHashMulti(seed, key.code, int(key.type), key.text, key.showText, key.size.width(), key.size.height(),
                      key.fraction.x(), key.fraction.y(), key.scale, key.dot, key.phase.x(), key.phase.y());
}

} // namespace LabelRenderer
