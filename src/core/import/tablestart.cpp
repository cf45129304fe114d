// The separator and the table's start, found with the records' own reading of quotes.
#include "import/tablestart.h"

#include "import/splitter.h"

#include <algorithm>
#include <array>

namespace {

using namespace Csv;

const QChar separatorCandidates[] = {u'\t', u';', u','};

// The first line with content from `from` on: how often each candidate separator stands outside
// quotes in it, where it begins and where the next line begins.
struct LineScan {
    std::array<int, 3> counts = {0, 0, 0};
    bool hasContent = false;
    qsizetype begin = 0;
    qsizetype end = 0;
    QStringView text; // the line, its end included

    bool hasSeparator(QChar separator) const
    {
        const auto candidate = std::find(std::begin(separatorCandidates), std::end(separatorCandidates), separator);
        if (candidate != std::end(separatorCandidates))
            return counts[candidate - std::begin(separatorCandidates)] > 0;
        return text.contains(separator);
    }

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
    line.begin = from;
    bool inQuotes = false;
    bool atFieldStart = true;
    qsizetype i = from;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // A quote cut at the text's end closes its field: the line is judged on what is there.
            if (c == u'"') {
                if (quoteInQuotes(text, i) == QuoteInQuotes::doubled)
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
            line.begin = i + 1;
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
        if (opensQuotes(c, atFieldStart))
            inQuotes = true;
        line.hasContent = true;
        atFieldStart = false;
    }
    line.end = i;
    line.begin = std::min(std::max(line.begin, from), i);
    line.text = text.sliced(line.begin, line.end - line.begin);
    return line;
}

// A title is a line or two, not a list of codes that happen to have no separator.
constexpr int maxTitleLines = 3;
// Empty rows between a title and its table, as many as anyone leaves.
constexpr int maxEmptyRows = 10;
// How many lines after a title must agree on its separator.
constexpr int agreeingLines = 10;

// Excel's first line "sep=;" names the separator of the lines after it.
std::optional<QChar> separatorLine(const LineScan &line)
{
    QStringView content = Blanks::trimmed(line.text);
    while (!content.isEmpty() && isLineEnd(content.back()))
        content.chop(1);
    if (content.size() == 7 && content.startsWith(u'"') && content.endsWith(u'"'))
        content = content.sliced(1, 5);
    if (content.size() != 5 || !content.startsWith(QStringLiteral("sep="), Qt::CaseInsensitive))
        return std::nullopt;
    const QChar separator = content.back();
    if (separator == u'"' || separator == u' ')
        return std::nullopt;
    return separator;
}

enum class LineKind { empty, title, paddedTitle, table };

bool hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool hasLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// What a line is when split at the separator: all cells empty, one cell alone (a title when it
// is the only one, or words rather than a code when empty cells pad it), or a row of the table.
// A line that the separator's reading of quotes splits in two is no title: the lines above the
// table are read as they were judged.
LineKind kindOf(const LineScan &line, std::optional<QChar> separator)
{
    LineKind kind = LineKind::table;
    int records = 0;
    Splitter splitter(separator, [&](const Record &record) {
        if (++records > 1) {
            kind = LineKind::table;
            return;
        }
        const bool restEmpty = std::all_of(record.ranges.begin() + 1, record.ranges.end(),
                                           [](const auto &range) { return range.second == 0; });
        const QStringView cell = record.field(0);
        if (!restEmpty)
            kind = LineKind::table;
        else if (cell.isEmpty())
            kind = LineKind::empty;
        else if (record.size() == 1)
            kind = LineKind::title;
        else if (hasLetter(cell) && (cell.contains(u' ') || !hasDigit(cell)))
            kind = LineKind::paddedTitle;
    });
    splitter.add(line.text);
    splitter.finish();
    return kind;
}

} // namespace

namespace Csv {

std::optional<TableStart> tableStartIn(QStringView text, bool complete)
{
    bool reachedEnd = false;
    const auto scan = [&](qsizetype from) {
        const LineScan line = scanLine(text, from);
        reachedEnd = reachedEnd || line.end >= text.size();
        return line;
    };
    TableStart table;
    QList<LineAbove> above;
    const auto found = [&](qsizetype start, std::optional<QChar> separator) -> std::optional<TableStart> {
        if (reachedEnd && !complete)
            return std::nullopt;
        table.start = start;
        table.separator = separator;
        if (start > table.separatorLineEnd)
            table.above = std::move(above);
        return table;
    };
    LineScan line = scan(0);
    const std::optional<QChar> forced = separatorLine(line);
    qsizetype from = 0;
    if (forced) {
        table.separatorLineEnd = line.end;
        from = line.end;
        line = scan(from);
    }
    const auto separatorOf = [&](const LineScan &scanned) { return forced ? forced : scanned.separator(); };

    // The title lines and empty rows, up to the table's first line.
    qsizetype start = from;
    int titleLines = 0;
    int emptyRows = 0;
    std::optional<QChar> titleSeparator; // of padded titles, which must be the table's
    std::optional<std::optional<QChar>> firstSeparator; // of the first line with content
    for (; line.hasContent; line = scan(start)) {
        const std::optional<QChar> separator = separatorOf(line);
        const LineKind kind = kindOf(line, separator);
        if (!firstSeparator)
            firstSeparator = separator;
        if (kind == LineKind::empty) {
            if (++emptyRows > maxEmptyRows)
                break;
        } else {
            if (kind == LineKind::table)
                break;
            if (++titleLines > maxTitleLines)
                return found(from, *firstSeparator);
            if (kind == LineKind::paddedTitle)
                titleSeparator = separator;
        }
        above.append({line.end, separator});
        start = line.end;
    }
    const std::optional<QChar> separator = separatorOf(line);
    // Empty rows alone are skipped as they are, whatever the separator.
    if (titleLines == 0)
        return found(start, separator ? separator : firstSeparator.value_or(std::nullopt));
    if (!line.hasContent || !separator || (titleSeparator && titleSeparator != separator))
        return found(from, *firstSeparator);
    // The table must go on for at least one more line, and every line of it has the separator.
    int agreeing = 0;
    for (line = scan(line.end); line.hasContent && agreeing < agreeingLines; line = scan(line.end)) {
        if (!line.hasSeparator(*separator))
            return found(from, *firstSeparator);
        ++agreeing;
    }
    return agreeing > 0 ? found(start, separator) : found(from, *firstSeparator);
}

} // namespace Csv

namespace Rows {

std::optional<QChar> separator(QStringView text) { return scanLine(text, 0).separator(); }

qsizetype tableStart(QStringView text) { return tableStartIn(text, true)->start; }

} // namespace Rows
