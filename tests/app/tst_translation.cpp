// Which language the desktop's settings ask for, and the translation that follows from them.
#include "barcode/barcode.h"
#include "checks.h"
#include "doc/catalogue.h"
#include "doc/sheets.h"
#include "listnotes.h"
#include "summary.h"
#include "testsupport.h"
#include "translation.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

// Checks which languages a set of environment variables asks for, what gets installed from them,
// and the sentences, sheet titles and number forms that result. QTest calls each slot ending in
// _data first, then runs its partner once per row. The installed translators and the default
// locale belong to the whole process and outlast a row, so a test that compares translated text
// calls use() first. The wanted rows need no such step, since they only compare the list worked
// out from an environment built for the row.
class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void wanted_data();
    void wanted();
    void installsTheFirstThereIs();
    void pluralsAndNumbers_data();
    void pluralsAndNumbers();
    void sentencesOfTheChecks_data();
    void sentencesOfTheChecks();
    void builtInSheets_data();
    void builtInSheets();
    void englishTitlesAreTheStoredNames();

private:
    // Installs `language` alone (with English's plural forms under it) and its number forms.
    static void use(const QString &language);
};

void TestTranslation::use(const QString &language)
{
    // Removing a translator uninstalls it but does not delete it. One that stays a child of the
    // application is met again on the next call, where removing it a second time does nothing.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    // Number forms go back to the C locale as well, so a row cannot pass on separators left by the
    // row before.
    QLocale::setDefault(QLocale::c());
    // Starts empty instead of copying the system environment, so the language settings of the
    // machine running the test have no effect.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // LANGUAGE alone is not enough: a C locale turns it off, as a row of wanted_data shows. For
    // "de" this gives LANG=de.UTF-8.
    environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    Translation::install(*QCoreApplication::instance(), environment);
}

// Each language's plural forms, from the rule of its own (Polish has three), with the count
// written as the language writes numbers.
void TestTranslation::pluralsAndNumbers_data()
{
    // QFETCH finds columns by name and type, so these must match the fetches in the test, and each
    // row must give its values in this order.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("note");
    QTest::newRow("en 1") << "en" << 1 << "Added 1 numbered label.";
    QTest::newRow("en 1000") << "en" << 1000 << "Added 1,000 numbered labels.";
    QTest::newRow("de 1") << "de" << 1 << "1 nummeriertes Etikett hinzugefügt.";
    QTest::newRow("de 1000") << "de" << 1000 << "1.000 nummerierte Etiketten hinzugefügt.";
    // French groups thousands with a narrow no-break space, written as an escape to keep it
    // visible. The escape takes exactly four hex digits, so the three zeros after it are plain
    // text.
    QTest::newRow("fr 1000") << "fr" << 1000 << "1\u202f000 étiquettes numérotées ajoutées.";
    QTest::newRow("pl 1") << "pl" << 1 << "Dodano 1 numerowaną etykietę.";
    QTest::newRow("pl 3") << "pl" << 3 << "Dodano 3 numerowane etykiety.";
    QTest::newRow("pl 5") << "pl" << 5 << "Dodano 5 numerowanych etykiet.";
    // 12 and 22 both end in 2 but take different forms: 12 is a teen and goes with 5, while 22
    // goes with 3.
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
    // Only the count is passed; the language and the digit grouping come from the state that use()
    // left.
    QCOMPARE(ListNotes::seriesAdded(count), note);
}

