// Trimming as imported and typed text is trimmed: spaces and tabs at both ends, never line breaks.
#pragma once

#include <QStringView>

namespace Blanks {

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

inline QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace Blanks
