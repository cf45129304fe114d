// What the program remembers between runs besides the list: the folders the file dialogs last
// used, the window's place and the width of its editing column. Kept in Quillmark/Quillmark.conf
// in the XDG config folder.
#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace Remembered {

// The settings file, read and written through Qt's shared cache of it.
std::unique_ptr<QSettings> settings();

enum class Folder { importedFrom, savedTo };

// The folder last used when it still is one; else the XDG Documents folder; else home.
QString folder(Folder which);
void setFolder(Folder which, const QString &folder);

} // namespace Remembered
