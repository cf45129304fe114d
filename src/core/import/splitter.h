// Splitting CSV text into records of trimmed fields, and the reading of quotes that the search
// for a table's start shares: one rule for both, so that the separator is counted where the
// records will find it.
#pragma once

#include "import/blanks.h"

#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <optional>

namespace Csv {

inline bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// A quote opens a quoted field only at the field's start (spaces before it are allowed); inside
// one, a doubled quote stands for one quote and any other quote closes the field.
inline bool opensQuotes(QChar c, bool atFieldStart) { return c == u'"' && atFieldStart; }
// What the quote at text[i], inside a quoted field, is: `cut` when it is the text's last character,
// so that only the text after it can tell.
enum class QuoteInQuotes { doubled, closing, cut };
inline QuoteInQuotes quoteInQuotes(QStringView text, qsizetype i)
{
    if (i + 1 == text.size())
        return QuoteInQuotes::cut;
    return text[i + 1] == u'"' ? QuoteInQuotes::doubled : QuoteInQuotes::closing;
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

} // namespace Csv

namespace Rows {

// The records of the text, each an array of trimmed fields, empty lines included.
QList<QStringList> records(QStringView text, std::optional<QChar> separator);

} // namespace Rows
