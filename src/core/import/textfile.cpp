// Tries the encodings a CSV list is likely to be in, most telling first. The two single-byte
// code pages are tables of our own, so that exactly which bytes they accept is known and tested.
// A damaged or ambiguous file is read the way that keeps most of it, and the repair is told.
// Which encodings read a file is counted over its bytes in one pass, so that a long file is
// never held whole, and only the chosen one decodes it.
#include "import/textfile.h"

#include "files/hugepages.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char16_t undefined = 0;

// Windows-1252, bytes 80 to FF (00 to 7F are ASCII), as the Unicode Consortium's mapping
// MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1252.TXT gives them. The five bytes the code page leaves
// undefined are rejected rather than read as control characters: they are the Mac OS Roman
// letters Å ç è ê ù, so a file holding them goes on to be read as Mac OS Roman.
constexpr std::array<char16_t, 128> windows1252 = {
    0x20AC, undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, undefined, 0x017D, undefined, // 88
    undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, undefined, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

// Mac OS Roman, bytes 80 to FF (00 to 7F are ASCII), as Apple's mapping
// MAPPINGS/VENDORS/APPLE/ROMAN.TXT gives them: DB is the euro sign (Mac OS 8.5 and later), BD
// the Greek capital omega, F0 the Apple logo in the private use area. Every byte is defined.
constexpr std::array<char16_t, 128> macRoman = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

static_assert(std::count(windows1252.begin(), windows1252.end(), undefined) == 5);
static_assert(std::count(macRoman.begin(), macRoman.end(), undefined) == 0);

// Room for at least `more` further units; a large buffer gets huge pages before it is written.
void makeRoom(QString &text, qsizetype more)
{
    const qsizetype needed = text.size() + more;
    if (text.capacity() >= needed)
        return;
    text.reserve(std::max(needed, text.capacity() * 3 / 2));
    HugePages::advise(text.data(), text.capacity() * qsizetype(sizeof(QChar)));
}

// The character of a byte that is not ASCII, or `undefined`.
char16_t fromTable(unsigned char byte, const std::array<char16_t, 128> &table)
{
    return byte < 0x80 ? char16_t(byte) : table[byte - 0x80];
}

// The length of the run of ASCII bytes at the start, a word at a time while it lasts.
qsizetype asciiRun(const unsigned char *in, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, in + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < n && in[i] < 0x80)
        ++i;
    return i;
}

// The length of the UTF-8 sequence a lead byte starts, or 0 for a byte no sequence starts with.
int sequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether a byte may follow the bytes held of a sequence: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool continues(const unsigned char *held, int size, unsigned char next)
{
    unsigned char low = 0x80, high = 0xBF;
    if (size == 1) {
        low = held[0] == 0xE0 ? 0xA0 : held[0] == 0xF0 ? 0x90 : 0x80;
        high = held[0] == 0xED ? 0x9F : held[0] == 0xF4 ? 0x8F : 0xBF;
    }
    return next >= low && next <= high;
}

// Ends a sequence that cannot be completed: its bytes are each a stray byte.
template <typename OnStray>
void abandon(unsigned char (&held)[4], int &size, OnStray &&onStray)
{
    for (int k = 0; k < size; ++k)
        onStray(held[k]);
    size = 0;
}

// The next byte that is not ASCII, as UTF-8 read byte by byte: calls onSequence(c) for each
// well-formed sequence completed and onStray(byte) for each other byte. A sequence may be cut
// between two pieces; the bytes held wait in `held`.
template <typename OnSequence, typename OnStray>
void utf8Byte(unsigned char (&held)[4], int &size, unsigned char byte, OnSequence &&onSequence, OnStray &&onStray)
{
    if (size > 0) {
        if (continues(held, size, byte)) {
            held[size++] = byte;
            const int length = sequenceLength(held[0]);
            if (size < length)
                return;
            char32_t c = held[0] & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                c = c << 6 | (held[k] & 0x3F);
            size = 0;
            onSequence(c);
            return;
        }
        abandon(held, size, onStray);
    }
    if (sequenceLength(byte))
        held[size++] = byte;
    else
        onStray(byte);
}

bool isCasedLetter(char32_t c)
{
    return QChar::isLower(c) || QChar::isUpper(c) || QChar::isTitleCase(c);
}

