// Tries the encodings a CSV list is likely to be in, most telling first; a file in none of the
// UTFs is read in the code page its words are most plausible in (CodePages).
// A damaged or ambiguous file is read the way that keeps most of it, and the repair is told.
// Which encodings read a file is counted over its bytes in one pass, so that a long file is
// never held whole, and only the chosen one decodes it.
#include "import/textfile.h"

#include "files/hugepages.h"
#include "import/asciirun.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char16_t undefined = 0;

// Room for at least `more` further units; a large buffer gets huge pages before it is written.
void makeRoom(QString &text, qsizetype more)
{
    const qsizetype needed = text.size() + more;
    if (text.capacity() >= needed)
        return;
    text.reserve(std::max(needed, text.capacity() * 3 / 2));
    HugePages::advise(text.data(), text.capacity() * qsizetype(sizeof(QChar)));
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

// A stray byte in UTF-8 is a Windows-1252 character, one the code page leaves out U+FFFD.
void appendStray(QString &text, unsigned char byte)
{
    const char16_t unit = CodePages::table(TextFile::Encoding::windows1252)[byte];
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
            const qsizetype run = Ascii::runLength(in + i, n - i);
            abandon(m_pending, m_pendingSize, countStray);
            i += run;
            continue;
        }
        utf8Byte(m_pending, m_pendingSize, in[i], countSequence, countStray);
        ++i;
    }
    m_codePages.add(piece);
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
    // The words tell which code page the file was written in.
    return Reading{m_codePages.best(m_desktop)};
}

Decoder::Decoder(Reading reading) : m_reading(reading), m_markerLeft(reading.marker)
{
    if (reading.encoding == Encoding::shiftJis)
        m_icu.emplace(CodePages::icuName(reading.encoding));
}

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
    case Encoding::shiftJis:
        return addIcu(piece, text);
    case Encoding::windows1252:
    case Encoding::macRoman:
    case Encoding::windows1250:
    case Encoding::windows1251:
    case Encoding::windows1253:
    case Encoding::windows1254:
    case Encoding::cp850:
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
            const qsizetype run = Ascii::runLength(in + i, n - i);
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
    const auto &table = CodePages::table(m_reading.encoding);
    makeRoom(text, n);
    const qsizetype at = text.size();
    text.resize(at + n);
    char16_t *out = reinterpret_cast<char16_t *>(text.data()) + at;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = table[in[i]];
        out[i] = unit == undefined ? char16_t(QChar::ReplacementCharacter) : unit;
    }
}

// A character cut between two pieces is held by the decoder until the next.
void Decoder::addIcu(QByteArrayView piece, QString &text)
{
    makeRoom(text, m_icu->requiredSpace(piece.size()));
    const qsizetype at = text.size();
    text.resize(at + m_icu->requiredSpace(piece.size()));
    QChar *end = m_icu->appendToBuffer(text.data() + at, piece);
    text.resize(end - text.data());
}

void Decoder::finish(QString &text)
{
    if (m_icu) {
        // A lead byte left at the end is a character ICU reads as U+FFFD.
        addIcu(QByteArrayView(), text);
        return;
    }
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
    const Encoding encoding = m_reading.encoding;
    const bool codePage = encoding != Encoding::utf8 && encoding != Encoding::utf8WithStrayBytes
        && encoding != Encoding::utf16 && encoding != Encoding::windows1252;
    return {.windows1252Bytes = encoding == Encoding::utf8WithStrayBytes,
            .codePage = codePage ? std::optional(encoding) : std::nullopt,
            .unpairedSurrogates = m_unpaired,
            .oddByteDropped = m_oddByte};
}

std::optional<Decoded> decoded(const QByteArray &bytes, const QLocale &desktop)
{
    Survey survey(desktop);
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

std::optional<QString> decode(const QByteArray &bytes, const QLocale &desktop)
{
    if (auto result = decoded(bytes, desktop))
        return std::move(result->text);
    return std::nullopt;
}

} // namespace TextFile
