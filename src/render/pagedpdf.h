// A PDF document written into memory one page at a time, every page the same size, drawn in
// points from the top-left corner of the page with y growing downward. The writer keeps the
// page size in whole points; MediaBox::exact gives the finished pages their exact size.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>

#include <memory>
#include <optional>

class PagedPDF {
public:
    // size: the page in points. The first page is begun at once.
    explicit PagedPDF(QSizeF size);
    ~PagedPDF();
    PagedPDF(const PagedPDF &) = delete;
    PagedPDF &operator=(const PagedPDF &) = delete;

    // False when the document could not be begun; nothing can be drawn then.
    bool isOpen() const { return painter.isActive(); }
    // Draws on the current page, in points; state saved and restored by the caller as needed.
    QPainter &page() { return painter; }
    // Ends the current page and begins the next.
    void nextPage();
    // Ends the document and gives its bytes; none when it failed.
    std::optional<QByteArray> finish();

private:
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
};
