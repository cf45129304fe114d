// Windows-1252 and Mac OS Roman are tables of our own, so that exactly which bytes they accept
// is known and tested; the other single-byte code pages are ICU's (through Qt), read once into
// tables of the same shape, and Shift-JIS is decoded by ICU. Each byte of a candidate is a
// class of character (a small or capital letter of a script, a digit, a space, a quote, a
// sign), and the plausibility of a character is looked up by its class and its neighbours'.
#include "import/codepages.h"

#include <QCoreApplication>

#include "import/asciirun.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

using CodePages::Encoding;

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

std::array<char16_t, 256> fullTable(const std::array<char16_t, 128> &high)
{
    std::array<char16_t, 256> table = {};
    for (int byte = 0; byte < 0x80; ++byte)
        table[byte] = char16_t(byte);
    std::copy(high.begin(), high.end(), table.begin() + 0x80);
    return table;
}

// ICU's reading of each byte; a byte it leaves undefined, or reads as a C1 control character,
// is undefined here.
std::array<char16_t, 256> icuTable(const char *name)
{
    std::array<char16_t, 256> table = {};
    for (int byte = 0; byte < 0x80; ++byte)
        table[byte] = char16_t(byte);
    for (int byte = 0x80; byte < 0x100; ++byte) {
        QStringDecoder decoder(name);
        const QString text = decoder(QByteArray(1, char(byte)));
        const char16_t unit = text.size() == 1 ? text[0].unicode() : undefined;
        const bool control = unit >= 0x80 && unit < 0xA0;
        table[byte] = unit == QChar::ReplacementCharacter || control ? undefined : unit;
    }
    return table;
}

// The classes of character plausibility is judged by; the letters last.
enum Class : quint8 {
    boundary, // ASCII punctuation, separators and line ends
    digit,
    space, // a space that is not ASCII: the no-break spaces numbers are grouped with
    quote,
    apostrophe,
    inverted, // ¿ ¡
    ordinal,  // ª º
    sign,
    asciiLower,
    asciiUpper,
    latinLower,
    latinUpper,
    latinInner, // ý of Czech and Slovak, which never starts a word (Turkish ı does)
    rareLatin,  // a letter the code page's own languages hardly use
    cyrillicLower,
    cyrillicUpper,
    cyrillicSign, // ь ъ ы, which never start a word
    rareCyrillic,
    greekLower,
    greekUpper,
    finalSigma,
    rareGreek,
    otherLetter, // of another script
    classCount
};

bool isLetter(quint8 c) { return c >= asciiLower; }
bool isLower(quint8 c)
{
    return c == asciiLower || c == latinLower || c == latinInner || c == cyrillicLower || c == cyrillicSign
        || c == greekLower || c == finalSigma;
}
bool isUpper(quint8 c) { return c == asciiUpper || c == latinUpper || c == cyrillicUpper || c == greekUpper; }
bool isAsciiLetter(quint8 c) { return c == asciiLower || c == asciiUpper; }

// 1 Latin, 2 Cyrillic, 3 Greek; 0 for anything else.
int scriptOf(quint8 c)
{
    if (c >= asciiLower && c <= rareLatin)
        return 1;
    if (c >= cyrillicLower && c <= rareCyrillic)
        return 2;
    if (c >= greekLower && c <= rareGreek)
        return 3;
    return 0;
}

bool isRareClass(quint8 c) { return c == rareLatin || c == rareCyrillic || c == rareGreek || c == otherLetter; }

bool isWestern(Encoding encoding)
{
    return encoding == Encoding::windows1252 || encoding == Encoding::macRoman || encoding == Encoding::cp850;
}