// How much one character that is not ASCII looks like a letter or quote of a word, by its
// neighbours. For: a small letter in a word, a capital at a word's start or among capitals
// (letters of Latin-1 only, which is what the languages of both code pages mostly use), a
// quotation mark at a word's edge. Against: a capital after or before small letters inside a
// word ("CafŽ", "MŸller"), a sign between two letters ("Stra§e"), though an apostrophe there
// counts for. A character alone counts nothing.
int weight(char16_t c, char16_t before, char16_t after)
{
    const bool letterBefore = isCasedLetter(before);
    const bool letterAfter = isCasedLetter(after);
    const int letterWeight = c <= 0xFF ? 1 : 0;
    if (!isCasedLetter(c)) {
        const QChar::Category category = QChar::category(c);
        const bool quote = category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote;
        if (letterBefore && letterAfter)
            return c == u'\u2019' ? 1 : -1;
        return quote && letterBefore != letterAfter ? 1 : 0;
    }
    if (QChar::isLower(c))
        return letterBefore || letterAfter ? letterWeight : 0;
    if (letterBefore && (QChar::isLower(before) || QChar::isLower(after)))
        return -1;
    return letterBefore || letterAfter ? letterWeight : 0;
}

// A stray byte in UTF-8 is a Windows-1252 character, one the code page leaves out U+FFFD.
void appendStray(QString &text, unsigned char byte)
{
    const char16_t unit = fromTable(byte, windows1252);
    text.append(unit == undefined ? QChar::ReplacementCharacter : QChar(unit));
}

} // namespace

