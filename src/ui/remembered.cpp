/*
 * Keeps each dialog's folder under its own key of one QSettings store and checks that it exists on
 * reading, not on writing.
 */
#include "remembered.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Remembered {
namespace {

QString key(Folder which)
{
    return which == Folder::importedFrom ? QStringLiteral("folders/importedFrom")
                                         : QStringLiteral("folders/savedTo");
}

} // namespace

std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QStringLiteral("Quillmark"), QStringLiteral("Quillmark"));
}

QString folder(Folder which)
{
    const QString last = settings()->value(key(which)).toString();
    // The folder may have been deleted or unmounted since it was stored, so it is tested on each
    // call; with nothing stored the string is empty and the next choice is tried.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void setFolder(Folder which, const QString &folder) { settings()->setValue(key(which), folder); }

} // namespace Remembered
