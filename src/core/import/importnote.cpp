// Words the import note; the heading is shortened by user-perceived characters, so that an
// accented letter or an emoji is never cut in half.
#include "import/importnote.h"

#include <QTextBoundaryFinder>

namespace {

constexpr qsizetype shownHeadingCells = 4;
constexpr int shownHeadingCharacters = 60;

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

} // namespace

namespace Rows {

QString importNote(const Import &result)
{
    const qsizetype added = result.rows.size();
    QString note = added > 0
        ? QStringLiteral("Added %1 row%2.").arg(added).arg(added == 1 ? "" : "s")
        : QStringLiteral("No codes were found in that file.");
    if (result.heading) {
        const QString cells = result.heading->first(std::min(shownHeadingCells, result.heading->size())).join(u", ");
        note += QStringLiteral(" The first line (%1) looked like column headings, so it was skipped.")
                    .arg(shortened(cells, shownHeadingCharacters));
    }
    return note;
}

} // namespace Rows
