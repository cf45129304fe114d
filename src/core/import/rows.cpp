// CSV reading: the separator, the records, the heading test, the quantity cell and the rows.
#include "import/rows.h"

#include "barcode/symbology.h"
#include "import/blanks.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const char16_t *const headingWordList[] = {
    u"code", u"codes", u"barcode", u"barcodes", u"sku", u"skus", u"value", u"data", u"ean",
    u"upc", u"gtin", u"qr", u"item", u"items", u"product", u"products", u"article",
};

const char16_t *const headingPhraseList[] = {
    u"code", u"codes", u"barcode", u"barcodes", u"bar code", u"bar codes", u"sku", u"skus",
    u"sku code", u"product code", u"product codes", u"item code", u"item codes", u"item number",
    u"article code", u"article number", u"ean", u"ean code", u"upc", u"upc code", u"gtin", u"qr",
    u"qr code", u"item", u"items", u"product", u"products", u"article", u"value", u"data",
    u"code value", u"barcode value", u"barcode data",
};

template <size_t N>
QSet<QString> setOf(const char16_t *const (&list)[N])
{
    QSet<QString> set;
    for (const char16_t *entry : list)
        set.insert(QString::fromUtf16(entry));
    return set;
}

bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool hasNumber(QStringView text)
{
    const auto codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return QChar::isNumber(c); });
}

bool hasLetter(QStringView text)
{
    const auto codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return QChar::isLetter(c); });
}

// The runs of letters of a text; everything else separates them.
QStringList words(QStringView text)
{
    QStringList words;
    QString word;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c)) {
            word.append(QChar::fromUcs4(c));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

bool codeCellIsHeading(const QString &cell, const std::optional<QStringList> &next)
{
    const QStringList cellWords = words(cell);
    if (cellWords.isEmpty() || hasNumber(cell))
        return false;
    const QSet<QString> &known = Rows::headingWords();
    if (std::none_of(cellWords.begin(), cellWords.end(),
                     [&](const QString &word) { return known.contains(word); }))
        return false;
    if (Rows::headingPhrases().contains(cellWords.join(u' ')))
        return true;
    // A cell like "Our codes" heads a column when the line below holds a code with digits.
    const QString nextCode = next && !next->isEmpty() ? next->first() : QString();
    return hasNumber(nextCode);
}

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

// One record as it is read: the fields' texts one after the other in a single buffer, each field
// a trimmed range of it. Reused from record to record, so that once the buffer has grown,
// reading a record allocates nothing.
struct Record {
    QString chars;
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 8> ranges; // start and length of each field

    qsizetype size() const { return ranges.size(); }
    QStringView field(qsizetype i) const { return QStringView(chars).sliced(ranges[i].first, ranges[i].second); }
    QStringList toList() const
    {
        QStringList list;
        list.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            list.append(field(i).toString());
        return list;
    }
};

// Splits the text into records and hands each to onRecord. Runs of ordinary characters are
// copied at once rather than character by character.
template <typename OnRecord>
void splitRecords(QStringView text, std::optional<QChar> separator, OnRecord &&onRecord)
{
    const auto isSeparator = [&](QChar c) { return separator && c == *separator; };
    Record record;
    QString &chars = record.chars;
    qsizetype fieldStart = 0;
    bool inQuotes = false;
    bool atFieldStart = true;
    const auto endField = [&] {
        const QStringView untrimmed = QStringView(chars).sliced(fieldStart);
        const QStringView field = Blanks::trimmed(untrimmed);
        record.ranges.append({fieldStart + (field.data() - untrimmed.data()), field.size()});
        fieldStart = chars.size();
        atFieldStart = true;
    };
    const auto endRecord = [&] {
        endField();
        onRecord(std::as_const(record));
        chars.resize(0);
        record.ranges.clear();
        fieldStart = 0;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    chars.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else if (c == u'\r') {
                chars.append(u'\n');
                if (i + 1 < n && text[i + 1] == u'\n')
                    ++i;
            } else {
                qsizetype end = i + 1;
                while (end < n && text[end] != u'"' && text[end] != u'\r')
                    ++end;
                chars.append(text.sliced(i, end - i));
                i = end - 1;
            }
        } else if (c == u'"' && atFieldStart) {
            chars.resize(fieldStart); // spaces before the quote are not part of the field
            atFieldStart = false;
            inQuotes = true;
        } else if (isSeparator(c)) {
            endField();
        } else if (isLineEnd(c)) {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            qsizetype end = i;
            while (end < n && !isSeparator(text[end]) && !isLineEnd(text[end])
                   && !(text[end] == u'"' && atFieldStart)) {
                if (text[end] != u' ')
                    atFieldStart = false;
                ++end;
            }
            chars.append(text.sliced(i, end - i));
            i = end - 1;
        }
    }
    if (chars.size() > fieldStart || record.size() > 0)
        endRecord();
}

// Type names repeat down a column, so each distinct one is looked up once per list.
using TypeNames = QHash<QString, std::optional<Symbology>>;

