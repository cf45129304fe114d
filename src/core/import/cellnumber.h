// The text of a workbook's number cell: the number itself, in plain digits, so that a code
// stored as a number keeps all its digits and a quantity is read as the number it is.
#pragma once

#include <QString>

#include <optional>

namespace Workbook {

// The number as plain decimal digits with a point: no exponent, no grouping, no more digits
// than tell the number apart ("4006381333931", "2.5", "-0.125"); none when the text is no number.
std::optional<QString> numberText(QStringView stored);

// The digits of a whole number padded with zeros to `width`, as a format of zeros shows it
// ("00012345"); other numbers as they are.
QString padded(const QString &number, int width);

} // namespace Workbook
