// Trimming and grapheme clusters for the encoders.
#include "barcode/codetext.h"

#include <QTextBoundaryFinder>

namespace {

bool isSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

} // namespace

namespace CodeText {

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool isPrintableAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

QList<QStringView> characters(QStringView text)
{
    QList<QStringView> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        result.append(text.sliced(start, finder.position() - start));
        start = finder.position();
    }
    return result;
}

} // namespace CodeText
