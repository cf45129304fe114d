#include "import/cellnumber.h"

#include <QLocale>

#include <cmath>

namespace Workbook {

namespace {

// Whether a stored number is already in its plain form: digits, perhaps a minus and a point
// with digits after it, no leading zero before other digits and no trailing zero after a point,
// as spreadsheets store nearly every number (so the common case costs no conversion).
bool isPlain(QStringView text)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digits = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    const qsizetype whole = i - digits;
    if (whole == 0 || whole > 15 || (whole > 1 && text[digits] == u'0'))
        return false;
    if (i == text.size())
        return true;
    if (text[i] != u'.' || i + 1 == text.size() || text.back() == u'0')
        return false;
    for (++i; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return text.size() - digits <= 16;
}

} // namespace

std::optional<QString> numberText(QStringView stored)
{
    if (isPlain(stored) && stored != u"-0")
        return stored.toString();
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
