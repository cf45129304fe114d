// Gives every page of a finished PDF its exact media box. The PDF writer keeps page sizes in
// whole points (A4 becomes 595 x 842), so the boxes are set again afterwards with a real PDF
// library rather than by editing bytes.
#pragma once

#include <QByteArray>
#include <QSizeF>

#include <optional>

namespace MediaBox {

// Sets each page's box to size (points), keeping the top edge where the writer put it: the
// writer flips its y axis at the rounded page height, so the drawing stays exact only if the
// box is [0, top - height, width, top]. Also drops the document information, which holds
// nothing but the writer's name and a date. None when the bytes are not a readable PDF.
std::optional<QByteArray> exact(const QByteArray &pdf, QSizeF size);

} // namespace MediaBox