void TestTranslation::wanted_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");
    // The encoding is dropped, and the language with its region comes before the plain language.
    QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << QStringList{"de_DE", "de"};
    QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"fr_FR", "fr"};
    // The strongest variable that is set replaces the weaker ones instead of joining them: neither
    // fr nor de is in the expected list.
    QTest::newRow("LC_ALL over both") << "" << "sv_SE.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8"
                                      << QStringList{"sv_SE", "sv"};
    // LANGUAGE is a colon-separated list that goes in front of the locale's own languages, so
    // de_DE and de still follow as a last resort.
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
        // An empty cell means the variable is not set at all, rather than set to an empty text.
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
    // The result names the translation chosen: xx has none, so de is taken, and fr from LANG is
    // never reached.
    QCOMPARE(Translation::install(*QCoreApplication::instance(), environment), QStringLiteral("de"));
    // A default-constructed QLocale copies the default locale, so this shows that install also set
    // the German number forms.
    QCOMPARE(QLocale().toString(1000), QStringLiteral("1.000"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en:de"));
    QLocale::setDefault(QLocale::c());
    // English comes first and gives an empty name, even though de, which the first call could
    // install, is next in the list.
    QCOMPARE(Translation::install(*QCoreApplication::instance(), environment), QString());
}


// What the lower layers say, in the language installed: the summary's two counts with their own
// plural forms, a row's error, a size in the locale's decimals and an import note.
void TestTranslation::sentencesOfTheChecks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("tooSmall");
    QTest::newRow("en") << "en" << 1 << 1 << "1 label on 1 sheet. 1 row has a problem and will be left out."
                        << "The character \"\u2603\" cannot go in a Code 128 barcode."
                        << "Too small to scan: the thinnest bars would be 0.16 mm wide (at least 0.19 mm is needed). "
                           "It will still print, but use bigger labels or a shorter code.";
    QTest::newRow("de") << "de" << 1000 << 48 << "1.000 Etiketten auf 48 Bögen. 1 Zeile hat ein Problem und wird ausgelassen."
                        << "Das Zeichen \u201E\u2603\u201C darf in einem Code 128-Barcode nicht vorkommen."
                        << "Zu klein zum Scannen: Die dünnsten Striche wären 0,16 mm breit (nötig sind mindestens 0,19 mm). "
                           "Gedruckt wird trotzdem, aber nehmen Sie größere Etiketten oder einen kürzeren Code.";
    // The two counts pick their forms separately: 2 labels take the few form while 1 sheet takes
    // the singular. The next row pairs the many form with a plural sheet.
    QTest::newRow("pl 2 on 1") << "pl" << 2 << 1 << "2 etykiety na 1 arkuszu. 1 wiersz ma problem i zostanie pominięty."
                               << "Znaku \u201E\u2603\u201D nie może być w kodzie kreskowym Code 128."
                               << "Za mały do zeskanowania: najcieńsze kreski miałyby 0,16 mm szerokości (potrzeba co "
                                  "najmniej 0,19 mm). Wydruk i tak powstanie, ale użyj większych etykiet lub krótszego kodu.";
    QTest::newRow("pl 5 on 2") << "pl" << 5 << 2 << "5 etykiet na 2 arkuszach. 1 wiersz ma problem i zostanie pominięty."
                               << "Znaku \u201E\u2603\u201D nie może być w kodzie kreskowym Code 128."
                               << "Za mały do zeskanowania: najcieńsze kreski miałyby 0,16 mm szerokości (potrzeba co "
                                  "najmniej 0,19 mm). Wydruk i tak powstanie, ale użyj większych etykiet lub krótszego kodu.";
}

void TestTranslation::sentencesOfTheChecks()
{
    QFETCH(QString, language);
    QFETCH(int, labels);
    QFETCH(int, pages);
    use(language);
    DocStats stats;
    stats.labels = labels;
    stats.requested = labels;
    stats.pages = pages;
    // Fixed at one for all rows, which is why each expected summary ends with the singular
    // sentence about a problem row.
    stats.badRows = 1;
    const QString summary = Summary::text(stats, TestSupport::preset(QStringLiteral("a4-21")), false, QLocale());
    // Drops the last sentence, which the table does not cover. The inner search finds the final
    // full stop, the outer one the stop before it, and the text is kept up to there: "A. B. C."
    // has stops at 1, 4 and 7, so left(5) gives "A. B.". The stop in "1.000" does no harm because
    // the search runs from the end, but a stop inside the dropped sentence would move the cut.
    QTEST(summary.left(summary.lastIndexOf(u'.', summary.lastIndexOf(u'.') - 1) + 1), "summary");
    const RowCheck refused = Checks::row(TestSupport::row(QStringLiteral("\u2603")), Symbology::code128,
                                         TestSupport::preset(QStringLiteral("a4-21")), true, std::nullopt);
    // With no error the fallback is an empty text, which fails against the expected sentence.
    QTEST(refused.error.value_or(QString()), "error");
    // The number must be a valid EAN-13, because std::get throws if the result holds anything but
    // an Encoded. Here the weighted sum of the first twelve digits is 89, so the check digit is 1.
    const Encoding ean = EncodingCache::shared().encoded(QStringLiteral("4006381333931"), Symbology::ean13);
    QTEST(Checks::sizeProblem(std::get<Encoded>(ean), QSizeF(20, 10), false).value_or(QString()), "tooSmall");
}