LabelRow rowOf(const Record &record, bool decimalComma, TypeNames &typeNames)
{
    LabelRow row;
    row.code = record.field(0).toString();
    if (record.size() >= 2)
        row.text = record.field(1).toString();
    if (record.size() >= 3)
        row.quantity = int(std::clamp<qint64>(Rows::number(record.field(2), decimalComma).value_or(1), 1, 1000));
    if (record.size() >= 4) {
        const QStringView name = record.field(3);
        auto known = typeNames.constFind(QString::fromRawData(name.data(), name.size()));
        if (known == typeNames.constEnd())
            known = typeNames.insert(name.toString(), Symbologies::named(name.toString()));
        row.symbology = *known;
    }
    return row;
}

} // namespace

namespace Rows {

const QSet<QString> &headingWords()
{
    static const QSet<QString> set = setOf(headingWordList);
    return set;
}

const QSet<QString> &headingPhrases()
{
    static const QSet<QString> set = setOf(headingPhraseList);
    return set;
}

std::optional<QChar> separator(QStringView text)
{
    const QChar candidates[] = {u'\t', u';', u','};
    int counts[] = {0, 0, 0};
    bool inQuotes = false;
    bool atFieldStart = true;
    bool hasContent = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (isLineEnd(c)) {
            if (hasContent)
                break;
            atFieldStart = true;
            continue;
        }
        if (c == u' ')
            continue;
        const auto candidate = std::find(std::begin(candidates), std::end(candidates), c);
        if (candidate != std::end(candidates)) {
            ++counts[candidate - std::begin(candidates)];
            hasContent = true;
            atFieldStart = true;
            continue;
        }
        if (c == u'"' && atFieldStart)
            inQuotes = true;
        hasContent = true;
        atFieldStart = false;
    }
    const int largest = *std::max_element(std::begin(counts), std::end(counts));
    if (largest == 0)
        return std::nullopt;
    return candidates[std::find(std::begin(counts), std::end(counts), largest) - std::begin(counts)];
}

QList<QStringList> records(QStringView text, std::optional<QChar> separator)
{
    QList<QStringList> list;
    splitRecords(text, separator, [&](const Record &record) { list.append(record.toList()); });
    return list;
}

bool looksLikeHeading(const QStringList &cells, const std::optional<QStringList> &next,
                      bool decimalComma)
{
    const QString cell = cells.isEmpty() ? QString() : cells.first().toLower();
    if (codeCellIsHeading(cell, next))
        return true;
    // A code column titled with a barcode type: "EAN", "QR code", "GTIN-13".
    if (hasLetter(cell) && Symbologies::named(cell))
        return true;
    // A quantity column titled "Qty" or "Anzahl".
    return cells.size() >= 3 && !cells[2].isEmpty() && !number(cells[2], decimalComma);
}

std::optional<qint64> number(QStringView text, bool decimalComma)
{
    const QChar thousands = decimalComma ? u'.' : u',';
    const QChar decimal = decimalComma ? u',' : u'.';
    const QStringView trimmed = Blanks::trimmed(text);
    qsizetype length = 0;
    while (length < trimmed.size()
           && (isAsciiDigit(trimmed[length]) || trimmed[length] == u'.' || trimmed[length] == u','))
        ++length;
    if (length == 0 || !isAsciiDigit(trimmed[0]) || !mayFollowNumber(trimmed.sliced(length)))
        return std::nullopt;
    QStringView run = trimmed.first(length);
    while (run.endsWith(u'.') || run.endsWith(u','))
        run.chop(1);

    // The plain form "1234.5": grouping removed, the decimal mark a point.
    const bool grouped = isGrouped(run, thousands, decimal);
    const bool commaIsDecimal = !grouped && run.contains(u',');
    QVarLengthArray<char, 32> plain;
    for (const QChar c : run) {
        if ((grouped && c == thousands) || (commaIsDecimal && c == u'.'))
            continue;
        plain.append(c == u',' ? '.' : char(c.unicode()));
    }
    const char *begin = plain.data();
    const char *end = begin + plain.size();
    qint64 whole = 0;
    if (const auto [at, error] = std::from_chars(begin, end, whole); error == std::errc() && at == end)
        return whole;
    double value = 0;
    if (const auto [at, error] = std::from_chars(begin, end, value);
        error != std::errc() || at != end || !std::isfinite(value))
        return std::nullopt;
    return qint64(std::round(std::min(value, 1'000'000.0)));
}

Import read(QStringView text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    const std::optional<QChar> separatorInUse = separator(text);
    const bool decimalComma = separatorInUse == u';';

    Import result;
    TypeNames typeNames;
    // Only the first kept record may be a heading, and judging it needs the record after it.
    std::optional<Record> first;
    bool firstJudged = false;
    const auto judgeFirst = [&](const std::optional<QStringList> &next) {
        const QStringList cells = first->toList();
        if (looksLikeHeading(cells, next, decimalComma))
            result.heading = cells;
        else
            result.rows.append(rowOf(*first, decimalComma, typeNames));
        firstJudged = true;
    };
    splitRecords(text, separatorInUse, [&](const Record &record) {
        if (record.field(0).isEmpty())
            return;
        if (!first) {
            first = record;
            return;
        }
        if (!firstJudged)
            judgeFirst(record.toList());
        result.rows.append(rowOf(record, decimalComma, typeNames));
    });
    if (first && !firstJudged)
        judgeFirst(std::nullopt);
    return result;
}

} // namespace Rows
