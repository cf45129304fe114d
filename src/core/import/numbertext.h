// Numbers as people type them into the editing fields, and numbers shown in the user's locale.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace NumberText {

// A whole number 0 to 999999999, ignoring grouping (commas, spaces, no-break spaces,
// apostrophes) wherever it stands; none for anything else, a sign or a point included.
std::optional<int> whole(QStringView text);

// A label quantity (Quantity::least to Quantity::most): a larger number gives the most, 0 gives 1.
std::optional<int> quantity(QStringView text);

// A length in millimetres in the locale's notation, or with a decimal comma or point.
std::optional<double> millimetres(QStringView text, const QLocale &locale);

// The value in the locale with at most two fraction digits, as few as needed, no grouping;
// the empty text for an infinite value or not a number.
QString show(double value, const QLocale &locale);

} // namespace NumberText
