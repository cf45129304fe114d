// Telling a file that is clearly not a text list from one that may be, before it is decoded:
// pictures, PDF documents, ZIP archives (which spreadsheets of today are), old Office files, and
// bytes that are binary rather than 8-bit text. Used wherever a list file is taken in, so that a
// dropped picture never becomes rows of junk.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ListFile {

// The sentence that refuses the file, or none when it may be a list. `name` is the file's name;
// its extension only decides whether an archive or Office file is called a spreadsheet.
std::optional<QString> refusal(const QByteArray &bytes, const QString &name);

} // namespace ListFile
