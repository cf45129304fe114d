// The names of a list's reading choices, as the batch's options take them and the import
// preview shows them: encodings, separators, columns.
#pragma once

#include "import/textfile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ChoiceNames {

// The encodings one may choose, in the order they are offered.
inline constexpr std::array encodings = {
    TextFile::Encoding::utf8,        TextFile::Encoding::utf16,       TextFile::Encoding::windows1252,
    TextFile::Encoding::macRoman,    TextFile::Encoding::windows1250, TextFile::Encoding::windows1251,
    TextFile::Encoding::windows1253, TextFile::Encoding::windows1254, TextFile::Encoding::shiftJis,
    TextFile::Encoding::cp850,
};

// An encoding by a name it goes by: "UTF-8", "utf16", "Windows-1252", "cp1250", "mac-roman",
// "Shift-JIS", "850" (case, spaces and dashes do not matter).
std::optional<TextFile::Encoding> encodingNamed(const QString &name);

// The separators one may choose: tab, ";", ",", and none (one column); by their names "tab",
// "semicolon", "comma", "none" or the character itself.
inline constexpr std::array<char16_t, 4> separators = {u'\t', u';', u',', 0};
std::optional<std::optional<QChar>> separatorNamed(const QString &name);
// "Tab", "Semicolon (;)", "Comma (,)", "None: one column".
QString separatorName(std::optional<QChar> separator);

// A column by its letters as a spreadsheet names it ("A", "ab") or its number from 1, as an
// index from 0; -1 for "-" (no column); none when it is neither.
std::optional<int> columnNamed(const QString &name);
// "A", "B", … "Z", "AA".
QString columnName(int column);

} // namespace ChoiceNames
