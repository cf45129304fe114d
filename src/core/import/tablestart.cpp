// The separator and the table's start, found with the records' own reading of quotes.
#include "import/tablestart.h"

#include "import/splitter.h"

#include <algorithm>
#include <array>

namespace {

using namespace Csv;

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
    return line;
}

// A title is a line or two, not a list of codes that happen to have no separator.
constexpr int maxTitleLines = 3;
// How many lines after a title must agree on its separator.
constexpr int agreeingLines = 10;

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

} // namespace Csv

namespace Rows {

std::optional<QChar> separator(QStringView text) { return scanLine(text, 0).separator(); }

qsizetype tableStart(QStringView text) { return tableStartIn(text, true)->start; }

} // namespace Rows
