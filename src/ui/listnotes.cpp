/*
 * Builds short sentences, most of them around one helper that joins a count and its noun.
 */
#include "listnotes.h"

namespace ListNotes {
namespace {

// "1 row", "2 rows".
QString counted(qsizetype n, const QString &noun)
{
    // The plural is a bare s at the end, so the noun must form it that way: "numbered label"
    // becomes "numbered labels", also for a count of 0.
    return QString::number(n) + u' ' + noun + (n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString unreadable() { return QStringLiteral("That file could not be read."); }

QString seriesAdded(qsizetype count)
{
    return QStringLiteral("Added ") + counted(count, QStringLiteral("numbered label")) + u'.';
}

QString sampleMessage(qsizetype rows)
{
    return QStringLiteral("Your ") + counted(rows, QStringLiteral("row")) + QStringLiteral(" will be removed.");
}

QString removeAllButton(qsizetype rows)
{
    return QStringLiteral("Remove all ") + counted(rows, QStringLiteral("row"));
}

} // namespace ListNotes