// A built-in sheet as a person reads it, and its line of the lists (label size and count, with
// the language's plural forms), while the name documents and scripts use stays English.
void TestTranslation::builtInSheets_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("labels");
    QTest::newRow("en a4-21") << "en" << "a4-21" << "A4, 21 labels, 63.5 x 38.1 mm" << "63.5 x 38.1 mm, 21 labels";
    QTest::newRow("de a4-21") << "de" << "a4-21" << "A4, 21 Etiketten, 63,5 x 38,1 mm" << "63,5 x 38,1 mm, 21 Etiketten";
    // The title keeps the sheet's inches while the list line is in millimetres: 2.625 x 25.4 =
    // 66.675, shown as 66,68.
    QTest::newRow("de letter-30, inches") << "de" << "letter-30" << "US Letter, 30 Etiketten, 2,625 x 1 Zoll"
                                          << "66,68 x 25,4 mm, 30 Etiketten";
    QTest::newRow("de roll, inches and mm") << "de" << "roll-57x32" << "Etikettendrucker-Rolle, 2,25 x 1,25 Zoll (57 x 32 mm)"
                                            << "57,15 x 31,75 mm, 1 Etikett";
    QTest::newRow("pl one") << "pl" << "a4-1" << "A4, 1 etykieta na całą stronę" << "199,6 x 289,1 mm, 1 etykieta";
    QTest::newRow("pl few") << "pl" << "a4-24" << "A4, 24 etykiety, 63,5 x 33,9 mm" << "63,5 x 33,9 mm, 24 etykiety";
    // In Polish only 1 itself is singular, so 21 takes the many form although it ends in 1.
    QTest::newRow("pl many, ending in 1") << "pl" << "a4-21" << "A4, 21 etykiet, 63,5 x 38,1 mm" << "63,5 x 38,1 mm, 21 etykiet";
    QTest::newRow("pl many, teens") << "pl" << "a4-14" << "A4, 14 etykiet, 99,1 x 38,1 mm" << "99,1 x 38,1 mm, 14 etykiet";
    QTest::newRow("fr shipping, inches") << "fr" << "roll-4x6" << "Étiquette d’expédition, 4 x 6 pouces"
                                         << "101,6 x 152,4 mm, 1 étiquette";
    QTest::newRow("sv letter-80") << "sv" << "letter-80" << "US Letter, 80 etiketter, 1,75 x 0,5 tum"
                                  << "44,45 x 12,7 mm, 80 etiketter";
    QTest::newRow("nl roll") << "nl" << "roll-100x50" << "Rol voor etiketprinter, 100 x 50 mm" << "100 x 50 mm, 1 etiket";
}

void TestTranslation::builtInSheets()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    // Copied before the language changes, so the last comparison can show that installing a
    // translation leaves the stored name alone. The id must be a built-in one, as the result is
    // dereferenced directly.
    const QString english = Sheets::preset(id)->name;
    use(language);
    const SheetSpec &sheet = *Sheets::preset(id);
    QTEST(Sheets::title(sheet), "title");
    // Built after use(), so that the descriptions come out in the row's language.
    const std::vector<Catalogue::Listing> listings = Catalogue::listings({});
    // A listing's name holds the sheet's id, unlike the name of a SheetSpec, which is the English
    // title.
    const auto listed = std::find_if(listings.begin(), listings.end(), [&](const auto &l) { return l.name == id; });
    // Leaves the test on failure, before the end iterator could be dereferenced below.
    QVERIFY(listed != listings.end());
    QTEST(listed->description, "title");
    QTEST(listed->labels, "labels");
    QCOMPARE(sheet.name, english);
}

// The English titles are made by the same patterns as every language's, from the numbers in the
// table: they must give exactly the names stored, with English installed and with no translation.
void TestTranslation::englishTitlesAreTheStoredNames()
{
    use(QStringLiteral("en"));
    for (const SheetSpec &sheet : Sheets::presets())
        QCOMPARE(Sheets::title(sheet), sheet.name);
    // The second pass repeats the clearing half of use() without installing anything, so the
    // titles come from the untranslated patterns.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    // The C locale writes a decimal point, as the stored names do in "63.5 x 38.1 mm".
    QLocale::setDefault(QLocale::c());
    for (const SheetSpec &sheet : Sheets::presets())
        QCOMPARE(Sheets::title(sheet), sheet.name);
}

// Creates a QCoreApplication, which use() needs as the owner of the translators; no display is
// required.
QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
