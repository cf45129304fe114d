// How the encoders read a code as text: trimming, and counting user-perceived characters
// (grapheme clusters, so an accented letter typed as two code points is one character).
#pragma once

#include <QList>
#include <QStringView>

#include <QString>

#include <optional>

namespace CodeText {
// Without the spaces (Unicode space separators), tabs and invisible characters at both ends;
// line breaks stay.
QStringView trimmed(QStringView text);
// Without the zero-width and byte-order characters (U+200B, U+2060, U+FEFF) at both ends that
// copying from web pages and spreadsheets leaves: they never belong to a code, and for the types
// that keep spaces they are all that is trimmed.
QStringView withoutInvisibleEnds(QStringView text);
// The character in words when it cannot be seen or looks like an ordinary space ("a tab",
// "a non-breaking space", "a zero-width space (U+200B)"); none for a visible character.
std::optional<QString> unseenName(QStringView character);
// Every code unit is a printable ASCII character, so each is one user-perceived character.
bool isPrintableAscii(QStringView text);
// The user-perceived characters of the text, in order.
QList<QStringView> characters(QStringView text);
} // namespace CodeText
