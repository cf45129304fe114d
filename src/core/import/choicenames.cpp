/*
 * Translates between the words a person uses for import choices and the values behind them:
 * encodings, separators and column positions. Names that are not recognised give an empty optional
 * rather than a default, so the caller decides what to do. Column positions count from 0 inside
 * the program and from 1, or A, in what is typed.
 */
#include "import/choicenames.h"

#include <QCoreApplication>

namespace {

// Lower case without spaces, dashes and underscores.
QString folded(const QString &name)
{
    QString folded;
    for (const QChar c : name)
        if (c != u' ' && c != u'-' && c != u'_')
            folded.append(c.toLower());
    return folded;
}

} // namespace

namespace ChoiceNames {

std::optional<TextFile::Encoding> encodingNamed(const QString &name)
{
    using TextFile::Encoding;
    // Keys are compared with the folded name, so they must be lower case without spaces, dashes or
    // underscores: "Shift_JIS" is found as "shiftjis".
    static const QList<std::pair<const char *, Encoding>> names = {
        {"utf8", Encoding::utf8},           {"utf16", Encoding::utf16},          {"windows1252", Encoding::windows1252},
        {"cp1252", Encoding::windows1252},  {"latin1", Encoding::windows1252},   {"macroman", Encoding::macRoman},
        {"macintosh", Encoding::macRoman},  {"windows1250", Encoding::windows1250}, {"cp1250", Encoding::windows1250},
        {"windows1251", Encoding::windows1251}, {"cp1251", Encoding::windows1251}, {"windows1253", Encoding::windows1253},
        {"cp1253", Encoding::windows1253},  {"windows1254", Encoding::windows1254}, {"cp1254", Encoding::windows1254},
        {"shiftjis", Encoding::shiftJis},   {"sjis", Encoding::shiftJis},        {"cp932", Encoding::shiftJis},
        {"cp850", Encoding::cp850},         {"850", Encoding::cp850},            {"ibm850", Encoding::cp850},
    };
    const QString key = folded(name);
    for (const auto &[known, encoding] : names)
        if (key == QLatin1String(known))
            return encoding;
    return std::nullopt;
}

// The outer optional is empty for an unknown name; the inner one is empty when "none" was chosen.
std::optional<std::optional<QChar>> separatorNamed(const QString &name)
{
    const QString key = folded(name);
    if (key == u"tab" || name == u"\t")
        return QChar(u'\t');
    if (key == u"semicolon" || name == u";")
        return QChar(u';');
    if (key == u"comma" || name == u",")
        return QChar(u',');
    // Typed as the inner optional, because std::nullopt here would mean an unknown name.
    if (key == u"none")
        return std::optional<QChar>();
    return std::nullopt;
}

QString separatorName(std::optional<QChar> separator)
{
    if (!separator)
        return QCoreApplication::translate("ChoiceNames", "None: one column");
    if (*separator == u'\t')
        return QCoreApplication::translate("ChoiceNames", "Tab");
    if (*separator == u';')
        return QCoreApplication::translate("ChoiceNames", "Semicolon (;)");
    return QCoreApplication::translate("ChoiceNames", "Comma (,)");
}

// "A" and "1" both give 0, and "-" gives -1. Numbers run to 1024, letters to "ZZ" (701).
std::optional<int> columnNamed(const QString &name)
{
    const QString key = name.trimmed().toUpper();
    if (key == u"-")
        return -1;
    bool number = false;
    const int n = key.toInt(&number);
    if (number)
        return n >= 1 && n <= 1024 ? std::optional(n - 1) : std::nullopt;
    if (key.isEmpty() || key.size() > 2)
        return std::nullopt;
    int column = 0;
    for (const QChar c : key) {
        if (c < u'A' || c > u'Z')
            return std::nullopt;
        // A counts as 1, not 0, which keeps "A" and "AA" apart: "AB" is 1 * 26 + 2 = 28, index 27.
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    return column - 1;
}

QString columnName(int column)
{
    QString name;
    // Taking 1 off before each division undoes that count: 27 starts at n = 28, gives B, then A,
    // so "AB"; -1 gives an empty name.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

} // namespace ChoiceNames
