/*
 * Keeps a short list of recently used names in an INI file; use() rebuilds it from names() and
 * writes it back.
 */
#include "recentsheets.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillmark/sheets.conf");
}

const QString key = QStringLiteral("recent");

} // namespace

namespace RecentSheets {

QStringList names()
{
    QStringList list = QSettings(settingsFile(), QSettings::IniFormat).value(key).toStringList();
    list.removeDuplicates();
    // Cut after the duplicates are gone, so that a repeated name takes no other's place.
    return list.mid(0, kept);
}

void use(const QString &name)
{
    QStringList list = names();
    // A name already listed moves to the front: with A, B, C stored, using B gives B, A, C.
    list.removeAll(name);
    list.prepend(name);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(key, list.mid(0, kept));
}

} // namespace RecentSheets
