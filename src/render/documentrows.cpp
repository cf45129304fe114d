// Rows are encoded in blocks spread over the cores, then counted in order, until the row that
// fills the last label.
#include "documentrows.h"

#include "pdf.h"

#include "barcode/barcode.h"

#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Rows per block at most: enough to keep the threads busy.
constexpr qsizetype blockSize = 4096;

bool encodes(const LabelRow &row, Symbology symbology)
{
    return std::holds_alternative<Encoded>(
        *EncodingCache::shared().outcome(row.code, row.symbology.value_or(symbology)));
}

bool takesLabels(const LabelRow &row, Symbology symbology)
{
    return row.quantity > 0 && encodes(row, symbology);
}

// Whether each row of rows[from, end) takes labels, worked out on every core.
std::vector<char> labelled(const QList<LabelRow> &rows, qsizetype from, qsizetype end, Symbology symbology)
{
    std::vector<char> result(size_t(end - from));
    // A thread is worth starting for a few hundred rows, not for the few a block near the end may hold.
    const int threads = int(std::clamp<qsizetype>((end - from) / 256, 1, std::clamp(QThread::idealThreadCount(), 1, 8)));
    auto work = [&](int part) {
        for (qsizetype i = from + part; i < end; i += threads)
            result[size_t(i - from)] = takesLabels(rows[i], symbology);
    };
    std::vector<std::jthread> helpers;
    for (int part = 1; part < threads; ++part)
        helpers.emplace_back(work, part);
    work(0);
    return result;
}

} // namespace

namespace LabelRenderer {

qsizetype rowsInDocument(const QList<LabelRow> &rows, Symbology symbology)
{
    qint64 labels = 0;
    qsizetype from = 0;
    while (from < rows.size()) {
        // A block ends where its rows, were they all good, would fill the document: every row
        // in it is then needed, and none past the last label is encoded.
        qsizetype end = from;
        for (qint64 ahead = 0; end < rows.size() && end - from < blockSize && ahead < maxLabels - labels; ++end)
            ahead += std::max(rows[end].quantity, 0);
        const std::vector<char> takes = labelled(rows, from, end, symbology);
        for (qsizetype i = from; i < end; ++i) {
            if (takes[size_t(i - from)])
                labels += rows[i].quantity;
            if (labels >= maxLabels)
                return i + 1;
        }
        from = end;
    }
    return rows.size();
}

bool DocumentFill::filledBy(const QList<LabelRow> &rows)
{
    for (; seen < rows.size(); ++seen)
        asked += std::max(rows[seen].quantity, 0);
    if (labels + asked < maxLabels)
        return false;
    const std::vector<char> takes = labelled(rows, counted, seen, symbology);
    for (qsizetype i = counted; i < seen; ++i)
        if (takes[size_t(i - counted)])
            labels += rows[i].quantity;
    counted = seen;
    asked = 0;
    return labels >= maxLabels;
}

bool anyLabel(const QList<LabelRow> &rows, Symbology symbology)
{
    return std::any_of(rows.begin(), rows.end(), [&](const LabelRow &row) { return takesLabels(row, symbology); });
}

} // namespace LabelRenderer
