// Shared test fixtures: paths of the test data and of the batch command, list rows, the built-in
// sheets, whole files, and lists no reader may fail on.
#pragma once

#include "doc/model.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace TestSupport {

// Installs the English translation, which holds English's plural forms ("1 row", "2 rows"), as
// the program does; needs the application object.
void useEnglish();
// A file under tests/data.
QString dataFile(const QString &name);
// The built quillmark-batch executable.
QString batchPath();

LabelRow row(const QString &code, int quantity = 1, const QString &text = {},
             std::optional<Symbology> type = {});
// The built-in sheet with this id; a test naming one that does not exist stops.
SheetSpec preset(const QString &id);

// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString &path);
// True when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes);

// Rows of a QByteArray column "content" and a bool column "binary": lists no reader may fail on
// or lose rows to. Random and zero bytes (1 MB each; binary, so a file of them is refused before
// it is read), 100 000 rows with quotes and a line break in a field, written with this separator
// and line end, and one line of 1 MB.
void addHostileLists(char separator, const QByteArray &lineEnd);
} // namespace TestSupport
