/*
 * Keeps one number under one settings key; a stored value that is missing, not a number, zero or
 * negative makes load return the caller's fallback.
 */
#include "columnwidth.h"

#include "remembered.h"

#include <QSettings>

namespace {

const QString key = QStringLiteral("window/columnWidth");

} // namespace

ColumnWidth::ColumnWidth(QObject *parent) : QObject(parent) {}

int ColumnWidth::load(int fallback)
{
    bool ok = false;
    const int width = Remembered::settings()->value(key).toInt(&ok);
    return ok && width > 0 ? width : fallback;
}

void ColumnWidth::save(int width) { Remembered::settings()->setValue(key, width); }