// Letters that show up when another code page's text is read in this one, far more often than
// the code page's own languages write them: Icelandic letters anywhere, Latin letters beyond
// Latin-1 in the Western code pages (Turkish's own in Windows-1254), Slovak ŕ and ĺ (French and
// Nordic à and å in Windows-1250), Croatian đ and Romanian ţ (Turkish ğ and ş there), the
// Cyrillic letters of neither Russian nor Ukrainian, and Greek vowels with both accents.
bool isRare(char16_t c, Encoding encoding)
{
    static const QString icelandic = QStringLiteral(u"ðÐþÞ");
    static const QString turkish = QStringLiteral(u"ğĞıİşŞ");
    static const QString centralEuropean = QStringLiteral(u"ŕŔĺĹđĐţŢ");
    static const QString cyrillic = QStringLiteral(u"ЂђЃѓЉљЊњЌќЋћЏџЎўЈјЅѕҐґ");
    static const QString greek = QStringLiteral(u"ΐΰ");
    if (icelandic.contains(QChar(c)) || ((c == u'ý' || c == u'Ý') && encoding != Encoding::windows1250))
        return true;
    const bool latin = QChar::script(c) == QChar::Script_Latin;
    if (latin && c > 0xFF && isWestern(encoding))
        return true;
    if (latin && c > 0xFF && encoding == Encoding::windows1254 && !turkish.contains(QChar(c)))
        return true;
    return (encoding == Encoding::windows1250 && centralEuropean.contains(QChar(c)))
        || (encoding == Encoding::windows1251 && cyrillic.contains(QChar(c)))
        || (encoding == Encoding::windows1253 && greek.contains(QChar(c)));
}

quint8 classOf(char16_t c, Encoding encoding)
{
    if (c < 0x80) {
        if (c >= u'0' && c <= u'9')
            return digit;
        if (c >= u'a' && c <= u'z')
            return asciiLower;
        if (c >= u'A' && c <= u'Z')
            return asciiUpper;
        return boundary;
    }
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Separator_Space)
        return space;
    if (c == u'\u2019')
        return apostrophe;
    if (category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote
        || c == u'\u201A' || c == u'\u201E')
        return quote;
    if (c == u'¿' || c == u'¡')
        return inverted;
    if (c == u'ª' || c == u'º')
        return ordinal;
    if (category != QChar::Letter_Lowercase && category != QChar::Letter_Uppercase)
        return sign;
    const bool rare = isRare(c, encoding);
    const bool upper = category == QChar::Letter_Uppercase;
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
        if (encoding == Encoding::windows1250 && (c == u'ý' || c == u'Ý'))
            return latinInner;
        return rare ? rareLatin : upper ? latinUpper : latinLower;
    case QChar::Script_Cyrillic:
        if (rare)
            return rareCyrillic;
        if (QStringView(u"ьъыЬЪЫ").contains(QChar(c)))
            return cyrillicSign;
        return upper ? cyrillicUpper : cyrillicLower;
    case QChar::Script_Greek:
        if (rare)
            return rareGreek;
        if (c == u'ς')
            return finalSigma;
        return upper ? greekUpper : greekLower;
    default:
        return otherLetter;
    }
}

// How plausible a character that is not ASCII is between its two neighbours.
int weight(quint8 before, quint8 c, quint8 after)
{
    // Inside a number only a grouping space belongs: whichever reading has one there keeps the
    // quantity, and outweighs any word.
    if (before == digit && after == digit)
        return c == space ? 8 : -8;
    const bool letterBefore = isLetter(before);
    const bool letterAfter = isLetter(after);
    switch (c) {
    case boundary:
    case digit:
    case space:
        return 0;
    case quote:
        return letterBefore && letterAfter ? -1 : letterBefore != letterAfter ? 1 : 0;
    case apostrophe:
        return letterBefore || letterAfter ? 1 : 0;
    case inverted:
        return letterAfter ? (letterBefore ? -1 : 1) : 0;
    case ordinal:
        return letterAfter ? (letterBefore ? -1 : 0) : (letterBefore || before == digit ? 1 : 0);
    case sign:
        return letterBefore && letterAfter ? -1 : 0;
    default:
        break;
    }
    const int script = scriptOf(c);
    const auto otherScript = [&](quint8 neighbour) {
        return script != 0 && scriptOf(neighbour) != 0 && scriptOf(neighbour) != script;
    };
    if (otherScript(before) || otherScript(after))
        return -1;
    if (isUpper(c) && letterBefore && (isLower(before) || isLower(after)))
        return -1;
    if (isRareClass(c))
        return 0;
    switch (c) {
    case finalSigma:
        return letterAfter ? -2 : letterBefore ? 2 : 0;
    case cyrillicSign:
        return letterBefore ? 1 : -2;
    case latinInner:
        if (!letterBefore)
            return -2;
        [[fallthrough]];
    case latinLower:
    case latinUpper:
        // Latin words are mostly ASCII: an accented letter stands beside a plain one.
        return isAsciiLetter(before) || isAsciiLetter(after) ? 1 : 0;
    default:
        return letterBefore || letterAfter ? 1 : 0;
    }
}

