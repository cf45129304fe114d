// CSV reading: the separator, the records, the heading test, the quantity cell and the rows.
#include "import/rows.h"

#include "barcode/symbology.h"
#include "import/blanks.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// English, then German, French, Spanish, Italian, Dutch, Portuguese, Polish and Swedish: the
// words that title a column of codes, articles, names, quantities, numbers or types.
const char16_t *const headingWordList[] = {
    u"code", u"codes", u"barcode", u"barcodes", u"sku", u"skus", u"value", u"data", u"ean",
    u"upc", u"gtin", u"qr", u"item", u"items", u"product", u"products", u"article",
    // de
    u"strichcode", u"artikel", u"artikelnummer", u"artikelnr", u"bezeichnung", u"beschreibung",
    u"name", u"menge", u"anzahl", u"stückzahl", u"nummer", u"typ", u"produkt", u"produkte",
    // fr
    u"articles", u"référence", u"réf", u"désignation", u"description", u"libellé", u"nom",
    u"quantité", u"qté", u"nombre", u"numéro", u"type", u"produit", u"produits",
    // es
    u"código", u"códigos", u"artículo", u"artículos", u"descripción", u"cantidad",
    u"número", u"tipo", u"producto", u"productos", u"referencia",
    // it
    u"codice", u"codici", u"articolo", u"articoli", u"descrizione", u"nome", u"quantità",
    u"numero", u"prodotto", u"prodotti",
    // nl
    u"streepjescode", u"artikelen", u"omschrijving", u"naam", u"aantal", u"hoeveelheid",
    u"producten",
    // pt
    u"artigo", u"artigos", u"descrição", u"quantidade", u"produto", u"produtos", u"referência",
    // pl
    u"kod", u"kody", u"artykuł", u"towar", u"towary", u"opis", u"nazwa", u"ilość", u"liczba",
    u"numer", u"pozycja",
    // sv
    u"streckkod", u"vara", u"varor", u"beskrivning", u"benämning", u"namn", u"antal", u"mängd",
};

