// Words the import note; the heading is shortened by user-perceived characters, so that an
// accented letter or an emoji is never cut in half.
#include "import/importnote.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace {

// Limits the heading sentence to its first four cells; the joined text is then cut by
// shownHeadingCharacters as well.
constexpr qsizetype shownHeadingCells = 4;
// Counted over the whole joined text, separators included, for titles and headings alike. The
// ellipsis comes on top of the 60.
constexpr int shownHeadingCharacters = 60;
constexpr qsizetype shownRowNumbers = 5;

// Steps the finder one grapheme boundary at a time from position 0. A text with fewer clusters
// than asked for, the empty one included, runs out of boundaries and comes back unchanged.
QString shortened(const QString &text, int characters)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < characters; ++i)
        if (finder.toNextBoundary() < 0)
            return text;
    // A text of exactly `characters` clusters ends on its last boundary here. Without this test it
    // would get an ellipsis although nothing was cut.
    if (finder.position() >= text.size())
        return text;
    return text.first(finder.position()) + u'…';
}

// Uses the default locale's digits and grouping, so 1234 reads "1,234" in American English.
QString number(qsizetype n) { return QLocale().toString(qlonglong(n)); }

// The first few of the rows, "4, 9, 12, …".
QString rowsListed(const QList<qsizetype> &rows)
{
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(shownRowNumbers, rows.size()); ++i)
        numbers.append(number(rows[i]));
    // The ellipsis is a list item of its own, so six rows 1 to 6 give "1, 2, 3, 4, 5, …", while
    // five rows are listed in full.
    if (rows.size() > shownRowNumbers)
        numbers.append(QStringLiteral("…"));
    return numbers.join(u", ");
}

// "Row 4 had …" for one row, "3 rows had … (rows 4, 9, 12)." for more.
QString rowsSentence(const QList<qsizetype> &rows, const QString &one, const QString &many)
{
    // Both texts must still hold %1 when they arrive: the row's number goes there in `one`, the
    // list in `many`. The count in `many` was already filled in by the translation. The callers
    // pass no empty list.
    return rows.size() == 1 ? one.arg(number(rows.first())) : many.arg(rowsListed(rows));
}

// "2", "2 and 4", "2, 3 and 5", joined as the language joins a list.
QString numbersSaid(const QList<qsizetype> &numbers)
{
    QStringList said;
    for (const qsizetype n : numbers)
        said.append(number(n));
    // The C locale joins with bare commas; its sentences are English, and so is its list.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    return locale.createSeparatedList(said);
}

// Whether the rows are the file's first, 1, 2, 3 …, so that "the first lines" says where they are.
bool firstRows(const QList<qsizetype> &rows)
{
    // Row numbers count from 1, the index from 0. Rows 1 and 2 pass; 2 and 3 fail at once, and 1
    // and 3 fail at the second. An empty list passes.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i] != i + 1)
            return false;
    return true;
}

// The wording depends on the count of title lines and on where they stood. title and titleRows
// must describe the same lines, since the count comes from one and the positions from the other.
QString titleSentence(const Rows::Import &result)
{
    // The lines are joined before they are shortened, so several title lines share one limit of 60
    // characters.
    const QString lines = shortened(result.title.join(u"; "), shownHeadingCharacters);
    const int count = int(result.title.size());
    if (firstRows(result.titleRows))
        return count == 1 ? QCoreApplication::translate("ImportNote", "The first line (%1) looked like a title, so it was skipped.").arg(lines)
                          : QCoreApplication::translate("ImportNote", "The first %Ln lines (%1) looked like a title, so they were skipped.", nullptr, count)
                                .arg(lines);
    // Both values go into a single arg call, which replaces the markers in one pass. Chained calls
    // would take a "%2" inside the title's own text for a marker.
    return count == 1 ? QCoreApplication::translate("ImportNote", "Line %1 (%2) looked like a title, so it was skipped.").arg(numbersSaid(result.titleRows), lines)
                      : QCoreApplication::translate("ImportNote", "Lines %1 (%2) looked like a title, so they were skipped.").arg(numbersSaid(result.titleRows), lines);
}

} // namespace

