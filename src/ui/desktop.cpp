// The list's file, told to the About box.
#include "desktop.h"

void Desktop::setListFile(const QString &file)
{
    if (file == m_listFile)
        return;
    m_listFile = file;
    Q_EMIT listFileChanged();
}