// Whole cells: every heading word alone, and these phrases (words joined by single spaces, as
// "Code-barres" and "Numéro d'article" are read).
const char16_t *const headingPhraseList[] = {
    u"bar code", u"bar codes", u"sku code", u"product code", u"product codes", u"item code",
    u"item codes", u"item number", u"article code", u"article number", u"ean code", u"upc code",
    u"qr code", u"code value", u"barcode value", u"barcode data",
    u"artikel nr", u"code barre", u"code barres", u"codes barres", u"code article",
    u"code produit", u"numéro d article", u"código de barras", u"código de artículo",
    u"código de producto", u"codice a barre", u"codice articolo", u"codice prodotto",
    u"código do produto", u"código do artigo", u"kod kreskowy", u"kod towaru", u"kod produktu",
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

// Splits text into records and hands each to onRecord, the text given in pieces: a line end,
// a doubled quote or a quoted field cut between two pieces reads as if it were not. Runs of
// ordinary characters are copied at once rather than character by character.
class Splitter {
public:
    using OnRecord = std::function<void(const Record &)>;

    Splitter(std::optional<QChar> separator, OnRecord onRecord)
        : m_separator(separator), m_stop(separator.value_or(u'\n')), m_onRecord(std::move(onRecord))
    {
    }

    void add(QStringView text);

    void finish()
    {
        // A quote at the very end closes its field.
        m_quoteInQuotes = false;
        m_inQuotes = false;
        if (m_record.chars.size() > m_fieldStart || m_record.size() > 0)
            endRecord();
    }

private:
    bool isSeparator(QChar c) const { return m_separator && c == *m_separator; }

    void endField()
    {
        const QStringView untrimmed = QStringView(m_record.chars).sliced(m_fieldStart);
        const QStringView field = Blanks::trimmed(untrimmed);
        m_record.ranges.append({m_fieldStart + (field.data() - untrimmed.data()), field.size()});
        m_fieldStart = m_record.chars.size();
        m_atFieldStart = true;
    }

    void endRecord()
    {
        endField();
        m_onRecord(std::as_const(m_record));
        m_record.chars.resize(0);
        m_record.ranges.clear();
        m_fieldStart = 0;
    }

    std::optional<QChar> m_separator;
    // Where a run of ordinary characters stops besides a line end (a line end again when there
    // is no separator).
    QChar m_stop;
    OnRecord m_onRecord;
    Record m_record;
    qsizetype m_fieldStart = 0;
    bool m_inQuotes = false;
    bool m_atFieldStart = true;
    // What the character after the last piece's end decides: whether a quote inside quotes is
    // doubled, whether a carriage return is followed by its line feed.
    bool m_quoteInQuotes = false;
    bool m_afterCarriageReturn = false;
};

void Splitter::add(QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    QString &chars = m_record.chars;
    qsizetype i = 0;
    if (m_afterCarriageReturn) {
        m_afterCarriageReturn = false;
        i = text[0] == u'\n' ? 1 : 0;
    } else if (m_quoteInQuotes) {
        m_quoteInQuotes = false;
        if (text[0] == u'"') {
            chars.append(u'"');
            i = 1;
        } else {
            m_inQuotes = false;
        }
    }
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (m_inQuotes) {
            if (c == u'"') {
                if (i + 1 == n) {
                    m_quoteInQuotes = true;
                } else if (text[i + 1] == u'"') {
                    chars.append(u'"');
                    ++i;
                } else {
                    m_inQuotes = false;
                }
            } else if (c == u'\r') {
                chars.append(u'\n');
                if (i + 1 == n)
                    m_afterCarriageReturn = true;
                else if (text[i + 1] == u'\n')
                    ++i;
            } else {
                qsizetype end = i + 1;
                while (end < n && text[end] != u'"' && text[end] != u'\r')
                    ++end;
                chars.append(text.sliced(i, end - i));
                i = end - 1;
            }
        } else if (c == u'"' && m_atFieldStart) {
            chars.resize(m_fieldStart); // spaces before the quote are not part of the field
            m_atFieldStart = false;
            m_inQuotes = true;
        } else if (isSeparator(c)) {
            endField();
        } else if (isLineEnd(c)) {
            if (c == u'\r') {
                if (i + 1 == n)
                    m_afterCarriageReturn = true;
                else if (text[i + 1] == u'\n')
                    ++i;
            }
            endRecord();
        } else {
            // Spaces at the field's start keep a quote after them opening a quoted field; from
            // the first other character on, only a separator or a line end ends the run. Spaces
            // up to the piece's end leave that open for the next piece to tell.
            qsizetype end = i;
            if (m_atFieldStart) {
                while (end < n && text[end] == u' ')
                    ++end;
                m_atFieldStart = end == n || text[end] == u'"' || isSeparator(text[end]) || isLineEnd(text[end]);
            }
            if (!m_atFieldStart)
                while (end < n && text[end] != m_stop && !isLineEnd(text[end]))
                    ++end;
            chars.append(text.sliced(i, end - i));
            i = end - 1;
        }
    }
}

// Type names repeat down a column, so each distinct one is looked up once per list.
using TypeNames = QHash<QString, std::optional<Symbology>>;

// Reads the quantity column and counts, by the file's row number, what had to be changed.
int quantityOf(const Record &record, qsizetype rowNumber, bool decimalComma, Rows::Import &result)
{
    if (record.size() < 3)
        return 1;
    const std::optional<qint64> quantity = Rows::number(record.field(2), decimalComma);
    if (!quantity && !record.field(2).isEmpty())
        result.unreadQuantities.append(rowNumber);
    else if (quantity > 1000)
        result.cappedQuantities.append(rowNumber);
    return int(std::clamp<qint64>(quantity.value_or(1), 1, 1000));
}

