// Reading the number fields of the editor and showing numbers back.
#include "import/numbertext.h"

#include "doc/model.h"
#include "import/blanks.h"

#include <algorithm>
#include <cmath>

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isGrouping(QChar c)
{
    return c == u',' || c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == u'\'';
}

} // namespace

namespace NumberText {

std::optional<int> whole(QStringView text)
{
    QString digits;
    for (const QChar c : text)
        if (!isGrouping(c))
            digits.append(c);
    if (digits.isEmpty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
        return std::nullopt;
    return digits.toInt();
}

std::optional<int> quantity(QStringView text)
{
    const QStringView trimmed = Blanks::trimmed(text);
    if (trimmed.size() > 9 && std::all_of(trimmed.begin(), trimmed.end(), isAsciiDigit))
        return Quantity::most;
    const auto value = whole(trimmed);
    if (!value)
        return std::nullopt;
    return Quantity::clamped(*value);
}

std::optional<double> millimetres(QStringView text, const QLocale &locale)
{
    const QStringView trimmed = Blanks::trimmed(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    if (!ok) {
        // A decimal comma typed under a decimal-point locale, or the other way round.
        value = QLocale::c().toDouble(trimmed.toString().replace(u',', u'.'), &ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString show(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    // How many of the two fraction digits are needed, judged on the rounded figure.
    QString rounded = QString::number(value, 'f', 2);
    while (rounded.endsWith(u'0'))
        rounded.chop(1);
    const int fractionDigits = int(rounded.size() - rounded.indexOf(u'.') - 1);
    // A value that rounds to zero shows as 0, never as -0.
    if (rounded == u"0." || rounded == u"-0.")
        value = 0;
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', fractionDigits);
}

} // namespace NumberText
