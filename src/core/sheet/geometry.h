// Where the labels of a sheet lie on the page, whether its numbers are usable, and the one
// sentence that tells the user what is wrong with them. Millimetres, origin at the top-left
// corner of the page, y downward.
#pragma once

#include "doc/model.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace Geometry {

// Most label positions across or down; longest length; how far labels may reach past the
// right or bottom edge and still fit.
inline constexpr int maxCount = 100;
inline constexpr double maxLength = 2000;
inline constexpr double fitTolerance = 0.05;

// One rectangle per label position, row by row from the top, left to right within a row.
// Counts above 100 are cut to 100; no validation (callers test isSane first).
QList<QRectF> frames(const SheetSpec &sheet);

// All lengths finite and in range; the counts and whether the labels fit play no part.
bool isSane(const SheetSpec &sheet);

// Sane, counts in range, and the labels fit on the page.
bool fits(const SheetSpec &sheet);

// The first thing wrong with the sheet, as a sentence for the user; none when it fits.
std::optional<QString> problem(const SheetSpec &sheet);

// A length for the messages: hundredths, halves away from zero, trailing zeros dropped
// ("210", "63.5", "2.13"); "?" for a value that is not a finite number.
QString mmText(double value);

} // namespace Geometry