LabelRow rowOf(const Record &record, qsizetype rowNumber, bool decimalComma, TypeNames &typeNames,
               Rows::Import &result)
{
    LabelRow row;
    row.code = record.field(0).toString();
    if (record.size() >= 2)
        row.text = record.field(1).toString();
    row.quantity = quantityOf(record, rowNumber, decimalComma, result);
    if (record.size() >= 4) {
        const QStringView name = record.field(3);
        auto known = typeNames.constFind(QString::fromRawData(name.data(), name.size()));
        if (known == typeNames.constEnd())
            known = typeNames.insert(name.toString(), Symbologies::named(name.toString()));
        row.symbology = *known;
    }
    return row;
}

const QChar separatorCandidates[] = {u'\t', u';', u','};

// The first line with content from `from` on: how often each candidate separator stands outside
// quotes in it, and where the next line begins.
struct LineScan {
    std::array<int, 3> counts = {0, 0, 0};
    bool hasContent = false;
    qsizetype end = 0;

    std::optional<QChar> separator() const
    {
        const int largest = *std::max_element(counts.begin(), counts.end());
        if (largest == 0)
            return std::nullopt;
        return separatorCandidates[std::find(counts.begin(), counts.end(), largest) - counts.begin()];
    }
};

LineScan scanLine(QStringView text, qsizetype from)
{
    LineScan line;
    bool inQuotes = false;
    bool atFieldStart = true;
    qsizetype i = from;
    for (; i < text.size(); ++i) {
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
            if (line.hasContent) {
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                ++i;
                break;
            }
            atFieldStart = true;
            continue;
        }
        if (c == u' ')
            continue;
        const auto candidate = std::find(std::begin(separatorCandidates), std::end(separatorCandidates), c);
        if (candidate != std::end(separatorCandidates)) {
            ++line.counts[candidate - std::begin(separatorCandidates)];
            line.hasContent = true;
            atFieldStart = true;
            continue;
        }
        if (c == u'"' && atFieldStart)
            inQuotes = true;
        line.hasContent = true;
        atFieldStart = false;
    }
    line.end = i;
    return line;
}

// A title is a line or two, not a list of codes that happen to have no separator.
constexpr int maxTitleLines = 3;
// How many lines after a title must agree on its separator.
constexpr int agreeingLines = 10;

// Where the table starts and the separator it uses.
struct TableStart {
    qsizetype start = 0;
    std::optional<QChar> separator;
};

// The table's start in a text that may go on: none while a line it depends on may not be
// complete yet, that is while a scan reached the text's end. `complete` says the text is all.
std::optional<TableStart> tableStartIn(QStringView text, bool complete)
{
    bool reachedEnd = false;
    const auto scan = [&](qsizetype from) {
        const LineScan line = scanLine(text, from);
        reachedEnd = reachedEnd || line.end >= text.size();
        return line;
    };
    const auto found = [&](qsizetype start) -> std::optional<TableStart> {
        const std::optional<QChar> separator = scan(start).separator();
        if (reachedEnd && !complete)
            return std::nullopt;
        return TableStart{start, separator};
    };
    qsizetype start = 0;
    int titleLines = 0;
    LineScan line = scan(0);
    while (line.hasContent && !line.separator()) {
        if (++titleLines > maxTitleLines)
            return found(0);
        start = line.end;
        line = scan(start);
    }
    const std::optional<QChar> separator = line.separator();
    if (titleLines == 0 || !separator)
        return found(0);
    const qsizetype index = std::find(std::begin(separatorCandidates), std::end(separatorCandidates), *separator)
        - std::begin(separatorCandidates);
    // The table must go on for at least one more line, and every line of it has the separator.
    int agreeing = 0;
    for (line = scan(line.end); line.hasContent && agreeing < agreeingLines; line = scan(line.end)) {
        if (line.counts[index] == 0)
            return found(0);
        ++agreeing;
    }
    return found(agreeing > 0 ? start : 0);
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
    static const QSet<QString> set = setOf(headingPhraseList).unite(headingWords());
    return set;
}

std::optional<QChar> separator(QStringView text) { return scanLine(text, 0).separator(); }

qsizetype tableStart(QStringView text) { return tableStartIn(text, true)->start; }

