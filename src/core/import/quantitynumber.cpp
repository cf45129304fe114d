// The number of a quantity cell as spreadsheets in any locale write it: grouped wholes, decimals
// with a point or a comma, a unit after it.
#include "import/quantitynumber.h"

#include "import/blanks.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One to three digits, then one or more groups of the thousands separator and three digits,
// then optionally the decimal separator and any digits: the whole run, as spreadsheets group it.
bool isGrouped(QStringView run, QChar thousands, QChar decimal)
{
    qsizetype i = 0;
    while (i < run.size() && isAsciiDigit(run[i]))
        ++i;
    if (i < 1 || i > 3)
        return false;
    int groups = 0;
    while (i + 4 <= run.size() && run[i] == thousands && isAsciiDigit(run[i + 1])
           && isAsciiDigit(run[i + 2]) && isAsciiDigit(run[i + 3])) {
        i += 4;
        ++groups;
    }
    if (groups == 0)
        return false;
    if (i == run.size())
        return true;
    if (run[i] != decimal)
        return false;
    return std::all_of(run.begin() + i + 1, run.end(), isAsciiDigit);
}

// Whether what follows a number is a unit's start: a space or a letter.
bool mayFollowNumber(QStringView rest)
{
    if (rest.isEmpty() || rest.front() == u' ')
        return true;
    const auto codePoints = rest.first(std::min<qsizetype>(2, rest.size())).toUcs4();
    return QChar::isLetter(codePoints.front());
}

bool isGroupingMark(QChar c)
{
    return c == u'.' || c == u',' || c == u'\'' || c == u'\u2019' || c == u' ' || c == u'\u00A0'
        || c == u'\u202F';
}

// A whole number grouped in threes by one kind of mark, "1.000", "12,500", "1 000", "1'000", as
// spreadsheets in any locale write it; none when the text is not one (a decimal "2,5" or
// "1.000,5", a "0.500" no one groups so, a run of digits without a mark).
std::optional<qint64> groupedWhole(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isAsciiDigit(text[i]))
        ++i;
    if (i < 1 || i > 3 || i == n || text[0] == u'0' || !isGroupingMark(text[i]))
        return std::nullopt;
    const QChar mark = text[i];
    int groups = 0;
    while (i + 4 <= n && text[i] == mark && isAsciiDigit(text[i + 1]) && isAsciiDigit(text[i + 2])
           && isAsciiDigit(text[i + 3])) {
        i += 4;
        ++groups;
    }
    if (groups == 0)
        return std::nullopt;
    QStringView rest = text.sliced(i);
    // A closing "." or "," is dropped as in any number; one followed by digits makes a decimal.
    while (!rest.isEmpty() && (rest.front() == u'.' || rest.front() == u','))
        rest = rest.sliced(1);
    if (!rest.isEmpty() && isAsciiDigit(rest.front()))
        return std::nullopt;
    if (!rest.isEmpty() && rest.front().category() != QChar::Separator_Space && !mayFollowNumber(rest))
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text.first(i)) {
        if (c == mark)
            continue;
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 1'000'000; // as a decimal too long for a whole number is capped
        value = value * 10 + digit;
    }
    return value;
}

// Digits of other scripts (full-width, Arabic-Indic) as ASCII digits, and the full-width and
// Arabic marks as the ones they stand for, so that one reading serves all; the text itself when
// it is ASCII, as nearly every cell is.
QStringView withAsciiDigits(QStringView text, QString &buffer, bool decimalComma)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    buffer.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.isDigit())
            buffer.append(QChar(u'0' + c.digitValue()));
        else if (c == u'\uFF0C')
            buffer.append(u',');
        else if (c == u'\uFF0E')
            buffer.append(u'.');
        else if (c == u'\u066B') // the Arabic decimal separator
            buffer.append(decimalComma ? u',' : u'.');
        else if (c == u'\u066C') // the Arabic thousands separator
            buffer.append(decimalComma ? u'.' : u',');
        else
            buffer.append(c);
    }
    return buffer;
}

// The length of an exponent ("e3", "E+03", "e-1") at the text's start, 0 when there is none.
qsizetype exponentLength(QStringView text)
{
    if (text.isEmpty() || (text.front() != u'e' && text.front() != u'E'))
        return 0;
    qsizetype i = 1;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    return i > digits ? i : 0;
}

} // namespace

namespace Rows {

std::optional<CellNumber> cellNumber(QStringView text, bool decimalComma)
{
    QChar thousands = decimalComma ? u'.' : u',';
    QChar decimal = decimalComma ? u',' : u'.';
    QString buffer;
    const QStringView trimmed = withAsciiDigits(Blanks::trimmed(text), buffer, decimalComma);
    if (const auto whole = groupedWhole(trimmed))
        return CellNumber{*whole};
    qsizetype length = 0;
    while (length < trimmed.size()
           && (isAsciiDigit(trimmed[length]) || trimmed[length] == u'.' || trimmed[length] == u','))
        ++length;
    // "1e3" is a thousand as a spreadsheet writes it in scientific form, not 1 with a unit "e".
    const qsizetype exponent = length > 0 ? exponentLength(trimmed.sliced(length)) : 0;
    if (length == 0 || !isAsciiDigit(trimmed[0]) || !mayFollowNumber(trimmed.sliced(length + exponent)))
        return std::nullopt;
    QStringView run = trimmed.first(length);
    while (run.endsWith(u'.') || run.endsWith(u','))
        run.chop(1);

    // The plain form "1234.5": grouping removed, the decimal mark a point. A comma group with a
    // point decimal ("1,000.00") can only be that, whatever the list's decimal mark.
    bool grouped = isGrouped(run, thousands, decimal);
    if (!grouped && run.contains(thousands) && isGrouped(run, decimal, thousands)) {
        std::swap(thousands, decimal);
        grouped = true;
    }
    const bool commaIsDecimal = !grouped && run.contains(u',');
    QVarLengthArray<char, 32> plain;
    for (const QChar c : run) {
        if ((grouped && c == thousands) || (commaIsDecimal && c == u'.'))
            continue;
        plain.append(c == u',' ? '.' : char(c.unicode()));
    }
    for (const QChar c : trimmed.sliced(length, exponent))
        plain.append(char(c.unicode()));
    const char *begin = plain.data();
    const char *end = begin + plain.size();
    qint64 whole = 0;
    if (const auto [at, error] = std::from_chars(begin, end, whole); error == std::errc() && at == end)
        return CellNumber{whole};
    double value = 0;
    if (const auto [at, error] = std::from_chars(begin, end, value);
        error != std::errc() || at != end || !std::isfinite(value))
        return std::nullopt;
    const double capped = std::min(value, 1'000'000.0);
    return CellNumber{qint64(std::round(capped)), capped != std::floor(capped)};
}

std::optional<qint64> number(QStringView text, bool decimalComma)
{
    if (const auto read = cellNumber(text, decimalComma))
        return read->value;
    return std::nullopt;
}

} // namespace Rows
