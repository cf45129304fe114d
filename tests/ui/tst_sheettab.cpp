// The Sheet tab driven with real mouse and key events: the type picker and its help text, the
// two options, the sheet picker, the custom sheet's fields with their rules and the problem
// line, the start stepper, and the save-problem section.
#include "quicktest.h"
#include "viewtest.h"

#include "sheetchoices.h"
#include "testsupport.h"
#include "translation.h"

#include "barcode/symbology.h"
#include "doc/catalogue.h"
#include "doc/docfile.h"
#include "doc/sheets.h"
#include "sheet/geometry.h"

#include <QDir>
#include <QScopeGuard>
#include <QTranslator>
#include <QFile>
#include <QStandardPaths>
#include <QLocale>
#include <QTemporaryDir>

namespace {

QString tabQml() { return QStringLiteral("SheetSettings { store: view.store; anchors.fill: parent }"); }

// Opens the sheet picker; false when its search field never takes the keyboard.
bool openSheetSearch(const QuickTest::View &view)
{
    view.click(view.find(QStringLiteral("sheet")));
    return QTest::qWaitFor([&view] {
        const QQuickItem *search = view.find(QStringLiteral("sheetSearch"));
        return search && search->hasActiveFocus();
    });
}

// Picks the entry of a picker as the user does: open it, click the entry. The sheet picker's
// list is searched for the entry first, which brings it into view; a catalogue sheet then shows
// its description after its name.
void choose(const QuickTest::View &view, const QString &picker, const QString &entry)
{
    QQuickItem *within = view.window->contentItem();
    if (picker != u"sheet") {
        view.click(view.find(picker));
    } else {
        QVERIFY(openSheetSearch(view));
        view.type(entry);
        within = view.find(QStringLiteral("sheetList"));
    }
    QTRY_VERIFY(QuickItems::withText(within, entry));
    view.click(QuickItems::withText(within, entry));
    QTRY_VERIFY(view.find(picker)->property("displayText").toString() == entry ||
                view.find(picker)->property("displayText").toString().startsWith(entry + QStringLiteral(", ")));
}

// The titles of the sheets a picker's list holds, in order.
QStringList titles(QQuickItem *list)
{
    const auto *model = qobject_cast<QAbstractItemModel *>(list->property("model").value<QObject *>());
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown.append(model->data(model->index(row, 0), SheetChoices::TitleRole).toString());
    return shown;
}

// The views in another language, with its numbers; nothing puts English back.
void speak(const QString &language)
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANGUAGE"), language);
    Translation::install(*QCoreApplication::instance(), environment);
}

} // namespace

class TestSheetTab : public ViewTest {
    Q_OBJECT

    QTemporaryDir config;

private Q_SLOTS:
    void initTestCase()
    {
        // The tests' own catalogue, and the recent sheets kept in a folder of this run's own (Qt's
        // test folder is one for every run of the test on the machine, and two at once would
        // share their recent sheets).
        qputenv("XDG_DATA_DIRS", QFile::encodeName(TestSupport::dataFile(QStringLiteral("catalogue"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QuickTest::setUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quillmark"))
            .removeRecursively();
    }

    void typePickerAndOptions()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        const QString sentence = QStringLiteral(" A row can choose its own type on the Labels tab.");
        QCOMPARE(view.find(QStringLiteral("typeHelp"))->property("text").toString(),
                 Symbologies::helpText(Symbology::code128) + sentence);

        choose(view, QStringLiteral("sheetType"), QStringLiteral("ITF-14 (cartons)"));
        QCOMPARE(store.doc().symbology, Symbology::itf14);
        QCOMPARE(view.find(QStringLiteral("typeHelp"))->property("text").toString(),
                 Symbologies::helpText(Symbology::itf14) + sentence);

        view.click(view.find(QStringLiteral("borders")));
        QVERIFY(store.doc().borders);
        view.click(view.find(QStringLiteral("showText")));
        QVERIFY(!store.doc().showText);
    }

    // The printer's resolution: chosen from the list or typed, with or without its unit; what is
    // not a resolution is said under the field and changes nothing.
    void printerResolution_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("dpi");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("a number") << "300" << std::optional(300) << false;
        QTest::newRow("with its unit") << "203 DPI" << std::optional(203) << false;
        QTest::newRow("one not listed") << "1200" << std::optional(1200) << false;
        QTest::newRow("too coarse") << "5" << std::optional(600) << true;
        QTest::newRow("a word") << "fine" << std::optional(600) << true;
        QTest::newRow("nothing") << "" << std::optional<int>() << false;
    }
    void printerResolution()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, dpi);
        QFETCH(bool, wrong);
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QQuickItem *box = view.find(QStringLiteral("printerDPI"));
        QCOMPARE(box->property("editText").toString(), QStringLiteral("Any printer"));
        const auto enter = [&](const QString &text) {
            view.click(box);
            QTRY_VERIFY(box->hasActiveFocus());
            QTest::keySequence(view.window.get(), QKeySequence::SelectAll);
            view.key(Qt::Key_Backspace);
            view.type(text);
            view.key(Qt::Key_Return);
        };
        enter(QStringLiteral("600"));
        QCOMPARE(store.doc().printerDPI, std::optional(600));

        enter(typed);
        QCOMPARE(store.doc().printerDPI, dpi);
        QCOMPARE(view.find(QStringLiteral("printerDPIProblem")) != nullptr, wrong);
        if (!wrong)
            QCOMPARE(box->property("editText").toString(), dpi ? QStringLiteral("%1 dpi").arg(*dpi) : QStringLiteral("Any printer"));

        // Undone, the field shows the resolution before.
        if (!wrong) {
            store.history()->undo();
            QCOMPARE(store.doc().printerDPI, std::optional(600));
            view.find(QStringLiteral("borders"))->forceActiveFocus();
            QTRY_COMPARE(box->property("editText").toString(), QStringLiteral("600 dpi"));
        }
    }