using Weights = std::array<std::array<std::array<qint8, classCount>, classCount>, classCount>;

const Weights &weights()
{
    static const Weights table = [] {
        Weights w = {};
        for (quint8 b = 0; b < classCount; ++b)
            for (quint8 c = 0; c < classCount; ++c)
                for (quint8 a = 0; a < classCount; ++a)
                    w[b][c][a] = qint8(weight(b, c, a));
        return w;
    }();
    return table;
}

constexpr std::array<Encoding, CodePages::singleByteCount> singleBytes = {
    Encoding::windows1252, Encoding::macRoman,    Encoding::windows1250, Encoding::windows1251,
    Encoding::windows1253, Encoding::windows1254, Encoding::cp850};

qsizetype singleIndex(Encoding encoding)
{
    return std::find(singleBytes.begin(), singleBytes.end(), encoding) - singleBytes.begin();
}

struct SingleByte {
    std::array<std::array<char16_t, 256>, CodePages::singleByteCount> tables;
    // The class of each byte, classCount where the byte is undefined.
    std::array<std::array<quint8, 256>, CodePages::singleByteCount> classes;
};

const SingleByte &singleByte()
{
    static const SingleByte data = [] {
        SingleByte d;
        for (qsizetype i = 0; i < CodePages::singleByteCount; ++i) {
            const Encoding encoding = singleBytes[i];
            d.tables[i] = encoding == Encoding::windows1252 ? fullTable(windows1252)
                : encoding == Encoding::macRoman            ? fullTable(macRoman)
                                                            : icuTable(CodePages::icuName(encoding));
            for (int byte = 0; byte < 256; ++byte) {
                const char16_t c = d.tables[i][byte];
                d.classes[i][byte] = byte >= 0x80 && c == undefined ? quint8(classCount) : classOf(c, encoding);
            }
        }
        return d;
    }();
    return data;
}

// What a Shift-JIS character is; `notACharacter` for two bytes ICU reads as none.
enum ShiftJisKind : quint8 { kana = classCount, kanji, japaneseSign, halfWidthKana, unusual, notACharacter };

