// The window's language: the first of the desktop's languages that Quillmark is translated
// into, English otherwise.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QCoreApplication;

namespace Translation {

// The languages the desktop asks for, most wanted first, as gettext reads them: LANGUAGE's list
// (unless the locale is C or POSIX), then the locale of messages (LC_ALL, else LC_MESSAGES,
// else LANG). Each as "de_DE" followed by "de"; codesets and modifiers dropped.
QStringList wanted(const QProcessEnvironment &environment);

// The translation of the first wanted language there is one for (in the folder
// QUILLMARK_TRANSLATIONS names, if any, else built in), with its locale made the one numbers are
// written in; none for English. Needs no application object.
std::unique_ptr<QTranslator> load(const QProcessEnvironment &environment);

// Installs load()'s translation into the application, and the plural forms of English under it.
// Returns the language installed, or "" for English.
QString install(QCoreApplication &application, const QProcessEnvironment &environment);

} // namespace Translation
