// Font coverage, found the way text is drawn: a character is laid out alone in the bold label
// font, and the platform's fallback either finds a font with a glyph for it or leaves glyph 0.
#include "fontcoverage.h"

#include "fonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <mutex>

namespace {

bool drawsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef); // variation selectors
    }
}

bool hasGlyph(char32_t c)
{
    QTextLayout layout(QString::fromUcs4(&c, 1), Fonts::label(true));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.lineAt(0).glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun &run : runs)
        if (run.glyphIndexes().contains(0))
            return false;
    return true;
}

// Whether each character met so far has a glyph in some font; fonts do not change while we run.
bool printable(char32_t c)
{
    static std::mutex mutex;
    static QHash<char32_t, bool> known;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = known.constFind(c); found != known.cend())
            return *found;
    }
    const bool result = hasGlyph(c);
    const std::lock_guard lock(mutex);
    known.insert(c, result);
    return result;
}

bool isEmoji(char32_t c)
{
    return (c >= 0x1f000 && c <= 0x1faff) || (c >= 0x2600 && c <= 0x27bf) || (c >= 0x2b00 && c <= 0x2bff);
}

bool isCJK(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace Fonts {

QString missing(const QString &text)
{
    // The label fonts hold every printable Latin-1 character.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; }))
        return {};
    QString result;
    QSet<char32_t> seen;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x100 || drawsNothing(c) || seen.contains(c))
            continue;
        seen.insert(c);
        if (!printable(c))
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

QStringList packagesFor(const QString &characters)
{
    bool core = false, cjk = false, emoji = false;
    for (const char32_t c : characters.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned ||
            category == QChar::Other_Surrogate)
            continue;
        if (isCJK(c))
            cjk = true;
        else if (isEmoji(c))
            emoji = true;
        else
            core = true;
    }
    QStringList packages;
    if (core)
        packages.append(QStringLiteral("fonts-noto-core"));
    if (cjk)
        packages.append(QStringLiteral("fonts-noto-cjk"));
    if (emoji)
        packages.append(QStringLiteral("fonts-noto-color-emoji"));
    return packages;
}

} // namespace Fonts