bool isShiftJisLead(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool isShiftJisTrail(int byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

quint8 shiftJisKindOf(QChar c)
{
    if (c == QChar::ReplacementCharacter)
        return notACharacter;
    if (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF)
        return unusual; // the user-defined area
    if (c == u'ー' || c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana)
        return kana;
    if (c.script() == QChar::Script_Han)
        return kanji;
    return japaneseSign; // symbols, full-width letters and digits, Greek and Cyrillic
}

// The kind of every two-byte character, by ICU's reading of code page 932 (lead bytes 81 to FC).
using ShiftJisKinds = std::array<quint8, 0x7C * 0x100>;

const ShiftJisKinds &shiftJisKinds()
{
    static const ShiftJisKinds kinds = [] {
        ShiftJisKinds k;
        k.fill(notACharacter);
        QByteArray bytes;
        QList<int> places;
        for (int lead = 0x81; lead <= 0xFC; ++lead)
            for (int trail = 0x40; trail <= 0xFC && isShiftJisLead(lead); ++trail)
                if (isShiftJisTrail(trail)) {
                    bytes.append(char(lead)).append(char(trail));
                    places.append((lead - 0x81) << 8 | trail);
                }
        // Each pair is one character of the Basic Multilingual Plane, or one U+FFFD.
        QStringDecoder decoder(CodePages::icuName(Encoding::shiftJis));
        const QString text = decoder(bytes);
        if (text.size() == places.size())
            for (qsizetype i = 0; i < places.size(); ++i)
                k[places[i]] = shiftJisKindOf(text[i]);
        return k;
    }();
    return kinds;
}

int shiftJisWeight(quint8 before, quint8 c, quint8 after)
{
    const auto japanese = [](quint8 k) { return k == kana || k == kanji; };
    if (before == digit && after == digit)
        return -8;
    if (c == unusual)
        return -2;
    if (!japanese(c))
        return 0;
    // Kana and kanji stand among each other; one between two Latin letters is the lead byte of
    // an accented letter that took the next letter as its trail.
    const bool latinBefore = isAsciiLetter(before);
    const bool latinAfter = isAsciiLetter(after);
    if (latinBefore && latinAfter)
        return -2;
    if (japanese(before) || japanese(after))
        return latinBefore || latinAfter ? 1 : 2;
    return 0;
}

} // namespace

namespace TextFile {

QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::utf8:
    case Encoding::utf8WithStrayBytes:
        return QStringLiteral("UTF-8");
    case Encoding::utf16:
        return QStringLiteral("UTF-16");
    case Encoding::windows1252:
        return QCoreApplication::translate("TextFile", "Western European (Windows-1252)");
    case Encoding::macRoman:
        return QCoreApplication::translate("TextFile", "Mac OS Roman");
    case Encoding::windows1250:
        return QCoreApplication::translate("TextFile", "Central European (Windows-1250)");
    case Encoding::windows1251:
        return QCoreApplication::translate("TextFile", "Cyrillic (Windows-1251)");
    case Encoding::windows1253:
        return QCoreApplication::translate("TextFile", "Greek (Windows-1253)");
    case Encoding::windows1254:
        return QCoreApplication::translate("TextFile", "Turkish (Windows-1254)");
    case Encoding::shiftJis:
        return QCoreApplication::translate("TextFile", "Japanese (Shift-JIS)");
    case Encoding::cp850:
        return QCoreApplication::translate("TextFile", "Western European (DOS, code page 850)");
    }
    return QString();
}

} // namespace TextFile

namespace CodePages {

const std::array<char16_t, 256> &table(Encoding encoding) { return singleByte().tables[singleIndex(encoding)]; }

const char *icuName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::windows1250:
        return "windows-1250";
    case Encoding::windows1251:
        return "windows-1251";
    case Encoding::windows1253:
        return "windows-1253";
    case Encoding::windows1254:
        return "windows-1254";
    case Encoding::shiftJis:
        return "windows-31j";
    case Encoding::cp850:
        return "ibm-850";
    default:
        return nullptr;
    }
}

std::optional<Encoding> ofLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
    case QLocale::Bosnian:
        return Encoding::windows1250;
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Macedonian:
        return Encoding::windows1251;
    case QLocale::Serbian:
        return locale.script() == QLocale::LatinScript ? Encoding::windows1250 : Encoding::windows1251;
    case QLocale::Greek:
        return Encoding::windows1253;
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
        return Encoding::windows1254;
    case QLocale::Japanese:
        return Encoding::shiftJis;
    default:
        return std::nullopt;
    }
}

