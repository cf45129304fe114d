// Which characters of a text no font on this machine can draw, and which Debian font packages
// draw them. Text is drawn in the label fonts and, for what they lack, in whatever font the
// platform falls back to; a character no font has prints as a blank.
#pragma once

#include <QString>
#include <QStringList>

namespace Fonts {

// The characters of the text that no installed font draws, each once, in the order they first
// appear; empty when every character prints. Spaces, controls and format characters (joiners,
// variation selectors, direction marks) draw nothing of their own and are never counted. Safe on
// any thread; each character is tried once per process.
QString missing(const QString &text);

// The packages of the font set we recommend that draw the characters, in a fixed order; none
// for characters no common font has (private use, unassigned).
QStringList packagesFor(const QString &characters);

} // namespace Fonts
