// Where the labels of a sheet lie on the page, whether its numbers are usable, and the one
// sentence that tells the user what is wrong with them. Millimetres, origin at the top-left
// corner of the page, y downward.
#pragma once

#include "doc/model.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

namespace Geometry {

// Most label positions across or down; longest length; how far labels may reach past the
// right or bottom edge and still fit.
inline constexpr int maxCount = 100;
inline constexpr double maxLength = 2000;
inline constexpr double fitTolerance = 0.05;

// Drawing is in PDF points; the model keeps millimetres.
inline constexpr double pointsPerMM = 72 / 25.4;

// The eight lengths of a sheet, in the order every message test walks them.
enum class SheetLength { pageWidth, pageHeight, labelWidth, labelHeight, top, left, gapX, gapY };

// What the sheet's checks, the custom-size setter and the Sheet tab know of one length.
struct Length {
    SheetLength which;
    double SheetSpec::*field;
    double least; // the smallest value allowed, or with leastAllowed false the bound to exceed
    bool leastAllowed;
};

inline constexpr std::array<Length, 8> lengths = {{
    {SheetLength::pageWidth, &SheetSpec::pageWidth, 10, true},
    {SheetLength::pageHeight, &SheetSpec::pageHeight, 10, true},
    {SheetLength::labelWidth, &SheetSpec::labelWidth, 0, false},
    {SheetLength::labelHeight, &SheetSpec::labelHeight, 0, false},
    {SheetLength::top, &SheetSpec::top, 0, true},
    {SheetLength::left, &SheetSpec::left, 0, true},
    {SheetLength::gapX, &SheetSpec::gapX, 0, true},
    {SheetLength::gapY, &SheetSpec::gapY, 0, true},
}};

constexpr const Length &length(SheetLength which) { return lengths[static_cast<size_t>(which)]; }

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
// The same with the decimal point of the user's language ("63,5" in German), for sentences.
QString localMMText(double value);

} // namespace Geometry
