// The PDF document: which rows take positions, and every page drawn at the sheet's true size.
#include "pdf.h"

#include "documentrows.h"
#include "labeldraw.h"
#include "pdfdocument.h"

#include "barcode/barcode.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Geometry::pointsPerMM;
static_assert(EncodingCache::sharedLimit > LabelRenderer::maxLabels,
              "a checked document's symbols must all stay in the encoding cache for drawing");
// Long documents are drawn in parts side by side, one thread each, and joined; a part of fewer
// pages is not worth its thread.
constexpr int pagesPerPart = 8;
constexpr int maxParts = 4;

// Everything the pages are drawn from; shared read-only by the parts.
struct Drawing {
    const QList<Placement> &placements;
    QList<qsizetype> firsts; // the first placement of each page, then the end of the list
    QList<QRectF> frames;
    const QHash<QUuid, std::shared_ptr<const Encoded>> &codes;
    QSizeF size;
    bool showText;
    bool borders;
    DotGrid grid; // the printer's dots from the page's top-left corner, trimmed for its rasteriser
};

QList<qsizetype> pageStarts(const QList<Placement> &placements, int pages)
{
    QList<qsizetype> firsts(pages + 1, placements.size());
    for (qsizetype i = placements.size() - 1; i >= 0; --i)
        firsts[placements[i].page] = i;
    return firsts;
}

// Pages finished by all parts, reported once for every whole percent reached, in order.
class PageCount {
public:
    PageCount(int pages, const LabelRenderer::Progress &progress) : pages(pages), progress(progress) {}
    void pageDone()
    {
        if (!progress)
            return;
        const std::lock_guard lock(mutex);
        const int percent = ++done * 100 / pages;
        if (percent != reported)
            progress(percent / 100.0);
        reported = percent;
    }

private:
    const int pages;
    const LabelRenderer::Progress &progress;
    std::mutex mutex;
    int done = 0;
    int reported = -1;
};

void drawPage(LabelSink &sink, const Drawing &job, int page)
{
    const qsizetype first = job.firsts[page], end = job.firsts[page + 1];
    if (job.borders) {
        for (qsizetype i = first; i < end; ++i) {
            const int slot = job.placements[i].slot;
            if (slot >= 0 && slot < job.frames.size())
                LabelRenderer::drawBorder(sink, job.frames[slot]);
        }
    }
    for (qsizetype i = first; i < end; ++i) {
        const Placement &placement = job.placements[i];
        const auto code = job.codes.constFind(placement.row.id);
        if (placement.slot >= 0 && placement.slot < job.frames.size() && code != job.codes.cend())
            LabelRenderer::drawLabel(sink, job.frames[placement.slot], **code, placement.row.text,
                                     job.showText, job.grid);
    }
}

// Pages first ... end - 1 as a part of the document. Drawing objects live only for their page.
Pdf::Part drawPart(const Drawing &job, int first, int end, PageCount &counted, Pdf::OtherGlyphs &others)
{
    Pdf::PartWriter part(job.size, others);
    for (int page = first; page < end; ++page) {
        drawPage(part.beginPage(), job, page);
        part.endPage();
        counted.pageDone();
    }
    return part.finish();
}

} // namespace

namespace LabelRenderer {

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
        const auto outcome = EncodingCache::shared().outcome(row.code, row.symbology.value_or(symbology));
        if (const auto *encoded = std::get_if<Encoded>(outcome.get())) {
            prepared.rows.append(row);
            prepared.codes.insert(row.id, std::shared_ptr<const Encoded>(outcome, encoded));
        } else {
            ++prepared.skipped;
        }
    }
    return prepared;
}

RenderResult pdf(const RenderJob &render, const Progress &progress)
{
    const SheetSpec &sheet = render.sheet;
    // Rows past the one that fills the last label are not encoded; one that could take a label
    // is enough to know the list asks for more than the document holds.
    const qsizetype reached = rowsInDocument(render.rows, render.symbology);
    const Prepared prepared = prepare(render.rows.first(reached), render.symbology);
    RenderResult empty;
    empty.skippedRows = prepared.skipped;
    if (!Geometry::isSane(sheet))
        return empty;

    qint64 total = 0;
    for (const LabelRow &row : prepared.rows)
        total += std::max(row.quantity, 0);
    const int perPage = Layout::perPage(sheet);
    const QList<Placement> placements = Layout::place(prepared.rows, perPage, render.start, maxLabels);
    const int pages = Layout::pageCount(int(placements.size()), perPage, render.start);

    const Drawing job{placements, pageStarts(placements, pages), framesInPoints(sheet), prepared.codes,
                    QSizeF(sheet.pageWidth * pointsPerMM, sheet.pageHeight * pointsPerMM),
                    render.showText, render.borders, DotGrid::ofPrinter(render.printerDPI).trimmed()};
    PageCount counted(pages, progress);
    const int count = std::clamp(pages / pagesPerPart, 1, std::clamp(QThread::idealThreadCount(), 1, maxParts));
    std::vector<Pdf::Part> parts(static_cast<size_t>(count));
    Pdf::OtherGlyphs others;
    // Memory running out (the compressor's or a page's) fails the document, never the program:
    // an exception must not leave a helper thread.
    std::atomic<bool> failed = false;
    const auto draw = [&](int part) {
        try {
            parts[size_t(part)] = drawPart(job, pages * part / count, pages * (part + 1) / count, counted, others);
        } catch (const std::exception &) {
            failed = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int part = 1; part < count; ++part)
            helpers.emplace_back(draw, part);
        draw(0);
    }
    RenderResult result;
    try {
        if (!failed)
            result.data = Pdf::join(parts, job.size, others);
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed)
        return empty;
    result.pages = pages;
    result.labels = int(placements.size());
    result.skippedRows = prepared.skipped;
    result.capped = total > maxLabels || anyLabel(render.rows.sliced(reached), render.symbology);
    return result;
}

} // namespace LabelRenderer
