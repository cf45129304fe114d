// What an Office Open XML number format makes of a number cell that matters for a list: dates
// and times are shown as the format writes them, a format of zeros pads a code with leading
// zeros; every other number is its plain digits (see cellnumber.h).
#pragma once

#include <QString>

namespace Workbook {

class NumberFormat {
public:
    NumberFormat() = default;
    // A format by its code ("yyyy-mm-dd", "000000", "#,##0.00").
    static NumberFormat fromCode(const QString &code);
    // One of the formats a workbook may name by number alone (ECMA-376, 18.8.30).
    static NumberFormat builtIn(int id);

    // The text of a cell that stores `value` (its stored text) in this format.
    QString shown(QStringView value, bool date1904) const;

private:
    enum class Kind { number, zeros, date };
    Kind m_kind = Kind::number;
    QString m_code; // of a date, its first section
    int m_width = 0; // of a format of zeros
};

} // namespace Workbook