namespace TextFile {

std::optional<ByteOrder> utf16WithoutMarker(QByteArrayView bytes)
{
    const qsizetype sample = std::min<qsizetype>(bytes.size(), headSize) / 2 * 2;
    if (sample < 4)
        return std::nullopt;
    const qsizetype pairs = sample / 2;
    qsizetype zeroFirst = 0;
    qsizetype zeroSecond = 0;
    for (qsizetype i = 0; i < sample; i += 2) {
        zeroFirst += bytes[i] == 0;
        zeroSecond += bytes[i + 1] == 0;
    }
    // Zeros in at least one unit in 20 (and more than one), and four times as many in the one
    // place as in the other: a unit whose low byte is zero (U+0100, U+AC00) is rare in any script.
    const auto zerosOnOneSide = [&](qsizetype high, qsizetype low) {
        return high >= 2 && high * 20 >= pairs && low * 4 <= high;
    };
    if (zerosOnOneSide(zeroSecond, zeroFirst))
        return ByteOrder::littleEndian;
    if (zerosOnOneSide(zeroFirst, zeroSecond))
        return ByteOrder::bigEndian;
    return std::nullopt;
}

bool looksLikeUtf16(QByteArrayView head)
{
    return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || utf16WithoutMarker(head).has_value();
}

void Plausibility::add(char16_t unit)
{
    // Both code pages map every byte into the Basic Multilingual Plane: one unit, one character.
    if (m_any && m_last >= 0x80)
        m_score += weight(m_last, m_before, unit);
    m_before = m_any ? m_last : u' ';
    m_last = unit;
    m_any = true;
}

void Plausibility::addAscii(QByteArrayView run)
{
    if (run.isEmpty())
        return;
    add(char16_t(run.front()));
    if (run.size() >= 2) {
        m_before = char16_t(run[run.size() - 2]);
        m_last = char16_t(run.back());
    }
}

int Plausibility::score() const
{
    return m_any && m_last >= 0x80 ? m_score + weight(m_last, m_before, u' ') : m_score;
}

void Survey::add(QByteArrayView piece)
{
    if (piece.isEmpty())
        return;
    if (m_head.size() < headSize) {
        m_head.append(piece.first(std::min(piece.size(), headSize - m_head.size())));
        // UTF-16's bytes need only be searched for a zero unit.
        m_utf16 = m_head.size() == headSize && looksLikeUtf16(m_head);
    }
    const auto *in = reinterpret_cast<const unsigned char *>(piece.data());
    const qsizetype n = piece.size();
    const bool zeroHere = std::memchr(in, 0, size_t(n)) != nullptr;
    m_zeroByte = m_zeroByte || zeroHere;
    if (zeroHere && !m_zeroUnit) {
        // A unit of two zero bytes starts at an even place in the file, maybe in the last piece.
        qsizetype at = m_size % 2;
        m_zeroUnit = at == 1 && m_lastByteZero && in[0] == 0;
        for (; at + 1 < n && !m_zeroUnit; at += 2)
            m_zeroUnit = in[at] == 0 && in[at + 1] == 0;
    }
    m_lastByteZero = in[n - 1] == 0;
    m_size += n;
    if (m_utf16)
        return;

    const auto countSequence = [&](char32_t) { ++m_sequences; };
    const auto countStray = [&](unsigned char) { ++m_stray; };
    for (qsizetype i = 0; i < n;) {
        if (in[i] < 0x80) {
            const qsizetype run = asciiRun(in + i, n - i);
            abandon(m_pending, m_pendingSize, countStray);
            const QByteArrayView ascii(piece.data() + i, run);
            m_windows1252.addAscii(ascii);
            m_macRoman.addAscii(ascii);
            i += run;
            continue;
        }
        utf8Byte(m_pending, m_pendingSize, in[i], countSequence, countStray);
        const char16_t windows = fromTable(in[i], windows1252);
        m_undefinedInWindows1252 = m_undefinedInWindows1252 || windows == undefined;
        m_windows1252.add(windows);
        m_macRoman.add(fromTable(in[i], macRoman));
        ++i;
    }
}

std::optional<Reading> Survey::reading() const
{
    using Encoding = Reading::Encoding;
    const QByteArrayView head(m_head);
    // Bytes of a sequence cut off at the end are stray bytes too.
    const qint64 stray = m_stray + m_pendingSize;
    const bool utf8 = stray == 0 && !m_zeroByte;
    if (head.startsWith("\xEF\xBB\xBF") && utf8)
        return Reading{Encoding::utf8, ByteOrder::littleEndian, 3};
    if (!m_zeroUnit) {
        if (head.startsWith("\xFF\xFE"))
            return Reading{Encoding::utf16, ByteOrder::littleEndian, 2};
        if (head.startsWith("\xFE\xFF"))
            return Reading{Encoding::utf16, ByteOrder::bigEndian, 2};
        if (const auto order = utf16WithoutMarker(m_head))
            return Reading{Encoding::utf16, *order, 0};
    }
    if (utf8)
        return Reading{Encoding::utf8};
    if (m_zeroByte)
        return std::nullopt;
    // UTF-8 in which a few bytes, each standing alone, are Windows-1252 characters: an editor or
    // a join of two files let one or two in. Only when the well-formed sequences outnumber the
    // stray bytes, so that a Windows-1252 file is never read so.
    if (m_sequences >= stray)
        return Reading{Encoding::utf8WithStrayBytes};
    // Mac OS Roman reads every byte, Windows-1252 all but five; when both do, the words tell
    // which one the file was written in, Windows-1252 where they do not.
    if (m_undefinedInWindows1252 || m_macRoman.score() > m_windows1252.score())
        return Reading{Encoding::macRoman};
    return Reading{Encoding::windows1252};
}

Decoder::Decoder(Reading reading) : m_reading(reading), m_markerLeft(reading.marker) {}

void Decoder::add(QByteArrayView piece, QString &text)
{
    const qsizetype skipped = std::min(m_markerLeft, piece.size());
    m_markerLeft -= skipped;
    piece = piece.sliced(skipped);
    using Encoding = Reading::Encoding;
    switch (m_reading.encoding) {
    case Encoding::utf8:
    case Encoding::utf8WithStrayBytes:
        return addUtf8(piece, text);
    case Encoding::utf16:
        return addUtf16(piece, text);
    case Encoding::windows1252:
    case Encoding::macRoman:
        return addSingleByte(piece, text);
    }
}

// By hand rather than by Qt's decoder, which would drop a U+FEFF at the start of each piece; a
// marker in the data stays, for the CSV reader to drop.
void Decoder::addUtf8(QByteArrayView piece, QString &text)
{
    const auto *in = reinterpret_cast<const unsigned char *>(piece.data());
    const qsizetype n = piece.size();
    makeRoom(text, n + 4);
    const auto sequence = [&](char32_t c) { text.append(QChar::fromUcs4(c)); };
    const auto stray = [&](unsigned char byte) { appendStray(text, byte); };
    for (qsizetype i = 0; i < n;) {
        if (in[i] < 0x80) {
            const qsizetype run = asciiRun(in + i, n - i);
            abandon(m_pending, m_pendingSize, stray);
            text.append(QLatin1String(piece.data() + i, run));
            i += run;
        } else {
            utf8Byte(m_pending, m_pendingSize, in[i++], sequence, stray);
        }
    }
}

void Decoder::addUtf16(QByteArrayView piece, QString &text)
{
    const auto *in = reinterpret_cast<const unsigned char *>(piece.data());
    const qsizetype n = piece.size();
    const int high = m_reading.order == ByteOrder::littleEndian ? 1 : 0;
    // Written in place: at most one unit for each two bytes, and a held high surrogate.
    makeRoom(text, n / 2 + 2);
    const qsizetype at = text.size();
    text.resize(at + n / 2 + 2);
    char16_t *const start = reinterpret_cast<char16_t *>(text.data()) + at;
    char16_t *out = start;
    const auto unit = [&](unsigned char first, unsigned char second) {
        const unsigned char bytes[2] = {first, second};
        const char16_t u = char16_t(bytes[high] << 8 | bytes[1 - high]);
        if (m_highSurrogate) {
            if (QChar::isLowSurrogate(u)) {
                *out++ = m_highSurrogate;
                *out++ = u;
                m_highSurrogate = 0;
                return;
            }
            *out++ = QChar::ReplacementCharacter;
            m_unpaired = true;
            m_highSurrogate = 0;
        }
        if (QChar::isHighSurrogate(u)) {
            m_highSurrogate = u;
        } else if (QChar::isLowSurrogate(u)) {
            *out++ = QChar::ReplacementCharacter;
            m_unpaired = true;
        } else {
            *out++ = u;
        }
    };
    qsizetype i = 0;
    if (m_pendingSize == 1 && n > 0) {
        unit(m_pending[0], in[0]);
        m_pendingSize = 0;
        i = 1;
    }
    for (; i + 1 < n; i += 2)
        unit(in[i], in[i + 1]);
    if (i < n)
        m_pending[m_pendingSize++] = in[i];
    text.resize(at + (out - start));
}

void Decoder::addSingleByte(QByteArrayView piece, QString &text)
{
    const auto *in = reinterpret_cast<const unsigned char *>(piece.data());
    const qsizetype n = piece.size();
    const auto &table = m_reading.encoding == Reading::Encoding::macRoman ? macRoman : windows1252;
    makeRoom(text, n);
    const qsizetype at = text.size();
    text.resize(at + n);
    char16_t *out = reinterpret_cast<char16_t *>(text.data()) + at;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = fromTable(in[i], table);
        out[i] = unit == undefined ? char16_t(QChar::ReplacementCharacter) : unit;
    }
}

