// Joins the parts of a document drawn side by side into one PDF and gives every page its exact
// media box. The PDF writer keeps page sizes in whole points (A4 becomes 595 x 842), so the
// boxes are set again afterwards with a real PDF library rather than by editing bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>

#include <optional>

namespace MediaBox {

// The pages of all parts, in order, each with its box set to size (points), keeping the top
// edge where the writer put it: the writer flips its y axis at the rounded page height, so the
// drawing stays exact only if the box is [0, top - height, width, top]. The document
// information, which holds nothing but the writer's name and a date, is dropped. None when a
// part is not a readable PDF.
std::optional<QByteArray> exact(const QList<QByteArray> &parts, QSizeF size);

} // namespace MediaBox
