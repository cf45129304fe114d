// Tries the encodings a CSV list is likely to be in, most telling first. The two single-byte
// code pages are tables of our own, so that exactly which bytes they accept is known and tested.
// A damaged or ambiguous file is read the way that keeps most of it, and the repair is told.
#include "import/textfile.h"

#include "files/hugepages.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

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

bool holdsNul(const QString &text) { return text.contains(QChar(0)); }

// Room for the text of a whole file, written from start to end once.
QString room(qsizetype units)
{
    QString text(units, Qt::Uninitialized);
    HugePages::advise(text.data(), units * qsizetype(sizeof(QChar)));
    return text;
}

// The character of a byte that is not ASCII, or `undefined`.
char16_t fromTable(unsigned char byte, const std::array<char16_t, 128> &table)
{
    return byte < 0x80 ? char16_t(byte) : table[byte - 0x80];
}

std::optional<QString> singleByte(QByteArrayView bytes, const std::array<char16_t, 128> &table)
{
    QString text = room(bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes) {
        const char16_t unit = fromTable(static_cast<unsigned char>(c), table);
        if (unit == undefined)
            return std::nullopt;
        *out++ = unit;
    }
    if (holdsNul(text))
        return std::nullopt;
    return text;
}

std::optional<QString> utf8(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut off at the end is an error too; a marker in the data is
    // kept as U+FEFF for the CSV reader to drop.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                       | QStringConverter::Flag::ConvertInitialBom);
    QString text = room(decoder.requiredSpace(bytes.size()));
    text.truncate(decoder.appendToBuffer(text.data(), bytes) - text.constData());
    if (decoder.hasError() || holdsNul(text))
        return std::nullopt;
    return text;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at the start of the bytes
// (no overlong forms, no surrogates, nothing beyond U+10FFFF), or 0.
qsizetype sequenceLength(const unsigned char *in, qsizetype left)
{
    const unsigned char lead = in[0];
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || in[1] < low || in[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (in[i] < 0x80 || in[i] > 0xBF)
            return 0;
    return length;
}

// Calls onSequence(at, length) for each well-formed sequence and onStray(at) for each other byte
// that is not ASCII.
template <typename OnSequence, typename OnStray>
void walkUtf8(QByteArrayView bytes, OnSequence &&onSequence, OnStray &&onStray)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (in[i] < 0x80) {
            ++i;
        } else if (const qsizetype length = sequenceLength(in + i, n - i)) {
            onSequence(i, length);
            i += length;
        } else {
            onStray(i);
            ++i;
        }
    }
}

// UTF-8 in which a few bytes, each standing alone, are Windows-1252 characters: an editor or a
// join of two files let one or two in. Taken only when the well-formed sequences outnumber the
// stray bytes, so that a Windows-1252 file is never read so; counted first, so that such a file
// costs no text.
std::optional<QString> utf8WithStrayBytes(QByteArrayView bytes)
{
    qsizetype sequences = 0;
    qsizetype stray = 0;
    walkUtf8(bytes, [&](qsizetype, qsizetype) { ++sequences; }, [&](qsizetype) { ++stray; });
    if (stray == 0 || sequences < stray)
        return std::nullopt;

    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    QString text = room(bytes.size());
    text.resize(0);
    qsizetype ascii = 0; // the start of the run of ASCII bytes not yet added
    walkUtf8(
        bytes,
        [&](qsizetype at, qsizetype length) {
            text.append(QLatin1String(bytes.data() + ascii, at - ascii));
            // By hand: Qt's decoder would drop a U+FEFF at the start of the piece.
            char32_t c = in[at] & (0x7F >> length);
            for (qsizetype k = 1; k < length; ++k)
                c = c << 6 | (in[at + k] & 0x3F);
            text.append(QChar::fromUcs4(c));
            ascii = at + length;
        },
        [&](qsizetype at) {
            text.append(QLatin1String(bytes.data() + ascii, at - ascii));
            const char16_t unit = fromTable(in[at], windows1252);
            text.append(unit == undefined ? QChar::ReplacementCharacter : QChar(unit));
            ascii = at + 1;
        });
    text.append(QLatin1String(bytes.data() + ascii, bytes.size() - ascii));
    if (holdsNul(text))
        return std::nullopt;
    return text;
}

