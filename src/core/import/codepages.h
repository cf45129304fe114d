// The code pages a list that is not UTF-8 or UTF-16 may be in, and how plausible a file's bytes
// are as the words of each: so that the bytes choose the code page, and a quantity is never
// lost to one that reads its grouping space as a letter.
#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace TextFile {

// The encodings a file may be read in; the code pages after UTF-16 in the order that breaks a
// tie between them.
enum class Encoding {
    utf8,
    utf8WithStrayBytes, // UTF-8 but for a few bytes, read as Windows-1252 characters
    utf16,
    windows1252,
    macRoman,
    windows1250, // Central European
    windows1251, // Cyrillic
    windows1253, // Greek
    windows1254, // Turkish
    shiftJis,    // Japanese, as Windows extends it (code page 932)
    cp850,       // DOS, Western European
};

// The code page's name as the import note gives it: "Central European (Windows-1250)".
QString encodingName(Encoding encoding);

} // namespace TextFile

namespace CodePages {

using TextFile::Encoding;

inline constexpr std::array candidates = {Encoding::windows1252, Encoding::macRoman,    Encoding::windows1250,
                                          Encoding::windows1251, Encoding::windows1253, Encoding::windows1254,
                                          Encoding::shiftJis,    Encoding::cp850};
inline constexpr qsizetype singleByteCount = 7; // all but Shift-JIS

// The character of each byte in a single-byte code page (every candidate but Shift-JIS); 0
// where the code page leaves the byte undefined.
const std::array<char16_t, 256> &table(Encoding encoding);

// The name ICU knows the code page by, for the ones decoded through it.
const char *icuName(Encoding encoding);

// The code page the desktop's language saves lists in, when it is one of the candidates other
// than Windows-1252.
std::optional<Encoding> ofLocale(const QLocale &locale);

// How plausible the bytes of a file, handed over in pieces from its start, are as the text of
// each candidate: a letter among letters of its script, a quote at a word's edge and a no-break
// space between the digits of a number count for; a sign or a capital inside a word, letters of
// two scripts in one word and anything but a space inside a number count against. A byte the
// code page leaves undefined (a broken sequence in Shift-JIS) rules it out. Only a few counts
// are kept, so a file of any length costs the same.
class Plausibility {
public:
    void add(QByteArrayView piece);
    // After the last piece: the most plausible candidate that reads every byte, a tie going to
    // the desktop's code page and then to the earlier candidate.
    Encoding best(const QLocale &desktop) const;
    // The score of a candidate, none when it cannot read the bytes.
    std::optional<int> score(Encoding encoding) const;

private:
    struct Neighbours {
        quint8 before = 0;
        quint8 last = 0;
        bool lastCounts = false; // the last character is one to be judged
        int score = 0;
        bool ruledOut = false;
    };
    void addShiftJis(const unsigned char *in, qsizetype n);
    void shiftJisCharacter(quint8 kind, bool judged);

    std::array<Neighbours, singleByteCount> m_single = {};
    Neighbours m_shiftJis;
    int m_lead = 0; // a Shift-JIS lead byte waiting for its trail byte, or 0
};

} // namespace CodePages