namespace Rows {

// Sentences joined by spaces, each whole.
QString importNote(const Import &result, const TextFile::Repairs &repairs, Source source)
{
    // Rows that were read but left out of the list count as well: 100 kept and 20 left out are
    // reported as 120.
    const qsizetype added = result.rows.size() + result.rowsLeftOut;
    // The list starts with exactly one sentence, so the note is never empty. The source matters
    // only when the count is 0.
    QStringList note{added > 0               ? QCoreApplication::translate("ImportNote", "Added %Ln row(s).", nullptr, int(added))
                     : source == Source::file ? QCoreApplication::translate("ImportNote", "No codes were found in that file.")
                                              : QCoreApplication::translate("ImportNote", "No codes were found in the copied text.")};
    // The separator is tested too because the sentence dereferences it.
    if (result.separatorLine && result.separator)
        note.append(QCoreApplication::translate("ImportNote", "The first line (sep=%1) named the separator, so it was skipped.").arg(*result.separator));
    if (!result.title.isEmpty())
        note.append(titleSentence(result));
    if (result.heading) {
        // first() needs a count no larger than the list, hence the minimum for headings of fewer
        // than four cells.
        const QString cells = shortened(result.heading->first(std::min(shownHeadingCells, result.heading->size())).join(u", "),
                                        shownHeadingCharacters);
        note.append(result.title.isEmpty() && !result.separatorLine
                        ? QCoreApplication::translate("ImportNote", "The first line (%1) looked like column headings, so it was skipped.").arg(cells)
                        : QCoreApplication::translate("ImportNote", "Line %1 (%2) looked like column headings, so it was skipped.").arg(number(result.headingRow), cells));
    }
    // Picks the plural form and fills in %Ln, leaving %1 for rowsSentence. The texts reach it as a
    // variable, so each is marked with QT_TRANSLATE_N_NOOP for the translation tools to find.
    const auto many = [](const char *text, const QList<qsizetype> &rows) { return QCoreApplication::translate("ImportNote", text, nullptr, int(rows.size())); };
    // The test for an empty list keeps rowsSentence from reporting no rows. Row 4 alone gives "Row
    // 4 had …"; rows 4 and 9 give "2 rows had … (rows 4, 9)."
    if (!result.unreadQuantities.isEmpty())
        note.append(rowsSentence(
            result.unreadQuantities, QCoreApplication::translate("ImportNote", "Row %1 had a quantity that could not be read and was set to 1."),
            many(QT_TRANSLATE_N_NOOP("ImportNote", "%Ln rows had a quantity that could not be read and were set to 1 (rows %1)."),
                 result.unreadQuantities)));
    if (!result.cappedQuantities.isEmpty()) {
        const QString most = number(Quantity::most);
        // The limit must go into %2 while %1 stays open for rowsSentence, so %1 is replaced by
        // itself. A plain arg(most) would put the limit into %1, the lowest marker, where the row
        // belongs.
        note.append(rowsSentence(
            result.cappedQuantities, QCoreApplication::translate("ImportNote", "Row %1 asked for more than %2 labels and was set to %2.").arg(QStringLiteral("%1"), most),
            many(QT_TRANSLATE_N_NOOP("ImportNote", "%Ln rows asked for more than %2 labels and were set to %2 (rows %1)."),
                 result.cappedQuantities)
                .arg(QStringLiteral("%1"), most)));
    }
    if (!result.roundedQuantities.isEmpty())
        note.append(rowsSentence(
            result.roundedQuantities, QCoreApplication::translate("ImportNote", "Row %1 had a quantity with a fraction and was rounded to a whole number."),
            many(QT_TRANSLATE_N_NOOP("ImportNote", "%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1)."),
                 result.roundedQuantities)));
    if (!result.zeroQuantities.isEmpty())
        note.append(rowsSentence(
            result.zeroQuantities, QCoreApplication::translate("ImportNote", "Row %1 had a quantity of 0 and was set to 1."),
            many(QT_TRANSLATE_N_NOOP("ImportNote", "%Ln rows had a quantity of 0 and were set to 1 (rows %1)."),
                 result.zeroQuantities)));
    if (repairs.windows1252Bytes)
        note.append(QCoreApplication::translate("ImportNote", "Some characters were not valid UTF-8 and were read as Windows-1252."));
    // Mac OS Roman has a sentence of its own and must be tested before the general one, which
    // would otherwise name it too. Without a code page neither branch runs, so the dereference
    // below is reached only with a value.
    if (repairs.codePage == TextFile::Encoding::macRoman)
        note.append(QCoreApplication::translate("ImportNote", "The text was read as Mac OS Roman, as older Mac programs save it."));
    else if (repairs.codePage)
        note.append(QCoreApplication::translate("ImportNote", "The text was read as %1.").arg(TextFile::encodingName(*repairs.codePage)));
    if (repairs.unpairedSurrogates)
        note.append(QCoreApplication::translate("ImportNote", "Some characters were not valid UTF-16 and were replaced by \"\uFFFD\"."));
    if (repairs.oddByteDropped)
        note.append(QCoreApplication::translate("ImportNote", "The file ended in the middle of a character, which was left out."));
    // The order is fixed: the count, the skipped lines, the changed quantities, then how the text
    // was read.
    return note.join(u' ');
}

} // namespace Rows
