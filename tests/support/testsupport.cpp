#include "testsupport.h"

#include "doc/sheets.h"

#include <QFile>

namespace TestSupport {

QString dataFile(const QString &name)
{
    return QStringLiteral(QUILLMARK_TEST_DATA) + u'/' + name;
}

QString batchPath() { return QStringLiteral(QUILLMARK_BATCH); }

LabelRow row(const QString &code, int quantity, const QString &text, std::optional<Symbology> type)
{
    return {.code = code, .text = text, .quantity = quantity, .symbology = type};
}

SheetSpec preset(const QString &id)
{
    for (const SheetSpec &sheet : Sheets::presets())
        if (sheet.id == id)
            return sheet;
    qFatal("no built-in sheet %s", qPrintable(id));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace TestSupport