void Decoder::finish(QString &text)
{
    if (m_reading.encoding == Reading::Encoding::utf16) {
        if (m_highSurrogate) {
            text.append(QChar::ReplacementCharacter);
            m_unpaired = true;
            m_highSurrogate = 0;
        }
        m_oddByte = m_pendingSize == 1;
        m_pendingSize = 0;
        return;
    }
    abandon(m_pending, m_pendingSize, [&](unsigned char byte) { appendStray(text, byte); });
}

Repairs Decoder::repairs() const
{
    return {.windows1252Bytes = m_reading.encoding == Reading::Encoding::utf8WithStrayBytes,
            .macRoman = m_reading.encoding == Reading::Encoding::macRoman,
            .unpairedSurrogates = m_unpaired,
            .oddByteDropped = m_oddByte};
}

std::optional<Decoded> decoded(const QByteArray &bytes)
{
    Survey survey;
    survey.add(bytes);
    const auto reading = survey.reading();
    if (!reading)
        return std::nullopt;
    Decoder decoder(*reading);
    Decoded result;
    decoder.add(bytes, result.text);
    decoder.finish(result.text);
    result.repairs = decoder.repairs();
    return result;
}

std::optional<QString> decode(const QByteArray &bytes)
{
    if (auto result = decoded(bytes))
        return std::move(result->text);
    return std::nullopt;
}

} // namespace TextFile
