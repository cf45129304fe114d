// How the encoders read a code as text: trimming, and counting user-perceived characters
// (grapheme clusters, so an accented letter typed as two code points is one character).
#pragma once

#include <QList>
#include <QStringView>

namespace CodeText {
// Without the spaces (Unicode space separators) and tabs at both ends; line breaks stay.
QStringView trimmed(QStringView text);
// Every code unit is a printable ASCII character, so each is one user-perceived character.
bool isPrintableAscii(QStringView text);
// The user-perceived characters of the text, in order.
QList<QStringView> characters(QStringView text);
} // namespace CodeText
