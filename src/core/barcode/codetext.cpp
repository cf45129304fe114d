// Trimming and grapheme clusters for the encoders.
#include "barcode/codetext.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

bool isInvisible(QChar c) { return c == u'\u200B' || c == u'\u2060' || c == u'\uFEFF'; }

// The tab is tested by itself because its Unicode category is control, not space separator. Line
// breaks match none of the three tests, so trimming stops at them.
bool isSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space || isInvisible(c); }

// Narrows a half-open range from both ends. The second loop stops at begin, so text made only of
// trimmed characters gives an empty view. For a tab, "12" and a space, begin is 1 and end is 3.
// The result points into the caller's text, which must outlive it.
template <typename Trimmed>
QStringView trimmedBy(QStringView text, Trimmed trimmed)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trimmed(text[begin]))
        ++begin;
    while (end > begin && trimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Characters that make no mark or look like an ordinary space, with their names.
const struct {
    // One UTF-16 unit, so an entry can only name a character up to U+FFFF.
    char16_t character;
    const char *name;
} unseen[] = {
    {u' ', QT_TRANSLATE_NOOP("CodeText", "a space")},
    {u'\t', QT_TRANSLATE_NOOP("CodeText", "a tab")},
    {u'\u00A0', QT_TRANSLATE_NOOP("CodeText", "a non-breaking space")},
    {u'\u202F', QT_TRANSLATE_NOOP("CodeText", "a narrow non-breaking space")},
    {u'\u00AD', QT_TRANSLATE_NOOP("CodeText", "a soft hyphen (U+00AD)")},
    {u'\u200B', QT_TRANSLATE_NOOP("CodeText", "a zero-width space (U+200B)")},
    {u'\u200C', QT_TRANSLATE_NOOP("CodeText", "a zero-width non-joiner (U+200C)")},
    {u'\u200D', QT_TRANSLATE_NOOP("CodeText", "a zero-width joiner (U+200D)")},
    {u'\u200E', QT_TRANSLATE_NOOP("CodeText", "a left-to-right mark (U+200E)")},
    {u'\u200F', QT_TRANSLATE_NOOP("CodeText", "a right-to-left mark (U+200F)")},
    {u'\u2060', QT_TRANSLATE_NOOP("CodeText", "a word joiner (U+2060)")},
    {u'\uFEFF', QT_TRANSLATE_NOOP("CodeText", "a zero-width no-break space (U+FEFF)")},
};

bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Pads to at least four hex digits: 0x7 becomes U+0007, while 0xE0001 keeps its five.
QString codePoint(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper(); }

} // namespace

namespace CodeText {

QStringView trimmed(QStringView text) { return trimmedBy(text, isSpace); }

QStringView withoutInvisibleEnds(QStringView text) { return trimmedBy(text, isInvisible); }

std::optional<QString> unseenName(QStringView character)
{
    // Must come before the size test below, which would reject this pair as two code points.
    if (character == u"\r\n")
        return QCoreApplication::translate("CodeText", "a line break");
    const auto codePoints = character.toUcs4();
    if (codePoints.size() != 1)
        return std::nullopt;
    const char32_t c = codePoints.front();
    // Tested ahead of the categories, where a line feed would count as a control character and
    // U+2028 would fall to the default.
    if (isLineBreak(c))
        return QCoreApplication::translate("CodeText", "a line break");
    // The table goes before the categories so that U+00A0 gets its own name instead of the general
    // one for space separators.
    for (const auto &entry : unseen)
        if (entry.character == c)
            return QCoreApplication::translate("CodeText", entry.name);
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
        return QCoreApplication::translate("CodeText", "a space of another kind (%1)").arg(codePoint(c));
    case QChar::Other_Control:
    case QChar::Other_Format:
        return QCoreApplication::translate("CodeText", "an invisible character (%1)").arg(codePoint(c));
    default:
        return std::nullopt;
    }
}

bool isPrintableAscii(QStringView text)
{
    // Surrogates lie above 0x7E, so they fail here too; empty text passes.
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
    // The finder starts at 0 and the end of the text is itself a boundary, so the last cluster is
    // included. For "e", U+0301, "1" the boundaries are 2 and 3, giving two views.
    while (finder.toNextBoundary() != -1) {
        result.append(text.sliced(start, finder.position() - start));
        start = finder.position();
    }
    return result;
}

} // namespace CodeText
