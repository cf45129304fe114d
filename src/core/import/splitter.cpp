// The splitter's reading of a piece of text, a run of ordinary characters at a time.
#include "import/splitter.h"

namespace Csv {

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
                switch (quoteInQuotes(text, i)) {
                case QuoteInQuotes::cut:
                    m_quoteInQuotes = true;
                    break;
                case QuoteInQuotes::doubled:
                    chars.append(u'"');
                    ++i;
                    break;
                case QuoteInQuotes::closing:
                    m_inQuotes = false;
                    break;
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
        } else if (opensQuotes(c, m_atFieldStart)) {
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

} // namespace Csv

namespace Rows {

QList<QStringList> records(QStringView text, std::optional<QChar> separator)
{
    QList<QStringList> list;
    Csv::Splitter splitter(separator, [&](const Csv::Record &record) { list.append(record.toList()); });
    splitter.add(text);
    splitter.finish();
    return list;
}

} // namespace Rows
