#include "import/cellnumber.h"

#include <QLocale>

#include <cmath>

namespace Workbook {

std::optional<QString> numberText(QStringView stored)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(stored.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString padded(const QString &number, int width)
{
    const bool whole = !number.isEmpty()
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!whole || number.size() >= width)
        return number;
    return QString(width - number.size(), u'0') + number;
}

} // namespace Workbook
