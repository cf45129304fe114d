// Decoding the bytes of a text file of unknown encoding, as spreadsheets and editors save CSV
// lists: UTF-8 or UTF-16 with or without a byte order mark, Windows-1252 or Mac OS Roman.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace TextFile {

enum class ByteOrder { littleEndian, bigEndian };

// The text of the bytes in the first encoding they are valid in, or none.
std::optional<QString> decode(const QByteArray &bytes);

// The byte order of UTF-16 text without a marker, judged by the zero bytes that mostly Latin
// text has in every other place of its first 400 bytes; none when the bytes do not look so.
std::optional<ByteOrder> utf16WithoutMarker(const QByteArray &bytes);

} // namespace TextFile