    void startStepperOnTheTwentyOneLabelSheet()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(),
                 QStringLiteral("A4, 21 labels, 63.5 x 38.1 mm"));
        QQuickItem *start = view.find(QStringLiteral("start"));
        QQuickItem *title = start->childItems().first();
        QCOMPARE(title->property("text").toString(), QStringLiteral("Start at label 1 of 21"));
        QVERIFY(!view.find(QStringLiteral("customFields")));

        QQuickItem *stepper = start->childItems().last();
        QQuickItem *less = stepper->childItems().first();
        QQuickItem *more = stepper->childItems().last();
        QVERIFY(!less->isEnabled());
        for (int i = 0; i < 25; ++i)
            if (more->isEnabled())
                view.click(more);
        QCOMPARE(store.doc().start, 21);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Start at label 21 of 21"));
        QVERIFY(!more->isEnabled());

        // A sheet with fewer labels pulls the start back into range.
        choose(view, QStringLiteral("sheet"), QStringLiteral("A4, 10 labels, 99.1 x 57 mm"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Start at label 10 of 10"));
    }

    void customSheetFields()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml(), 540, 1100);
        QVERIFY(view.show());
        view.click(view.find(QStringLiteral("sheet")));
        QTRY_VERIFY(view.find(QStringLiteral("sheetList")));
        // The built-in sheets, the custom sheet and the seven of the tests' catalogue.
        QCOMPARE(view.find(QStringLiteral("sheetList"))->property("count").toInt(), int(Sheets::presets().size()) + 8);
        view.key(Qt::Key_Escape);
        QTRY_VERIFY(!view.find(QStringLiteral("sheetList")));
        choose(view, QStringLiteral("sheet"), QStringLiteral("Custom sheet"));
        QCOMPARE(store.doc().sheetID, QStringLiteral("custom"));
        QTRY_VERIFY(view.find(QStringLiteral("customFields")));

        const QStringList titles = {"Page width (mm)",  "Page height (mm)", "Columns",         "Rows",
                                    "Label width (mm)", "Label height (mm)", "Top margin (mm)", "Left margin (mm)",
                                    "Gap across (mm)",  "Gap down (mm)"};
        const QStringList shown = {"210", "297", "2", "5", "99", "55", "10", "6", "0", "0"};
        qreal y = -1;
        for (int i = 0; i < titles.size(); ++i) {
            QQuickItem *field = view.find(titles[i]);
            QVERIFY2(field, qPrintable(titles[i]));
            QCOMPARE(field->property("text").toString(), shown[i]);
            QCOMPARE(field->property("placeholderText").toString(), titles[i]);
            QVERIFY(field->width() <= 90);
            QVERIFY(field->mapToScene({}).y() > y); // in this order, top to bottom
            y = field->mapToScene({}).y();
        }
        QCOMPARE(view.find(QStringLiteral("start"))->childItems().first()->property("text").toString(),
                 QStringLiteral("Start at label 1 of 10"));

        // Typing 7 into "Columns" sets 7 columns at once; x keeps them and is replaced on leaving.
        QQuickItem *columns = view.find(QStringLiteral("Columns"));
        view.click(columns);
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("7"));
        QCOMPARE(store.doc().custom.columns, 7);
        view.key(Qt::Key_Backspace);
        view.type(QStringLiteral("x"));
        QCOMPARE(store.doc().custom.columns, 7);
        QCOMPARE(columns->property("text").toString(), QStringLiteral("x"));
        view.key(Qt::Key_Return);
        QCOMPARE(columns->property("text").toString(), QStringLiteral("7"));

        // 7 columns of 99 mm do not fit on 210 mm: the problem line says so, in red.
        const auto problem = Geometry::problem(store.doc().sheet());
        QVERIFY(problem);
        QTRY_VERIFY(view.find(QStringLiteral("problem")));
        QCOMPARE(view.find(QStringLiteral("problem"))->property("text").toString(), *problem);

        // A millimetre value is stored as typed and shown in its own form once the field is left.
        QQuickItem *width = view.find(QStringLiteral("Label width (mm)"));
        view.click(width);
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("25.50"));
        QCOMPARE(store.doc().custom.labelWidth, 25.5);
        QCOMPARE(width->property("text").toString(), QStringLiteral("25.50"));
        view.click(columns);
        QCOMPARE(width->property("text").toString(), QStringLiteral("25.5"));
        QTRY_VERIFY(!view.find(QStringLiteral("problem"))); // 7 × 25.5 mm fit now

        // 0 columns: stored, reported, and the stepper counts one label.
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("0"));
        QCOMPARE(store.doc().custom.columns, 0);
        QTRY_VERIFY(view.find(QStringLiteral("problem")));
        QCOMPARE(view.find(QStringLiteral("start"))->childItems().first()->property("text").toString(),
                 QStringLiteral("Start at label 1 of 1"));

        // A built-in sheet hides the fields and keeps their values.
        choose(view, QStringLiteral("sheet"), QStringLiteral("A4, 21 labels, 63.5 x 38.1 mm"));
        QTRY_VERIFY(!view.find(QStringLiteral("customFields")));
        QCOMPARE(store.doc().custom.labelWidth, 25.5);
    }

    // Typing narrows the list over names, descriptions, sizes, counts and papers; Return takes the
    // first sheet left, which becomes the document's custom sheet and shows by its own name.
    void searchTheCatalogue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("part number") << "5160" << QStringList{"Testa 5160"};
        QTest::newRow("brand, any case") << "beta LABELS" << QStringList{"Beta Labels J8160", "Beta Labels L7160", "Beta Labels PC-1"};
        QTest::newRow("label size") << "63.5 x 38.1"
                                    << QStringList{"A4, 21 labels, 63.5 x 38.1 mm", "Beta Labels J8160", "Beta Labels L7160"};
        QTest::newRow("label size as another maker rounds it")
            << "63.9 x 38" << QStringList{"A4, 21 labels, 63.5 x 38.1 mm", "Beta Labels J8160", "Beta Labels L7160"};
        QTest::newRow("label size the other way round, with a comma")
            << "38,1 x 63,5" << QStringList{"A4, 21 labels, 63.5 x 38.1 mm", "Beta Labels J8160", "Beta Labels L7160"};
        QTest::newRow("a size more than half a millimetre off") << "64.1 x 38.1" << QStringList{};
        QTest::newRow("whole words first") << "beta label"
                                           << QStringList{"Beta Labels PC-1", "Beta Labels J8160", "Beta Labels L7160"};
        QTest::newRow("paper and count")
            << "A4 21"
            << QStringList{"A4, 21 labels, 63.5 x 38.1 mm", "A4, 65 labels, 38.1 x 21.2 mm", "Beta Labels J8160", "Beta Labels L7160"};
        QTest::newRow("paper without a name") << "215.9 x 279.4" << QStringList{"Testa P-100"};
        QTest::newRow("description") << "badges" << QStringList{"Testa P-100"};
        QTest::newRow("nothing") << "avery" << QStringList{};
    }
    void searchTheCatalogue()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QVERIFY(openSheetSearch(view));
        QQuickItem *list = view.find(QStringLiteral("sheetList"));
        view.type(typed);
        QCOMPARE(titles(list), shown);
        QCOMPARE(bool(view.find(QStringLiteral("noSheet"))), shown.isEmpty());
        QCOMPARE(bool(view.find(QStringLiteral("sheetList"))), !shown.isEmpty());

        view.key(Qt::Key_Return);
        if (shown.isEmpty()) {
            QCOMPARE(store.doc(), LabelDoc());
            return;
        }
        QTRY_VERIFY(!view.find(QStringLiteral("sheetList")));
        const SheetSpec sheet = store.doc().sheet();
        if (const Catalogue::Entry *entry = Catalogue::find(Catalogue::installed(), shown.first())) {
            QCOMPARE(store.doc().sheetID, QStringLiteral("custom"));
            QCOMPARE(sheet, entry->sheet);
            QVERIFY(!view.find(QStringLiteral("customFields")));
        }
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(), sheet.name);
        QCOMPARE(view.find(QStringLiteral("start"))->childItems().first()->property("text").toString(),
                 QStringLiteral("Start at label 1 of %1").arg(sheet.columns * sheet.rows));
    }

    // Down from the search field walks the list and Return takes the sheet reached; opened again,
    // the list marks only the sheet in force, not the one last walked to.
    void chooseWithTheKeyboard()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QVERIFY(openSheetSearch(view));
        view.type(QStringLiteral("beta"));
        view.key(Qt::Key_Down);
        view.key(Qt::Key_Down);
        view.key(Qt::Key_Return);
        QTRY_VERIFY(!view.find(QStringLiteral("sheetList")));
        QCOMPARE(store.doc().custom.id, QStringLiteral("Beta Labels L7160"));

        view.click(view.find(QStringLiteral("sheet")));
        QTRY_VERIFY(view.find(QStringLiteral("sheetList")));
        QCOMPARE(view.find(QStringLiteral("sheetList"))->property("currentIndex").toInt(), -1);
    }

    // A document whose custom sheet is a catalogue sheet opens with that sheet chosen; choosing
    // "Custom sheet" then makes its numbers the user's own.
    void catalogueSheetFromAFile()
    {
        const Catalogue::Entry *entry = Catalogue::find(Catalogue::installed(), QStringLiteral("Testa P-100"));
        QVERIFY(entry);
        LabelDoc saved;
        Catalogue::choose(saved, *entry);
        const auto read = DocFile::decode(DocFile::encode(saved));
        QVERIFY(read);
        Store store(std::nullopt);
        store.setDoc(*read);
        QuickTest::View view(store, tabQml(), 540, 1100);
        QVERIFY(view.show());
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(),
                 QStringLiteral("Testa P-100, Name Badges"));
        QVERIFY(!view.find(QStringLiteral("customFields")));

        choose(view, QStringLiteral("sheet"), QStringLiteral("Custom sheet"));
        QTRY_VERIFY(view.find(QStringLiteral("customFields")));
        QCOMPARE(store.doc().custom.id, QStringLiteral("custom"));
        QCOMPARE(store.doc().custom.name, QStringLiteral("Custom sheet"));
        QCOMPARE(view.find(QStringLiteral("Page width (mm)"))->property("text").toString(), QStringLiteral("215.9"));
        QCOMPARE(view.find(QStringLiteral("Label width (mm)"))->property("text").toString(), QStringLiteral("63.5"));
    }

    // The last five sheets chosen come first, newest first, and are kept for the next run.
    void recentSheets()
    {
        const QStringList chosen = {"Testa 5160", "A4, 10 labels, 99.1 x 57 mm", "Custom sheet", "Beta Labels PC-1",
                                    "Testa OV-6", "US Letter, 30 labels, 2.625 x 1 in", "Testa 5160"};
        {
            Store store(std::nullopt);
            QuickTest::View view(store, tabQml());
            QVERIFY(view.show());
            for (const QString &title : chosen) {
                choose(view, QStringLiteral("sheet"), title);
                QTRY_VERIFY(!view.find(QStringLiteral("sheetList")));
            }
        }
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        view.click(view.find(QStringLiteral("sheet")));
        QTRY_VERIFY(view.find(QStringLiteral("sheetList")));
        const QStringList recent = {"Testa 5160", "US Letter, 30 labels, 2.625 x 1 in", "Testa OV-6", "Beta Labels PC-1",
                                    "Custom sheet"};
        QCOMPARE(titles(view.find(QStringLiteral("sheetList"))).mid(0, 6), recent + QStringList{"A4, 21 labels, 63.5 x 38.1 mm"});
        const auto *model = qobject_cast<QAbstractItemModel *>(view.find(QStringLiteral("sheetList"))->property("model").value<QObject *>());
        QCOMPARE(model->data(model->index(4, 0), SheetChoices::SectionRole).toString(), SheetChoices::recentSection());
        QCOMPARE(model->data(model->index(5, 0), SheetChoices::SectionRole).toString(), SheetChoices::builtInSection());
    }

    // In German and Polish the built-in sheets are listed, found, chosen and shown in that
    // language, found by their English words too; the document keeps the id, so it reads the same
    // in any language, and an old document opens on its sheet.
    void sheetsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("id");
        const QStringList shipping = {"Versandetikett, 100 x 150 mm", "Versandetikett, 4 x 6 Zoll"};
        QTest::newRow("de, its own word") << "de" << "Versandetikett" << shipping << "roll-100x150";
        QTest::newRow("de, the English word") << "de" << "shipping" << shipping << "roll-100x150";
        QTest::newRow("de, inches in German") << "de" << "Zoll versand" << QStringList{"Versandetikett, 4 x 6 Zoll"}
                                               << "roll-4x6";
        QTest::newRow("de, a size with a comma") << "de" << "Etiketten 99,1 x 57"
                                                 << QStringList{"A4, 10 Etiketten, 99,1 x 57 mm"} << "a4-10";
        QTest::newRow("pl, few labels") << "pl" << "24 etykiety" << QStringList{"A4, 24 etykiety, 63,5 x 33,9 mm"} << "a4-24";
        QTest::newRow("pl, the English words") << "pl" << "printer roll 40"
                                               << QStringList{"Rolka do drukarki etykiet, 40 x 30 mm"} << "roll-40x30";
        QTest::newRow("pl, a roll") << "pl" << "rolka 57"
                                    << QStringList{"Rolka do drukarki etykiet, 2,25 x 1,25 cala (57 x 32 mm)"} << "roll-57x32";
    }
    void sheetsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, id);
        speak(language);
        const auto english = qScopeGuard([] {
            speak(QString());
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        });
        // As the window's own file holds it from a run in English.
        const auto old = DocFile::decode(R"({"sheetID":"letter-30"})");
        QVERIFY(old);
        Store store(std::nullopt);
        store.setDoc(*old);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(),
                 language == u"de" ? QStringLiteral("US Letter, 30 Etiketten, 2,625 x 1 Zoll")
                                   : QStringLiteral("US Letter, 30 etykiet, 2,625 x 1 cala"));

        QVERIFY(openSheetSearch(view));
        view.type(typed);
        QCOMPARE(titles(view.find(QStringLiteral("sheetList"))), shown);
        view.key(Qt::Key_Return);
        QTRY_VERIFY(!view.find(QStringLiteral("sheetList")));
        QCOMPARE(store.doc().sheetID, id);
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(), shown.first());
        const QByteArray saved = DocFile::encode(store.doc());
        QVERIFY2(saved.contains("\"sheetID\":\"" + id.toUtf8() + '"'), saved.constData());
        QVERIFY2(!QString::fromUtf8(saved).contains(shown.first()), saved.constData());
        QCOMPARE(store.doc().sheet().name, TestSupport::preset(id).name);

        // Opened again, the sheet just used leads, under its title in this language.
        view.click(view.find(QStringLiteral("sheet")));
        QTRY_VERIFY(view.find(QStringLiteral("sheetList")));
        QCOMPARE(titles(view.find(QStringLiteral("sheetList"))).first(), shown.first());

        // The user's own sheet too is named in this language, and stored as ever.
        const QString custom = language == u"de" ? QStringLiteral("Eigener Bogen") : QStringLiteral("Własny arkusz");
        // Typed as a Polish keyboard would give it: the test's keys are ASCII only.
        view.find(QStringLiteral("sheetSearch"))->setProperty("text", custom);
        view.key(Qt::Key_Return);
        QTRY_VERIFY(!view.find(QStringLiteral("sheetList")));
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(), custom);
        QCOMPARE(store.doc().sheetID, QStringLiteral("custom"));
        QCOMPARE(store.doc().custom.name, QStringLiteral("Custom sheet"));
    }

    void saveProblemSection()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("missing/Quillmark.json"));
        Store store(file);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QVERIFY(!view.find(QStringLiteral("saveProblem")));
        view.click(view.find(QStringLiteral("borders")));
        store.saveNow();
        QVERIFY(!store.saveError().value_or(QString()).isEmpty());
        QTRY_VERIFY(view.find(QStringLiteral("saveProblem")));
        QVERIFY(view.find(QStringLiteral("saveProblem"))->mapToScene({}).y() <
                view.find(QStringLiteral("sheetType"))->mapToScene({}).y());

        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("missing"))));
        store.saveNow();
        QTRY_VERIFY(!view.find(QStringLiteral("saveProblem")));
    }
};

QTEST_MAIN(TestSheetTab)
#include "tst_sheettab.moc"
