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

} // namespace

namespace Rows {

QString importNote(const Import &result, const TextFile::Repairs &repairs, Source source)
{
    const qsizetype added = result.rows.size() + result.rowsLeftOut;
    QString note = added > 0 ? QStringLiteral("Added %1 row%2.").arg(added).arg(added == 1 ? "" : "s")
        : source == Source::file ? QStringLiteral("No codes were found in that file.")
                                 : QStringLiteral("No codes were found in the copied text.");
    if (result.heading) {
        const QString cells = result.heading->first(std::min(shownHeadingCells, result.heading->size())).join(u", ");
        note += QStringLiteral(" The first line (%1) looked like column headings, so it was skipped.")
                    .arg(shortened(cells, shownHeadingCharacters));
    }
    if (!result.title.isEmpty()) {
        const QString lines = shortened(result.title.join(u"; "), shownHeadingCharacters);
        note += result.title.size() == 1
            ? QStringLiteral(" The first line (%1) looked like a title, so it was skipped.").arg(lines)
            : QStringLiteral(" The first %1 lines (%2) looked like a title, so they were skipped.")
                  .arg(result.title.size())
                  .arg(lines);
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
    if (repairs.windows1252Bytes)
        note += QStringLiteral(" Some characters were not valid UTF-8 and were read as Windows-1252.");
    if (repairs.macRoman)
        note += QStringLiteral(" The text was read as Mac OS Roman, as older Mac programs save it.");
    if (repairs.unpairedSurrogates)
        note += QStringLiteral(" Some characters were not valid UTF-16 and were replaced by \"\uFFFD\".");
    if (repairs.oddByteDropped)
        note += QStringLiteral(" The file ended in the middle of a character, which was left out.");
    return note;
}

} // namespace Rows
