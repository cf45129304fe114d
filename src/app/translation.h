// The window's language: the first of the desktop's languages that Quillmark is translated
// into, English otherwise.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

class QCoreApplication;

namespace Translation {

// The languages the desktop asks for, most wanted first, as gettext reads them: LANGUAGE's list
// (unless the locale is C or POSIX), then the locale of messages (LC_ALL, else LC_MESSAGES,
// else LANG). Each as "de_DE" followed by "de"; codesets and modifiers dropped.
QStringList wanted(const QProcessEnvironment &environment);

// Installs the translation of the first wanted language there is one for, and makes its locale
// the one numbers are written in. Returns the language installed, or "" for English.
QString install(QCoreApplication &application, const QProcessEnvironment &environment);

} // namespace Translation
