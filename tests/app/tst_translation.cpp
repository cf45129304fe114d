// Which language the desktop's settings ask for, and the translation that follows from them.
#include "listnotes.h"
#include "translation.h"

#include <QCoreApplication>
#include <QTest>

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void wanted_data();
    void wanted();
    void installsTheFirstThereIs();
    void pluralsAndNumbers_data();
    void pluralsAndNumbers();

private:
    // Installs `language` alone (with English's plural forms under it) and its number forms.
    static void use(const QString &language);
};

void TestTranslation::use(const QString &language)
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    QLocale::setDefault(QLocale::c());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    Translation::install(*QCoreApplication::instance(), environment);
}

// Each language's plural forms, from the rule of its own (Polish has three), with the count
// written as the language writes numbers.
void TestTranslation::pluralsAndNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("note");
    QTest::newRow("en 1") << "en" << 1 << "Added 1 numbered label.";
    QTest::newRow("en 1000") << "en" << 1000 << "Added 1,000 numbered labels.";
    QTest::newRow("de 1") << "de" << 1 << "1 nummeriertes Etikett hinzugefügt.";
    QTest::newRow("de 1000") << "de" << 1000 << "1.000 nummerierte Etiketten hinzugefügt.";
    QTest::newRow("fr 1000") << "fr" << 1000 << "1\u202f000 étiquettes numérotées ajoutées.";
    QTest::newRow("pl 1") << "pl" << 1 << "Dodano 1 numerowaną etykietę.";
    QTest::newRow("pl 3") << "pl" << 3 << "Dodano 3 numerowane etykiety.";
    QTest::newRow("pl 5") << "pl" << 5 << "Dodano 5 numerowanych etykiet.";
    QTest::newRow("pl 12") << "pl" << 12 << "Dodano 12 numerowanych etykiet.";
    QTest::newRow("pl 22") << "pl" << 22 << "Dodano 22 numerowane etykiety.";
    QTest::newRow("sv 2") << "sv" << 2 << "2 numrerade etiketter har lagts till.";
}

void TestTranslation::pluralsAndNumbers()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, note);
    use(language);
    QCOMPARE(ListNotes::seriesAdded(count), note);
}

void TestTranslation::wanted_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << QStringList{"de_DE", "de"};
    QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"fr_FR", "fr"};
    QTest::newRow("LC_ALL over both") << "" << "sv_SE.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8"
                                      << QStringList{"sv_SE", "sv"};
    QTest::newRow("LANGUAGE list first") << "pt_BR:es" << "" << "" << "de_DE.UTF-8"
                                         << QStringList{"pt_BR", "pt", "es", "de_DE", "de"};
    QTest::newRow("C turns LANGUAGE off") << "de" << "" << "" << "C.UTF-8" << QStringList{};
    QTest::newRow("modifier dropped") << "" << "" << "" << "nl_NL@euro" << QStringList{"nl_NL", "nl"};
    QTest::newRow("nothing set") << "" << "" << "" << "" << QStringList{};
}

void TestTranslation::wanted()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    QProcessEnvironment environment;
    const std::pair<const char *, QString> values[] = {
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    for (const auto &[name, value] : values) {
        if (!value.isEmpty())
            environment.insert(QString::fromLatin1(name), value);
    }
    QCOMPARE(Translation::wanted(environment), expected);
}

// A language without a translation is passed over for the next; English stops the search.
void TestTranslation::installsTheFirstThereIs()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("xx:de"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    QCOMPARE(Translation::install(*QCoreApplication::instance(), environment), QStringLiteral("de"));
    QCOMPARE(QLocale().toString(1000), QStringLiteral("1.000"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en:de"));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(Translation::install(*QCoreApplication::instance(), environment), QString());
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
