// The label makers' template catalogue: lengths in every unit turned into sheets whose frames are
// worked out by hand, equivalents, the shapes left out, broken files, the user's own templates,
// finding and choosing a sheet by name, and the whole installed catalogue when it is there.
#include "testsupport.h"

#include "doc/catalogue.h"
#include "doc/docfile.h"
#include "doc/sheets.h"
#include "sheet/geometry.h"

#include <QDir>
#include <QTest>

#include <cmath>

namespace {

// Checks how label makers' template files become sheets in millimetres, and how those sheets are
// listed, found by name and stored in a document. Most tests read small template folders from the
// test data into a catalogue of their own, so they share no state and can run in any order. The
// sheets then go through Geometry for frames and fit, or through Catalogue::choose(), DocFile and
// Catalogue::chosen() to show that a document carries its sheet with it. The last test reads the
// catalogue installed on the machine and is skipped where there is none.
QString templates() { return TestSupport::dataFile(QStringLiteral("catalogue/libglabels-3.0/templates")); }
QString userTemplates() { return TestSupport::dataFile(QStringLiteral("catalogue/user")); }
QString brokenTemplates() { return TestSupport::dataFile(QStringLiteral("catalogue/broken")); }

// The reference points into the catalogue passed in, so callers keep that catalogue in a local
// variable while they use the entry. A missing name ends the whole test program through qFatal,
// which is why the pointer can be dereferenced afterwards.
const Catalogue::Entry &entryNamed(const Catalogue::Contents &catalogue, const QString &name)
{
    const Catalogue::Entry *e = Catalogue::find(catalogue, name);
    if (!e)
        qFatal("no catalogue entry %s", qPrintable(name));
    return *e;
}

// The tolerance is absolute, in millimetres. It absorbs floating-point noise from unit conversion
// but no real difference in a length.
bool near(double a, double b) { return std::abs(a - b) < 1e-9; }

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSupport::useEnglish(); }

    void entriesInNaturalOrder()
    {
        const Catalogue::Contents c = Catalogue::read({templates(), brokenTemplates()});
        QStringList ids;
        for (const Catalogue::Entry &e : c.entries)
            ids.append(e.sheet.id);
        // Numbers inside a name are ordered by value: "Testa 80" comes before "Testa 5160",
        // although plain text order would put the 5 first. Names with letters after the brand
        // follow the numbers.
        QCOMPARE(ids, QStringList({"Beta Labels J8160", "Beta Labels L7160", "Beta Labels PC-1", "Testa 80",
                                   "Testa 5160", "Testa OV-6", "Testa P-100"}));
        // The CD label, its equivalent, the template with two layouts, the equivalent of nothing.
        QCOMPARE(c.leftOut, 4);
        // A sheet that was read but does not fit is reported with its arithmetic, 3 x 70.2 = 210.6
        // mm against 210 mm, and is not part of the leftOut count.
        QCOMPARE(c.unusable, QStringList({"Testa WIDE-3: 3 labels of 70.2 mm need 210.6 mm, but the page is "
                                          "210 mm wide: the label width is too big for 3 columns."}));
        // A broken file costs only itself: the seven entries above were still read from the other
        // folder.
        QCOMPARE(c.unreadable.size(), 1);
        // Only the path and the word "line" are pinned, so the line number and the wording after
        // it may vary.
        QVERIFY2(c.unreadable.first().startsWith(brokenTemplates() + QStringLiteral("/broken-templates.xml: line ")),
                 qPrintable(c.unreadable.first()));
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("description");
        // page width, page height, label width, label height, left, top, gap across, gap down
        QTest::addColumn<QList<double>>("lengths");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");

        // The expected values are inches times 25.4: a width of 2.625 in is 66.675 mm, and a gap
        // of 0.125 in is 3.175 mm.
        QTest::newRow("inches on US Letter")
            << "Testa 5160" << "US Letter" << "Address Labels"
            << QList<double>{215.9, 279.4, 66.675, 25.4, 4.7625, 12.7, 3.175, 0} << 3 << 10;
        QTest::newRow("equivalent takes the geometry and description")
            << "Testa 80" << "US Letter" << "Address Labels"
            << QList<double>{215.9, 279.4, 66.675, 25.4, 4.7625, 12.7, 3.175, 0} << 3 << 10;
        // A point is 1/72 inch, so 180 points are 180 x 25.4 / 72 = 63.5 mm. The paper name stays
        // empty although the page measures the same as US Letter.
        QTest::newRow("points on a paper of its own size, bare number")
            << "Testa P-100" << "" << "Name Badges"
            << QList<double>{215.9, 279.4, 63.5, 25.4, 7.62, 12.7, 2.54, 0} << 3 << 10;
        QTest::newRow("millimetres and centimetres on A4")
            << "Beta Labels L7160" << "A4" << "Address labels 63.5 x 38.1 mm"
            << QList<double>{210, 297, 63.5, 38.1, 7.25, 15.15, 2.54, 0} << 3 << 7;
        // A pica is 25.4 / 6 = 4.2333333... mm. The expected 4.233333 is about 3e-7 away from
        // that, more than near() allows, so the length has to come out rounded to six decimals. A
        // step of 0 must give a gap of 0, not 0 - 50.8 = -50.8.
        QTest::newRow("picas, one label with steps of 0")
            << "Beta Labels PC-1" << "A4" << "Shelf label"
            << QList<double>{210, 297, 50.8, 25.4, 4.233333, 8.466667, 0, 0} << 1 << 1;
        // Rows that overlap in the template would give a negative gap; the sheet gets 0 instead.
        // Six rows of 40 mm from 20 mm down end at 260 mm, still on the page.
        QTest::newRow("overlapping rows touch")
            << "Testa OV-6" << "A4" << "Overlapping rows"
            << QList<double>{210, 297, 60, 40, 10, 20, 5, 0} << 3 << 6;
    }
    void sheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, paper);
        QFETCH(QString, description);
        QFETCH(QList<double>, lengths);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const Catalogue::Contents c = Catalogue::read({templates()});
        const Catalogue::Entry &e = entryNamed(c, name);
        QCOMPARE(e.paper, paper);
        QCOMPARE(e.description, description);
        QCOMPARE(e.sheet.id, name);
        QCOMPARE(e.sheet.name, name + QStringLiteral(", ") + description);
        const SheetSpec &s = e.sheet;
        // The order must match the lengths column of the table, because the two lists are compared
        // by index.
        const QList<double> read = {s.pageWidth, s.pageHeight, s.labelWidth, s.labelHeight,
                                    s.left,      s.top,        s.gapX,       s.gapY};
        // The value read is printed with 17 significant digits, since a difference just over 1e-9
        // would vanish in the default six.
        for (qsizetype i = 0; i < lengths.size(); ++i)
            QVERIFY2(near(read[i], lengths[i]), qPrintable(QStringLiteral("length %1: %2, expected %3")
                                                               .arg(i).arg(read[i], 0, 'g', 17).arg(lengths[i])));
        QCOMPARE(s.columns, columns);
        QCOMPARE(s.rows, rows);
        QVERIFY(Geometry::fits(s));
    }

    void framesWorkedOutByHand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRectF>("frame");
        // x = left + c × (width + gap across), y = top + r × (height + gap down)
        QTest::newRow("5160 second label") << "Testa 5160" << 1 << QRectF(74.6125, 12.7, 66.675, 25.4);
        // Slots count from 0 along each row. Slot 29 on three columns is row 9, column 2: x =
        // 4.7625 + 2 x (66.675 + 3.175) = 144.4625 and y = 12.7 + 9 x 25.4 = 241.3.
        QTest::newRow("5160 last label") << "Testa 5160" << 29 << QRectF(144.4625, 241.3, 66.675, 25.4);
        QTest::newRow("P-100 second row") << "Testa P-100" << 4 << QRectF(73.66, 38.1, 63.5, 25.4);
        // Slot 20 is row 6, column 2: x = 7.25 + 2 x 66.04 = 139.33 and y = 15.15 + 6 x 38.1 =
        // 243.75.
        QTest::newRow("L7160 last label") << "Beta Labels L7160" << 20 << QRectF(139.33, 243.75, 63.5, 38.1);
    }
    void framesWorkedOutByHand()
    {
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(QRectF, frame);
        const Catalogue::Contents c = Catalogue::read({templates()});
        const QList<QRectF> frames = Geometry::frames(entryNamed(c, name).sheet);
        const QRectF f = frames.at(slot);
        QVERIFY2(near(f.x(), frame.x()) && near(f.y(), frame.y()) && near(f.width(), frame.width()) &&
                     near(f.height(), frame.height()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
    }

    void userTemplatesComeFirst()
    {
        // The order of the folders decides: where two templates have the same name, the one from
        // the earlier folder is kept.
        const Catalogue::Contents c = Catalogue::read({userTemplates(), templates()});
        const Catalogue::Entry &mine = entryNamed(c, QStringLiteral("TESTA 5160"));
        // The brand in small letters shows that the user's entry won, and that names differing
        // only in case count as the same sheet.
        QCOMPARE(mine.brand, QStringLiteral("testa"));
        QCOMPARE(mine.description, QStringLiteral("My own"));
        QCOMPARE(mine.sheet.labelWidth, 70.0);
        // An equivalent follows the sheet that is kept.
        QCOMPARE(entryNamed(c, QStringLiteral("Testa 80")).sheet.labelWidth, 70.0);
        // The user's sheet replaced the maker's and was not added beside it, so the count is still
        // seven.
        QCOMPARE(c.entries.size(), size_t(7));
    }

    void listings()
    {
        const std::vector<Catalogue::Listing> list = Catalogue::listings(Catalogue::read({templates()}));
        // The built-in presets come first and the seven catalogue entries follow in their natural
        // order; the indexes below rely on this.
        QCOMPARE(list.size(), Sheets::presets().size() + 7);
        const Catalogue::Listing &first = list.front();
        QCOMPARE(QStringList({first.name, first.description, first.labels, first.paper, first.paperName, first.brand}),
                 QStringList({"a4-21", "A4, 21 labels, 63.5 x 38.1 mm", "63.5 x 38.1 mm, 21 labels", "210 x 297 mm", "",
                              ""}));
        const Catalogue::Listing &roll = list[Sheets::presets().size() - 1];
        QCOMPARE(roll.labels, QStringLiteral("101.6 x 152.4 mm, 1 label"));
        // "Testa 5160" is fifth in natural order, so its offset after the presets is 4. Its width
        // of 66.675 mm is shown with two decimals as 66.68, and 3 x 10 gives 30 labels.
        const Catalogue::Listing &letter = list[Sheets::presets().size() + 4];
        QCOMPARE(QStringList({letter.name, letter.description, letter.labels, letter.paper, letter.paperName,
                              letter.brand}),
                 QStringList({"Testa 5160", "Address Labels", "66.68 x 25.4 mm, 30 labels", "US Letter, 215.9 x 279.4 mm",
                              "US Letter", "Testa"}));
        // The last entry, "Testa P-100", has no paper name, so the size stands alone without a
        // leading comma.
        QCOMPARE(list.back().paper, QStringLiteral("215.9 x 279.4 mm"));
    }

    void missingFoldersGiveAnEmptyCatalogue()
    {
        // A folder that does not exist is no error: it adds nothing to the unreadable list.
        const Catalogue::Contents c = Catalogue::read({QStringLiteral("/nonexistent/templates")});
        QVERIFY(c.entries.empty());
        QCOMPARE(c.leftOut, 0);
        QVERIFY(c.unreadable.isEmpty());
    }

    void findIgnoresCaseAndSpacing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "Testa 5160" << "Testa 5160";
        QTest::newRow("lower case") << "beta labels l7160" << "Beta Labels L7160";
        QTest::newRow("spaces around and between") << "  Beta   Labels J8160 " << "Beta Labels J8160";
        QTest::newRow("part alone") << "5160" << "";
        QTest::newRow("left out") << "Beta Labels CD-2" << "";
        QTest::newRow("broken file") << "Broken 1" << "";
    }
    void findIgnoresCaseAndSpacing()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        const Catalogue::Contents c = Catalogue::read({templates(), brokenTemplates()});
        const Catalogue::Entry *e = Catalogue::find(c, name);
        // An expected empty name means nothing was found; Qt treats a null string and an empty one
        // as equal here.
        QCOMPARE(e ? e->sheet.id : QString(), found);
    }

    // A chosen sheet is the document's custom sheet, so it prints the same from the file alone,
    // and it is recognised again where the catalogue is.
    void chosenSheetTravelsInTheDocument()
    {
        const Catalogue::Contents c = Catalogue::read({templates()});
        const Catalogue::Entry &e = entryNamed(c, QStringLiteral("Testa 5160"));
        LabelDoc doc;
        QVERIFY(!Catalogue::chosen(c, doc));
        Catalogue::choose(doc, e);
        QCOMPARE(doc.sheetID, QStringLiteral("custom"));
        QCOMPARE(doc.sheet(), e.sheet);

        const auto reread = DocFile::decode(DocFile::encode(doc));
        QVERIFY(reread);
        QCOMPARE(reread->sheet(), e.sheet);
        // Compares addresses: the very entry in this catalogue has to be found, not merely one
        // that looks like it.
        QCOMPARE(Catalogue::chosen(c, *reread), &e);
        QVERIFY(!Catalogue::chosen(Catalogue::Contents{}, *reread));

        // Changed numbers make it a custom sheet of the user's again.
        LabelDoc edited = *reread;
        edited.custom.top = 13;
        QVERIFY(!Catalogue::chosen(c, edited));
        // The custom sheet still holds the numbers of "Testa 5160", but the document now uses a
        // built-in sheet, so no catalogue entry counts as chosen.
        LabelDoc builtIn = *reread;
        builtIn.sheetID = QStringLiteral("a4-21");
        QVERIFY(!Catalogue::chosen(c, builtIn));
    }

    // Every sheet of the installed catalogue must be usable as it is read, and only a few of the
    // makers' sheets may be refused: a length read in the wrong unit would refuse whole files.
    void installedCatalogue()
    {
        const QStringList folders = Catalogue::folders();
        // One existing folder is enough to run the test. A folder that is there but yields no
        // sheets then fails below instead of being skipped.
        if (!std::any_of(folders.begin(), folders.end(), [](const QString &f) { return QDir(f).exists(); }))
            QSKIP("no sheet catalogue is installed");
        const Catalogue::Contents &c = Catalogue::installed();
        qInfo("%zu sheets read, %d templates left out, %lld sheets that do not fit, %lld files unreadable",
              c.entries.size(), c.leftOut, qlonglong(c.unusable.size()), qlonglong(c.unreadable.size()));
        for (const QString &line : c.unusable)
            qInfo("does not fit: %s", qPrintable(line));
        QVERIFY(!c.entries.empty());
        QVERIFY2(c.unreadable.isEmpty(), qPrintable(c.unreadable.join(u'\n')));
        // Fewer than one refused sheet for every 50 good ones: with 1000 entries 19 pass, while 20
        // x 50 = 1000 is no longer below the limit.
        QVERIFY(c.unusable.size() * 50 < qsizetype(c.entries.size()));
        for (const Catalogue::Entry &e : c.entries) {
            QVERIFY2(Geometry::isSane(e.sheet), qPrintable(e.sheet.id));
            QVERIFY2(Geometry::fits(e.sheet), qPrintable(e.sheet.id));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
