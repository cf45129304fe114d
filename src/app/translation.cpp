// Choosing and installing the window's translation.
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace Translation {

namespace {

// "de_DE.UTF-8@euro" is "de_DE" and then "de".
void addLocale(QStringList &languages, const QString &locale)
{
    QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return;
    for (; !name.isEmpty(); name = name.contains(u'_') ? name.section(u'_', 0, 0) : QString()) {
        if (!languages.contains(name))
            languages.append(name);
    }
}

} // namespace

QStringList wanted(const QProcessEnvironment &environment)
{
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment.value(QString::fromLatin1(name));
        if (!messages.isEmpty())
            break;
    }
    const QString plain = messages.section(u'.', 0, 0);
    // As gettext does: the C locale turns translation off, whatever LANGUAGE says.
    if (plain == u"C" || plain == u"POSIX")
        return {};
    QStringList languages;
    const QStringList listed = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    for (const QString &language : listed)
        addLocale(languages, language);
    addLocale(languages, messages);
    return languages;
}

QString install(QCoreApplication &application, const QProcessEnvironment &environment)
{
    const QStringList languages = wanted(environment);
    for (const QString &language : languages) {
        // English is the source language: no file, and no language after it is looked for.
        if (language == u"en")
            return {};
        auto *translator = new QTranslator(&application);
        if (translator->load(QStringLiteral("quillmark_") + language, QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            QLocale::setDefault(QLocale(language));
            return language;
        }
        delete translator;
    }
    return {};
}

} // namespace Translation
