// Decoding the bytes of a text file of unknown encoding, as spreadsheets and editors save CSV
// lists: UTF-8 or UTF-16 with or without a byte order mark, Windows-1252 or Mac OS Roman.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace TextFile {

enum class ByteOrder { littleEndian, bigEndian };

// What was done to read a file that was not clean text of one encoding; the import note says so.
struct Repairs {
    bool windows1252Bytes = false;   // UTF-8 but for a few bytes, read as Windows-1252 characters
    bool macRoman = false;           // read as Mac OS Roman, not Windows-1252
    bool unpairedSurrogates = false; // UTF-16 halves without their partner, each read as U+FFFD
    bool oddByteDropped = false;     // UTF-16 cut off in the middle of a character

    bool any() const { return windows1252Bytes || macRoman || unpairedSurrogates || oddByteDropped; }
    bool operator==(const Repairs &) const = default;
};

struct Decoded {
    QString text;
    Repairs repairs;
    bool operator==(const Decoded &) const = default;
};

// The text of the bytes in the first encoding that reads them, or none; text holding U+0000 is
// never a reading.
std::optional<Decoded> decoded(const QByteArray &bytes);

// The text alone.
std::optional<QString> decode(const QByteArray &bytes);

// The byte order of UTF-16 text without a marker, judged by the zero bytes in its first 400
// bytes (an odd last byte left out): Latin text has one in nearly every unit, other scripts
// at least in their digits, separators and line ends, and 8-bit text has none.
std::optional<ByteOrder> utf16WithoutMarker(const QByteArray &bytes);

} // namespace TextFile
