// QPdfWriter at 7200 dots per inch: one device unit is 0.01 pt, so fractional sizes of fonts and
// bars survive.
#include "pagedpdf.h"

#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr int resolution = 7200;
constexpr double unitsPerPoint = resolution / 72.0;

} // namespace

PagedPDF::PagedPDF(QSizeF size)
{
    buffer.open(QIODevice::WriteOnly);
    writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setResolution(resolution);
    writer->setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(),
                                                QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    // The scale lets callers draw in points: 12 pt become 1200 device units. When begin fails the
    // painter stays inactive, which is what isOpen reports.
    if (painter.begin(writer.get()))
        painter.scale(unitsPerPoint, unitsPerPoint);
}

PagedPDF::~PagedPDF()
{
    if (painter.isActive())
        painter.end();
}

void PagedPDF::nextPage() { writer->newPage(); }

std::optional<QByteArray> PagedPDF::finish()
{
    // Ending the painter completes the document. A second call finds the painter inactive and
    // returns none.
    if (!painter.isActive() || !painter.end())
        return std::nullopt;
    // The writer was given a pointer to the buffer, so it is destroyed before the buffer is closed
    // and emptied.
    writer.reset();
    QByteArray written = buffer.data();
    buffer.close();
    buffer.setData(QByteArray());
    return written;
}
