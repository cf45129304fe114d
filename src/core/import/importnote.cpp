// Words the import note; the heading is shortened by user-perceived characters, so that an
// accented letter or an emoji is never cut in half.
#include "import/importnote.h"

#include <QTextBoundaryFinder>

namespace {

constexpr qsizetype shownHeadingCells = 4;
constexpr int shownHeadingCharacters = 60;
constexpr qsizetype shownRowNumbers = 5;

QString shortened(const QString &text, int characters)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < characters; ++i)
        if (finder.toNextBoundary() < 0)
            return text;
    if (finder.position() >= text.size())
        return text;
    return text.first(finder.position()) + u'…';
}

// "3 rows had …(rows 4, 9, 12)." naming the first few rows.
QString rowsSentence(const QList<qsizetype> &rows, const QString &one, const QString &many)
{
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(shownRowNumbers, rows.size()); ++i)
        numbers.append(QString::number(rows[i]));
    if (rows.size() > shownRowNumbers)
        numbers.append(QStringLiteral("…"));
    if (rows.size() == 1)
        return one.arg(rows.first());
    return many.arg(rows.size()).arg(numbers.join(u", "));
}

// "2", "2 and 4", "2, 3 and 5".
QString numbersSaid(const QList<qsizetype> &numbers)
{
    QStringList said;
    for (const qsizetype number : numbers)
        said.append(QString::number(number));
    const QString last = said.takeLast();
    return said.isEmpty() ? last : said.join(u", ") + QStringLiteral(" and ") + last;
}

// Whether the rows are the file's first, 1, 2, 3 …, so that "the first lines" says where they are.
bool firstRows(const QList<qsizetype> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i] != i + 1)
            return false;
    return true;
}

QString titleSentence(const Rows::Import &result)
{
    const QString lines = shortened(result.title.join(u"; "), shownHeadingCharacters);
    const bool one = result.title.size() == 1;
    if (firstRows(result.titleRows))
        return one ? QStringLiteral(" The first line (%1) looked like a title, so it was skipped.").arg(lines)
                   : QStringLiteral(" The first %1 lines (%2) looked like a title, so they were skipped.")
                         .arg(result.title.size())
                         .arg(lines);
    return (one ? QStringLiteral(" Line %1 (%2) looked like a title, so it was skipped.")
                : QStringLiteral(" Lines %1 (%2) looked like a title, so they were skipped."))
        .arg(numbersSaid(result.titleRows), lines);
}

} // namespace

namespace Rows {

QString importNote(const Import &result, const TextFile::Repairs &repairs, Source source)
{
    const qsizetype added = result.rows.size() + result.rowsLeftOut;
    QString note = added > 0 ? QStringLiteral("Added %1 row%2.").arg(added).arg(added == 1 ? "" : "s")
        : source == Source::file ? QStringLiteral("No codes were found in that file.")
                                 : QStringLiteral("No codes were found in the copied text.");
    if (result.separatorLine && result.separator)
        note += QStringLiteral(" The first line (sep=%1) named the separator, so it was skipped.").arg(*result.separator);
    if (!result.title.isEmpty())
        note += titleSentence(result);
    if (result.heading) {
        const QString cells = shortened(result.heading->first(std::min(shownHeadingCells, result.heading->size())).join(u", "),
                                        shownHeadingCharacters);
        note += result.title.isEmpty() && !result.separatorLine
            ? QStringLiteral(" The first line (%1) looked like column headings, so it was skipped.").arg(cells)
            : QStringLiteral(" Line %1 (%2) looked like column headings, so it was skipped.").arg(result.headingRow).arg(cells);
    }
    if (!result.unreadQuantities.isEmpty())
        note += u' '
            + rowsSentence(result.unreadQuantities,
                           QStringLiteral("Row %1 had a quantity that could not be read and was set to 1."),
                           QStringLiteral("%1 rows had a quantity that could not be read and were set to 1 (rows %2)."));
    if (!result.cappedQuantities.isEmpty())
        note += u' '
            + rowsSentence(result.cappedQuantities,
                           QStringLiteral("Row %1 asked for more than %3 labels and was set to %3."),
                           QStringLiteral("%1 rows asked for more than %3 labels and were set to %3 (rows %2)."))
                  .arg(Quantity::most);
    if (!result.roundedQuantities.isEmpty())
        note += u' '
            + rowsSentence(result.roundedQuantities,
                           QStringLiteral("Row %1 had a quantity with a fraction and was rounded to a whole number."),
                           QStringLiteral("%1 rows had a quantity with a fraction and were rounded to whole numbers (rows %2)."));
    if (!result.zeroQuantities.isEmpty())
        note += u' '
            + rowsSentence(result.zeroQuantities, QStringLiteral("Row %1 had a quantity of 0 and was set to 1."),
                           QStringLiteral("%1 rows had a quantity of 0 and were set to 1 (rows %2)."));
    if (repairs.windows1252Bytes)
        note += QStringLiteral(" Some characters were not valid UTF-8 and were read as Windows-1252.");
    if (repairs.codePage == TextFile::Encoding::macRoman)
        note += QStringLiteral(" The text was read as Mac OS Roman, as older Mac programs save it.");
    else if (repairs.codePage)
        note += QStringLiteral(" The text was read as %1.").arg(TextFile::encodingName(*repairs.codePage));
    if (repairs.unpairedSurrogates)
        note += QStringLiteral(" Some characters were not valid UTF-16 and were replaced by \"\uFFFD\".");
    if (repairs.oddByteDropped)
        note += QStringLiteral(" The file ended in the middle of a character, which was left out.");
    return note;
}

} // namespace Rows