QList<QStringList> records(QStringView text, std::optional<QChar> separator)
{
    QList<QStringList> list;
    Splitter splitter(separator, [&](const Record &record) { list.append(record.toList()); });
    splitter.add(text);
    splitter.finish();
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
    if (const auto whole = groupedWhole(trimmed))
        return whole;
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

// The reading of one list: the table's start is found in the text's first lines, held until
// they are complete; then the records go through one splitter as the text comes.
struct Reader::State {
    explicit State(Enough enough) : enough(std::move(enough)) {}

    void add(QStringView piece, bool complete);
    Import finish();

    void begin(QStringView text, TableStart table);
    void onRecord(const Record &record);
    void keep(const Record &record, qsizetype number);
    void judgeFirst(const std::optional<QStringList> &next);

    Enough enough;
    Import result;
    QString head; // the first pieces, while they cannot tell where the table starts
    qsizetype nextTry = 0;
    std::optional<Splitter> splitter;
    bool decimalComma = false;
    qsizetype rowNumber = 0; // of the record at hand, as a spreadsheet shows the file
    TypeNames typeNames;
    bool keeping = true;
    // Only the first kept record may be a heading, and judging it needs the record after it.
    std::optional<Record> first;
    qsizetype firstNumber = 0;
    bool firstJudged = false;
};

void Reader::State::add(QStringView piece, bool complete)
{
    if (splitter) {
        splitter->add(piece);
        return;
    }
    if (!head.isEmpty())
        head.append(piece);
    QStringView text = head.isEmpty() ? piece : QStringView(head);
    // Tried again only once the text has doubled, so that a table start that needs the whole
    // text (a quote never closed) is not looked for over and over.
    std::optional<TableStart> table;
    if (complete || text.size() >= nextTry) {
        const QStringView unmarked = text.startsWith(QChar(0xFEFF)) ? text.sliced(1) : text;
        if (!text.isEmpty() || complete)
            table = tableStartIn(unmarked, complete);
        if (table) {
            begin(unmarked, *table);
            head = QString();
            return;
        }
        nextTry = 2 * text.size();
    }
    if (head.isEmpty())
        head = piece.toString();
}

void Reader::State::begin(QStringView text, TableStart table)
{
    Splitter title(std::nullopt, [&](const Record &record) {
        ++rowNumber;
        if (!record.field(0).isEmpty())
            result.title.append(record.field(0).toString());
    });
    title.add(text.first(table.start));
    title.finish();
    decimalComma = table.separator == u';';
    splitter.emplace(table.separator, [this](const Record &record) { onRecord(record); });
    splitter->add(text.sliced(table.start));
}

void Reader::State::keep(const Record &record, qsizetype number)
{
    keeping = keeping && (!enough || !enough(result.rows));
    if (keeping) {
        result.rows.append(rowOf(record, number, decimalComma, typeNames, result));
    } else {
        ++result.rowsLeftOut;
        result.labelsLeftOut += quantityOf(record, number, decimalComma, result);
    }
}

void Reader::State::judgeFirst(const std::optional<QStringList> &next)
{
    const QStringList cells = first->toList();
    if (looksLikeHeading(cells, next, decimalComma))
        result.heading = cells;
    else
        keep(*first, firstNumber);
    firstJudged = true;
}

void Reader::State::onRecord(const Record &record)
{
    ++rowNumber;
    if (record.field(0).isEmpty())
        return;
    if (!first) {
        first = record;
        firstNumber = rowNumber;
        return;
    }
    if (!firstJudged)
        judgeFirst(record.toList());
    keep(record, rowNumber);
}

Import Reader::State::finish()
{
    if (!splitter)
        add({}, true);
    splitter->finish();
    if (first && !firstJudged)
        judgeFirst(std::nullopt);
    return std::move(result);
}

Reader::Reader(Enough enough) : m_state(std::make_unique<State>(std::move(enough))) {}

Reader::~Reader() = default;

void Reader::add(QStringView piece) { m_state->add(piece, false); }

Import Reader::finish() { return m_state->finish(); }

Import read(QStringView text, const Enough &enough)
{
    Reader::State state(enough);
    state.add(text, true);
    return state.finish();
}

} // namespace Rows
