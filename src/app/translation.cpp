// Choosing and installing the window's translation.
#include "translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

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

// A translator tries a translation of their own from the folder QUILLMARK_TRANSLATIONS names,
// before the program's own: name is "quillmark_de", say.
std::unique_ptr<QTranslator> translator(const QString &name, const QProcessEnvironment &environment)
{
    auto translation = std::make_unique<QTranslator>();
    const QString own = environment.value(QStringLiteral("QUILLMARK_TRANSLATIONS"));
    if ((own.isEmpty() || !translation->load(name, own)) && !translation->load(name, QStringLiteral(":/i18n")))
        return {};
    return translation;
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

std::unique_ptr<QTranslator> load(const QProcessEnvironment &environment)
{
    const QStringList languages = wanted(environment);
    for (const QString &language : languages) {
        // English is the source language: no language after it is looked for.
        if (language == u"en") {
            QLocale::setDefault(QLocale(language));
            return {};
        }
        if (std::unique_ptr<QTranslator> translation = translator(QStringLiteral("quillmark_") + language, environment)) {
            QLocale::setDefault(QLocale(language));
            return translation;
        }
    }
    return {};
}

QString install(QCoreApplication &application, const QProcessEnvironment &environment)
{
    // The source texts are English, but their plural forms ("1 row", "2 rows") are English's
    // translation; every other language is looked up before it.
    if (std::unique_ptr<QTranslator> english = translator(QStringLiteral("quillmark_en"), environment)) {
        english->setParent(&application);
        QCoreApplication::installTranslator(english.release());
    }
    std::unique_ptr<QTranslator> translation = load(environment);
    if (!translation)
        return {};
    const QString language = QFileInfo(translation->filePath()).completeBaseName().section(u'_', 1);
    // Qt's own words (the dialogs' buttons, the file and print dialogs) in the same language: Qt's
    // catalogue for the locale, and over it ours of the words the window shows, where Qt's lacks
    // them or words them otherwise (Debian's Qt has no Swedish, and only Brazilian Portuguese).
    auto qt = std::make_unique<QTranslator>(&application);
    if (qt->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    if (std::unique_ptr<QTranslator> qtWords = translator(QStringLiteral("qt_extra_") + language, environment)) {
        qtWords->setParent(&application);
        QCoreApplication::installTranslator(qtWords.release());
    }
    translation->setParent(&application);
    QCoreApplication::installTranslator(translation.release());
    return language;
}

} // namespace Translation
