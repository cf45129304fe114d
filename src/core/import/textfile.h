// Decoding the bytes of a text file of unknown encoding, as spreadsheets and editors save CSV
// lists: UTF-8 or UTF-16 with or without a byte order mark, or the code page of the desktop the
// spreadsheet ran on: Windows-1252, Mac OS Roman, the Windows code pages of Central Europe,
// Cyrillic, Greek and Turkish, Japanese Shift-JIS or the DOS code page 850.
#pragma once

#include "import/codepages.h"

#include <QByteArray>
#include <QLocale>
#include <QStringDecoder>
#include <QString>

#include <optional>

namespace TextFile {

enum class ByteOrder { littleEndian, bigEndian };

// How many bytes at a file's start the byte order marks and the UTF-16 test look at.
inline constexpr qsizetype headSize = 400;

// What was done to read a file that was not clean text of one encoding; the import note says so.
struct Repairs {
    bool windows1252Bytes = false; // UTF-8 but for a few bytes, read as Windows-1252 characters
    // Read in a code page other than Windows-1252, which the file's words chose.
    std::optional<Encoding> codePage = std::nullopt;
    bool unpairedSurrogates = false; // UTF-16 halves without their partner, each read as U+FFFD
    bool oddByteDropped = false;     // UTF-16 cut off in the middle of a character

    bool any() const { return windows1252Bytes || codePage || unpairedSurrogates || oddByteDropped; }
    bool operator==(const Repairs &) const = default;
};

struct Decoded {
    QString text;
    Repairs repairs;
    bool operator==(const Decoded &) const = default;
};

// The encoding a file is read in, and how many bytes of byte order mark come before its text.
struct Reading {
    using Encoding = TextFile::Encoding;
    Encoding encoding = Encoding::utf8;
    ByteOrder order = ByteOrder::littleEndian; // of UTF-16
    qsizetype marker = 0;
    bool operator==(const Reading &) const = default;
};

// What a file's bytes, handed over in pieces from its start, tell about their encoding: only
// counts and the first bytes are kept, so a file of any length costs the same.
class Survey {
public:
    // `desktop` breaks a tie between code pages.
    explicit Survey(QLocale desktop = QLocale::system()) : m_desktop(std::move(desktop)) {}
    void add(QByteArrayView piece);
    // After the last piece: the first encoding that reads the whole file, or none.
    std::optional<Reading> reading() const;

private:
    QByteArray m_head; // the first bytes, for the markers and UTF-16 without one
    bool m_utf16 = false; // the first bytes tell UTF-16: no other reading is counted after them
    qint64 m_size = 0;
    bool m_zeroByte = false;
    bool m_zeroUnit = false; // a UTF-16 unit of two zero bytes
    bool m_lastByteZero = false;
    qint64 m_sequences = 0;
    qint64 m_stray = 0;
    unsigned char m_pending[4] = {}; // a UTF-8 sequence not yet complete
    int m_pendingSize = 0;
    CodePages::Plausibility m_codePages;
    QLocale m_desktop;
};

// The text of a file's bytes in a reading, handed over in pieces from the file's start; a
// character cut between two pieces comes out whole. Appends to the text given.
class Decoder {
public:
    explicit Decoder(Reading reading);
    void add(QByteArrayView piece, QString &text);
    // After the last piece, for what was left unfinished.
    void finish(QString &text);
    Repairs repairs() const;

private:
    void addUtf8(QByteArrayView piece, QString &text);
    void addUtf16(QByteArrayView piece, QString &text);
    void addSingleByte(QByteArrayView piece, QString &text);
    void addIcu(QByteArrayView piece, QString &text);

    Reading m_reading;
    std::optional<QStringDecoder> m_icu; // for Shift-JIS
    qsizetype m_markerLeft = 0;
    unsigned char m_pending[4] = {}; // a UTF-8 sequence, or the odd byte of a UTF-16 unit
    int m_pendingSize = 0;
    char16_t m_highSurrogate = 0; // waiting for the unit after it
    bool m_unpaired = false;
    bool m_oddByte = false;
};

// The text of the bytes in the first encoding that reads them, or none; text holding U+0000 is
// never a reading. The same as a survey and a decoder given the bytes in one piece.
std::optional<Decoded> decoded(const QByteArray &bytes, const QLocale &desktop = QLocale::system());

// The text alone.
std::optional<QString> decode(const QByteArray &bytes, const QLocale &desktop = QLocale::system());

// The byte order of UTF-16 text without a marker, judged by the zero bytes in its first
// headSize bytes (an odd last byte left out): Latin text has one in nearly every unit, other
// scripts at least in their digits, separators and line ends, and 8-bit text has none.
std::optional<ByteOrder> utf16WithoutMarker(QByteArrayView bytes);

// Whether a file whose first bytes are `head` is UTF-16: a byte order mark of UTF-16, or its
// zero bytes. Text with UTF-16's zero bytes reads as nothing else.
bool looksLikeUtf16(QByteArrayView head);

} // namespace TextFile