// UTF-16 read as leniently as it can be: an unpaired surrogate becomes U+FFFD and an odd last
// byte is left out, each noted in the repairs.
std::optional<QString> utf16(QByteArrayView bytes, TextFile::ByteOrder order, TextFile::Repairs &repairs)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const int high = order == TextFile::ByteOrder::littleEndian ? 1 : 0;
    QString text = room(bytes.size() / 2);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    bool unpaired = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] = char16_t(in[2 * i + high] << 8 | in[2 * i + 1 - high]);
        if (i > 0 && QChar::isHighSurrogate(out[i - 1]) && !QChar::isLowSurrogate(out[i])) {
            out[i - 1] = QChar::ReplacementCharacter;
            unpaired = true;
        } else if (QChar::isLowSurrogate(out[i]) && !(i > 0 && QChar::isHighSurrogate(out[i - 1]))) {
            out[i] = QChar::ReplacementCharacter;
            unpaired = true;
        }
    }
    if (!text.isEmpty() && QChar::isHighSurrogate(text.back().unicode())) {
        text.back() = QChar::ReplacementCharacter;
        unpaired = true;
    }
    if (holdsNul(text))
        return std::nullopt;
    repairs.unpairedSurrogates = unpaired;
    repairs.oddByteDropped = bytes.size() % 2 != 0;
    return text;
}

bool isCasedLetter(char32_t c)
{
    return QChar::isLower(c) || QChar::isUpper(c) || QChar::isTitleCase(c);
}

// How much the characters that are not ASCII look like the letters and quotes of words. For: a
// small letter in a word, a capital at a word's start or among capitals (letters of Latin-1
// only, which is what the languages of both code pages mostly use), a quotation mark at a word's
// edge. Against: a capital after or before small letters inside a word ("CafŽ", "MŸller"), a
// sign between two letters ("Stra§e"), though an apostrophe there counts for. A character alone counts nothing.
int plausibility(const QString &text)
{
    // Both code pages map every byte into the Basic Multilingual Plane: one unit, one character.
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    int score = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        if (c < 0x80)
            continue;
        const char16_t before = i > 0 ? units[i - 1] : u' ';
        const char16_t after = i + 1 < n ? units[i + 1] : u' ';
        const bool letterBefore = isCasedLetter(before);
        const bool letterAfter = isCasedLetter(after);
        const int letterWeight = c <= 0xFF ? 1 : 0;
        if (!isCasedLetter(c)) {
            const QChar::Category category = QChar::category(c);
            const bool quote = category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote;
            if (letterBefore && letterAfter)
                score += c == u'\u2019' ? 1 : -1;
            else if (quote && letterBefore != letterAfter)
                ++score;
        } else if (QChar::isLower(c)) {
            if (letterBefore || letterAfter)
                score += letterWeight;
        } else if (letterBefore && (QChar::isLower(before) || QChar::isLower(after))) {
            --score;
        } else if (letterBefore || letterAfter) {
            score += letterWeight;
        }
    }
    return score;
}

} // namespace

namespace TextFile {

std::optional<ByteOrder> utf16WithoutMarker(const QByteArray &bytes)
{
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 400) / 2 * 2;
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

std::optional<Decoded> decoded(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    Repairs repairs;
    if (all.startsWith("\xEF\xBB\xBF"))
        if (auto text = utf8(all.sliced(3)))
            return Decoded{*text, {}};
    if (all.startsWith("\xFF\xFE"))
        if (auto text = utf16(all.sliced(2), ByteOrder::littleEndian, repairs))
            return Decoded{*text, repairs};
    if (all.startsWith("\xFE\xFF"))
        if (auto text = utf16(all.sliced(2), ByteOrder::bigEndian, repairs))
            return Decoded{*text, repairs};
    if (const auto order = utf16WithoutMarker(bytes))
        if (auto text = utf16(all, *order, repairs))
            return Decoded{*text, repairs};
    if (auto text = utf8(all))
        return Decoded{*text, {}};
    if (auto text = utf8WithStrayBytes(all))
        return Decoded{*text, {.windows1252Bytes = true}};
    auto windows = singleByte(all, windows1252);
    auto mac = singleByte(all, macRoman);
    // Both read every byte only when none is one of the five Windows-1252 leaves undefined; the
    // words then tell which one the file was written in, Windows-1252 where they do not.
    if (mac && (!windows || plausibility(*mac) > plausibility(*windows)))
        return Decoded{*mac, {.macRoman = true}};
    if (windows)
        return Decoded{*windows, {}};
    return std::nullopt;
}

std::optional<QString> decode(const QByteArray &bytes)
{
    if (auto result = decoded(bytes))
        return std::move(result->text);
    return std::nullopt;
}

} // namespace TextFile
