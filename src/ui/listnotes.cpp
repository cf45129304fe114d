/*
 * Sentences for the user, translated by context name because no QObject class is at hand here.
 */
#include "listnotes.h"

#include <QCoreApplication>

namespace ListNotes {

QString unreadable() { return QCoreApplication::translate("ListNotes", "That file could not be read."); }

QString seriesAdded(qsizetype count)
{
    // The int fills in %Ln in the user's locale and also picks the plural form of a translation.
    return QCoreApplication::translate("ListNotes", "Added %Ln numbered label(s).", nullptr, int(count));
}

QString sampleMessage(qsizetype rows)
{
    return QCoreApplication::translate("ListNotes", "Your %Ln row(s) will be removed.", nullptr, int(rows));
}

QString removeAllButton(qsizetype rows)
{
    return QCoreApplication::translate("ListNotes", "Remove all %Ln row(s)", nullptr, int(rows));
}

} // namespace ListNotes