void Plausibility::add(QByteArrayView piece)
{
    const auto *in = reinterpret_cast<const unsigned char *>(piece.data());
    const qsizetype n = piece.size();
    const SingleByte &single = singleByte();
    const Weights &w = weights();
    const auto push = [&](Neighbours &state, quint8 c, bool judged) {
        if (state.lastCounts)
            state.score += w[state.before][state.last][c];
        state.before = state.last;
        state.last = c;
        state.lastCounts = judged;
    };
    if (!m_shiftJis.ruledOut)
        addShiftJis(in, n);
    for (qsizetype i = 0; i < n;) {
        if (in[i] < 0x80) {
            // Of an ASCII run only its first character and its last two are anyone's neighbours.
            const qsizetype run = Ascii::runLength(in + i, n - i);
            const quint8 first = classOf(in[i], Encoding::windows1252);
            const quint8 beforeLast = run >= 2 ? classOf(in[i + run - 2], Encoding::windows1252) : 0;
            const quint8 last = classOf(in[i + run - 1], Encoding::windows1252);
            for (Neighbours &state : m_single) {
                if (state.ruledOut)
                    continue;
                push(state, first, false);
                if (run >= 2) {
                    state.before = beforeLast;
                    state.last = last;
                }
            }
            i += run;
            continue;
        }
        for (qsizetype k = 0; k < singleByteCount; ++k) {
            Neighbours &state = m_single[k];
            if (state.ruledOut)
                continue;
            const quint8 c = single.classes[k][in[i]];
            if (c == classCount)
                state.ruledOut = true;
            else
                push(state, c, true);
        }
        ++i;
    }
}

void Plausibility::shiftJisCharacter(quint8 kind, bool judged)
{
    Neighbours &state = m_shiftJis;
    if (state.lastCounts)
        state.score += shiftJisWeight(state.before, state.last, kind);
    state.before = state.last;
    state.last = kind;
    state.lastCounts = judged;
}

void Plausibility::addShiftJis(const unsigned char *in, qsizetype n)
{
    for (qsizetype i = 0; i < n && !m_shiftJis.ruledOut; ++i) {
        const int byte = in[i];
        if (m_lead) {
            const int lead = std::exchange(m_lead, 0);
            if (!isShiftJisTrail(byte)) {
                m_shiftJis.ruledOut = true;
                return;
            }
            const quint8 kind = shiftJisKinds()[(lead - 0x81) << 8 | byte];
            if (kind == notACharacter) {
                m_shiftJis.ruledOut = true;
                return;
            }
            shiftJisCharacter(kind, true);
        } else if (byte < 0x80) {
            // As for the single-byte code pages, only an ASCII run's ends are neighbours.
            const qsizetype run = Ascii::runLength(in + i, n - i);
            shiftJisCharacter(classOf(char16_t(byte), Encoding::windows1252), false);
            if (run >= 2) {
                m_shiftJis.before = classOf(char16_t(in[i + run - 2]), Encoding::windows1252);
                m_shiftJis.last = classOf(char16_t(in[i + run - 1]), Encoding::windows1252);
            }
            i += run - 1;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            shiftJisCharacter(halfWidthKana, true);
        } else if (isShiftJisLead(byte)) {
            m_lead = byte;
        } else {
            m_shiftJis.ruledOut = true;
        }
    }
}

std::optional<int> Plausibility::score(Encoding encoding) const
{
    const bool shiftJis = encoding == Encoding::shiftJis;
    const Neighbours &state = shiftJis ? m_shiftJis : m_single[singleIndex(encoding)];
    if (state.ruledOut || (shiftJis && m_lead))
        return std::nullopt;
    if (!state.lastCounts)
        return state.score;
    return state.score
        + (shiftJis ? shiftJisWeight(state.before, state.last, boundary) : weights()[state.before][state.last][boundary]);
}

Encoding Plausibility::best(const QLocale &desktop) const
{
    const std::optional<Encoding> preferred = ofLocale(desktop);
    std::optional<Encoding> best;
    int bestScore = 0;
    for (const Encoding candidate : candidates) {
        const auto value = score(candidate);
        if (!value)
            continue;
        const bool better = !best || *value > bestScore || (*value == bestScore && candidate == preferred);
        if (better) {
            best = candidate;
            bestScore = *value;
        }
    }
    // Mac OS Roman reads every byte.
    return best.value_or(Encoding::macRoman);
}

} // namespace CodePages
