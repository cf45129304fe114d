// Which language the desktop's settings ask for, and the translation that follows from them.
#include "translation.h"

#include <QCoreApplication>
#include <QTest>

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void wanted_data();
    void wanted();
    void installsTheFirstThereIs();
};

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
