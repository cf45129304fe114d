// The store's check runs: what is checked again after a change, where, and what is published.
#include "sheet/layout.h"
#include "store.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

using TestSupport::row;

// Background runs call the checker on another thread, so the count is atomic. Tests set it back to
// zero once a run has settled, so that it holds just the checks caused by the change under test.
std::atomic<int> rowChecks{0};

// Counts the call and then hands on to the real check with the same arguments, so that the
// published findings are real ones and can be compared with a direct call of Checks::row.
RowCheck countedCheck(const LabelRow &row, Symbology type, const SheetSpec &sheet, bool showText,
                      std::optional<int> printerDPI)
{
    ++rowChecks;
    return Checks::row(row, type, sheet, showText, printerDPI);
}

// Gives each row its own code (R0, R1 and so on), so no two rows of the list share a check key. A
// different prefix gives keys that an earlier list has not used.
LabelDoc docOf(int count, const QString &prefix = QStringLiteral("R"))
{
    LabelDoc doc;
    for (int i = 0; i < count; ++i)
        doc.rows.append(row(prefix + QString::number(i)));
    return doc;
}

// A store with no file whose row checks are counted.
struct Counted {
    // The checker is set in the constructor, before a test can set a document, so no check escapes
    // the count.
    Store store{std::nullopt};
    Counted() { store.setRowChecker(&countedCheck); }
    // Turns the event loop until the store says it is done. The macro returns from this method
    // alone when the time runs out: the failure is recorded, but the calling test goes on.
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!store.checking(), 20000); }
};

} // namespace

// The tests tell the two kinds of run apart from outside. A run done at once is finished when
// setDoc returns and leaves checkingChanged silent; a background run leaves checking() true and
// badIDs() empty until the event loop delivers its result. The number of calls to the checker then
// shows what was taken from the cache.
class StoreChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so counts do not carry over
    // between them.
    void init() { rowChecks = 0; }

    // Fills the cache with 5000 settled rows, then follows one row through three edits: a new
    // code, an empty code, and its first code again.
    void oneEditInALongListChecksOneRowAtOnce()
    {
        Counted c;
        c.store.setDoc(docOf(5000));
        c.settle();
        QVERIFY(c.store.badIDs());
        // Created after the list has settled, so the signals of the first, long run are not in the
        // count.
        QSignalSpy checking(&c.store, &Store::checkingChanged);
        rowChecks = 0;
        LabelDoc doc = c.store.doc();
        doc.rows[2500].code = QStringLiteral("changed");
        c.store.setDoc(doc);
        QCOMPARE(rowChecks.load(), 1);
        QCOMPARE(checking.count(), 0);
        QVERIFY(c.store.badIDs());

        // The edited row's own result is published with the others kept.
        doc.rows[2500].code = QString();
        c.store.setDoc(doc);
        QCOMPARE(c.store.stats().badRows, 1);
        QCOMPARE(*c.store.badIDs(), QSet<QUuid>{doc.rows[2500].id});
        // The empty code is the second new key, and so the second counted check.
        QCOMPARE(c.store.check(doc.rows[2500]).error, std::optional(QStringLiteral("The code is empty.")));
        // A bad row's labels are not requested: each row asks for one, so 5000 becomes 4999.
        QCOMPARE(c.store.stats().requested, 4999);
        doc.rows[2500].code = QStringLiteral("R2500");
        c.store.setDoc(doc);
        QCOMPARE(rowChecks.load(), 2); // the earlier key came from the cache
        QCOMPARE(c.store.stats().badRows, 0);
        QCOMPARE(c.store.stats().requested, 5000);
    }

    // The work done at once is bounded by the number of rows and by the length of their texts.
    void newKeysBeyondTheThresholdGoToTheBackground_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<bool>("background");
        // With empty texts the number of new keys alone decides: 64 are still checked at once, 65
        // are not.
        QTest::newRow("64 new keys") << 64 << 0 << false;
        QTest::newRow("65 new keys") << 65 << 0 << true;
        // Here the sum of the texts decides, since three rows are far below the row limit: 3 ×
        // 6000 = 18000 characters stay at once, 3 × 7000 = 21000 do not. The last case shows that
        // a single row can pass the limit by itself.
        QTest::newRow("3 texts within the characters") << 3 << 6000 << false;
        QTest::newRow("3 texts past the characters") << 3 << 7000 << true;
        QTest::newRow("one text past the characters") << 1 << 20001 << true;
    }
    void newKeysBeyondTheThresholdGoToTheBackground()
    {
        QFETCH(int, rows);
        QFETCH(int, textLength);
        QFETCH(bool, background);
        Counted c;
        QSignalSpy checking(&c.store, &Store::checkingChanged);
        // The data row's own numbers go into the codes, as in "T3-7000-0", so that the keys are
        // new in each case.
        LabelDoc doc = docOf(rows, QStringLiteral("T%1-%2-").arg(rows).arg(textLength));
        for (LabelRow &r : doc.rows)
            r.text = QString(textLength, u'x');
        c.store.setDoc(doc);
        // Read before the event loop turns again, so a background run cannot have been published
        // yet.
        QCOMPARE(c.store.checking(), background);
        // A row line asking meanwhile for a row too long to check at once gets no findings yet.
        if (background && textLength > StoreChecks::mainThreadCharacters)
            QCOMPARE(c.store.check(c.store.doc().rows.last()), RowCheck{});
        // While a background run is open there is no set of bad rows at all, which differs from an
        // empty set: empty means checked and none found.
        QCOMPARE(c.store.badIDs().has_value(), !background);
        c.settle();
        QVERIFY(c.store.badIDs());
        // Two signals for a background run, one when checking begins and one when it ends; a run
        // done at once gives none.
        QCOMPARE(checking.count(), background ? 2 : 0);
        // Asking for a row during the run must not have started a check of its own, or the count
        // would be higher than the number of rows.
        QCOMPARE(rowChecks.load(), rows);
        QCOMPARE(c.store.check(c.store.doc().rows.last()), Checks::row(c.store.doc().rows.last(), Symbology::code128, c.store.doc().sheet(), true));
    }

    // The limit is on new keys, not on rows: 200 rows with one key make one check and stay on the
    // main thread. The quantities run 1 to 5 and average 3, so 600 labels are requested although
    // the key was checked once.
    void rowsSharingAKeyAreCheckedOnce()
    {
        Counted c;
        LabelDoc doc;
        for (int i = 0; i < 200; ++i)
            doc.rows.append(row(QStringLiteral("SAME"), i % 5 + 1));
        c.store.setDoc(doc);
        QVERIFY(!c.store.checking());
        QCOMPARE(rowChecks.load(), 1);
        QCOMPARE(c.store.stats().requested, 200 * 3);
    }

    void whatChecksAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("checked");
        // The list has 200 rows that follow the document's type and 100 QR rows with a type of
        // their own. A new label size touches all 300, a new default type just the 200. Margins
        // and quantities are not part of the key, so they cause no check.
        QTest::newRow("label size") << "label size" << 300;
        QTest::newRow("default type") << "default type" << 200;
        QTest::newRow("margins") << "margins" << 0;
        QTest::newRow("quantity") << "quantity" << 0;
        QTest::newRow("text shown") << "text shown" << 300;
        QTest::newRow("printer resolution") << "printer resolution" << 300;
    }
    void whatChecksAgain()
    {
        QFETCH(QString, change);
        Counted c;
        LabelDoc doc = docOf(200);
        for (int i = 0; i < 100; ++i)
            doc.rows.append(row(QStringLiteral("Q%1").arg(i), 1, {}, Symbology::qr));
        // The custom sheet must be the one in use, or changing its sizes through setCustom would
        // not reach the checks.
        doc.sheetID = QStringLiteral("custom");
        c.store.setDoc(doc);
        c.settle();
        // Drops the 300 checks of the first run; what is counted from here comes from the change
        // alone.
        rowChecks = 0;
        if (change == u"label size")
            c.store.setCustom(Store::CustomField::labelWidth, 80);
        else if (change == u"margins")
            c.store.setCustom(Store::CustomField::top, 12);
        else {
            doc = c.store.doc();
            if (change == u"default type")
                doc.symbology = Symbology::code39;
            else if (change == u"quantity")
                doc.rows[0].quantity = 9;
            else if (change == u"printer resolution")
                doc.printerDPI = 203;
            else
                doc.showText = false;
            c.store.setDoc(doc);
        }
        c.settle();
        QTEST(rowChecks.load(), "checked");
    }

    // NaN is not equal to itself, so a key that compared label sizes with plain equality would
    // never be found in the cache again. Changing the borders, which do not affect a row's check,
    // must leave the count at 10.
    void unusableSheetKeysFindThemselvesAgain()
    {
        Counted c;
        LabelDoc doc = docOf(10);
        doc.sheetID = QStringLiteral("custom");
        doc.custom.labelWidth = qQNaN();
        c.store.setDoc(doc);
        QCOMPARE(rowChecks.load(), 10);
        doc = c.store.doc();
        doc.borders = true;
        c.store.setDoc(doc);
        QCOMPARE(rowChecks.load(), 10);
    }

    void supersededRunIsNeverPublished()
    {
        Counted c;
        int completePublications = 0;
        // Complete results are recognised by badIDs() having a value; signals sent while it has
        // none are not counted.
        connect(&c.store, &Store::checksChanged, this, [&] {
            if (c.store.badIDs())
                ++completePublications;
        });
        c.store.setDoc(docOf(20000, QStringLiteral("first")));
        // Makes sure the first run is really open when the second list replaces it; otherwise the
        // test would prove nothing.
        QVERIFY(c.store.checking());
        const LabelDoc second = docOf(3000, QStringLiteral("second"));
        // With 3000 new keys this run goes to the background too, so two background runs follow
        // each other and just the second may publish.
        c.store.setDoc(second);
        c.settle();
        QCOMPARE(completePublications, 1);
        QCOMPARE(c.store.stats().requested, 3000);
        QVERIFY(c.store.badIDs()->isEmpty());
        QCOMPARE(c.store.check(second.rows[0]).error, std::nullopt);
    }

    // A run done at once must also close the state that the open background run left behind.
    void smallRunEndsTheCheckingState()
    {
        Counted c;
        c.store.setDoc(docOf(5000, QStringLiteral("big")));
        QVERIFY(c.store.checking());
        c.store.setDoc(docOf(3, QStringLiteral("small")));
        QVERIFY(!c.store.checking());
        QCOMPARE(c.store.stats().requested, 3);
        // Turns the event loop for a while, so that a late result of the 5000 rows would have its
        // chance to overwrite the counts of the three.
        QTest::qWait(300);
        QCOMPARE(c.store.stats().requested, 3);
    }

    // Counts and bad rows changed by each edit's rows alone stay what counting the whole list
    // gives, through a run of edits of every shape, undo and redo included.
    void countsFollowEdits()
    {
        // The long text, the EAN-13 row and the small custom label are there to give the counts of
        // cut texts and hidden digits something to count.
        Counted c;
        LabelDoc doc = docOf(300);
        doc.rows[10].text = QStringLiteral("A text far too long to fit on labels as small as these ones");
        doc.rows[20] = row(QStringLiteral("4006381333931"), 4, {}, Symbology::ean13);
        doc.sheetID = QStringLiteral("custom");
        doc.custom.labelWidth = 40;
        doc.custom.labelHeight = 12;
        c.store.setDoc(doc);
        c.settle();
        // Each edit starts from the store's current document, so the steps build on each other and
        // their order matters.
        const auto edit = [&c](const std::function<void(LabelDoc &)> &change) {
            LabelDoc next = c.store.doc();
            change(next);
            c.store.setDoc(next);
        };
        // The deleted run covers rows 4 to 8, and with them the bad row 5, the raised quantity of
        // row 6 and the cut text of row 7, so counts must go down as well as up. The two undos
        // take back the added and the inserted rows; the redo returns the inserted ones, among
        // them the empty code that is still bad at the end.
        const QList<std::pair<const char *, std::function<void()>>> steps = {
            {"a code made bad", [&] { edit([](LabelDoc &d) { d.rows[5].code.clear(); }); }},
            {"a quantity", [&] { edit([](LabelDoc &d) { d.rows[6].quantity = 40; }); }},
            {"a bad row's quantity", [&] { edit([](LabelDoc &d) { d.rows[5].quantity = 7; }); }},
            {"a text cut off", [&] { edit([](LabelDoc &d) { d.rows[7].text = d.rows[10].text; }); }},
            {"a run deleted", [&] { edit([](LabelDoc &d) { d.rows.remove(4, 5); }); }},
            {"new rows inserted", [&] {
                 // One change that inserts in the middle and appends at the end, so the rows
                 // between the two places move but stay the same.
                 edit([](LabelDoc &d) {
                     const QList<LabelRow> added = {row({}), row(QStringLiteral("NEW1")), row(QStringLiteral("NEW2"), 3)};
                     d.rows = d.rows.first(2) + added + d.rows.sliced(2);
                     d.rows.append(row(QStringLiteral("NEW3")));
                 });
             }},
            {"known rows added", [&] { edit([](LabelDoc &d) { d.rows.append(docOf(50).rows); }); }},
            {"undo", [&] { c.store.history()->undo(); }},
            {"undo again", [&] { c.store.history()->undo(); }},
            {"redo", [&] { c.store.history()->redo(); }},
            {"start moved", [&] { edit([](LabelDoc &d) { d.start = 9; }); }},
            {"labels per sheet", [&] { c.store.setCustom(Store::CustomField::top, 100); }},
            {"rows reversed", [&] { edit([](LabelDoc &d) { std::reverse(d.rows.begin(), d.rows.end()); }); }},
        };
        for (const auto &[name, step] : steps) {
            step();
            c.settle();
            const LabelDoc &now = c.store.doc();
            // Built from nothing after each step by direct calls of Checks::row, so the expected
            // result owes nothing to the store's cache or running counts.
            QHash<QUuid, RowCheck> checks;
            QSet<QUuid> bad;
            for (const LabelRow &r : now.rows) {
                checks.insert(r.id, Checks::row(r, now.symbology, now.sheet(), now.showText));
                if (checks[r.id].error)
                    bad.insert(r.id);
            }
            const DocStats counted = DocStats::make(now.rows, checks, Layout::perPage(now.sheet()), now.start);
            QVERIFY2(c.store.stats() == counted, name);
            QVERIFY2(c.store.badIDs() == bad, name);
        }
        // Guards the comparisons above: if these counts had ended at zero, the steps would have
        // shown little.
        QVERIFY(c.store.stats().badRows > 0 && c.store.stats().cutRows > 0 && c.store.stats().digitsHiddenRows > 0);
    }

    // The EAN-13 row is bad, so its 5 labels are left out: 30000 + 30000 are requested, 50000 are
    // made, and at 21 a page that is 2381 pages, rounded up.
    void statsOfPublishedRuns()
    {
        Counted c;
        LabelDoc doc;
        doc.rows = {row(QStringLiteral("4006381333932"), 5, {}, Symbology::ean13), // bad check digit
                    row(QStringLiteral("A"), 30000), row(QStringLiteral("B"), 30000)};
        QSignalSpy stats(&c.store, &Store::statsChanged);
        c.store.setDoc(doc);
        QCOMPARE(c.store.stats().badRows, 1);
        QCOMPARE(c.store.stats().requested, 60000);
        QCOMPARE(c.store.stats().labels, 50000);
        QCOMPARE(c.store.stats().pages, 2381);
        QCOMPARE(c.store.badIDs()->size(), 1);
        QVERIFY(c.store.badIDs()->contains(doc.rows[0].id));
        // Equal counts wake nobody.
        const int before = stats.count();
        // Borders change the document but no count, so statsChanged must stay silent.
        doc = c.store.doc();
        doc.borders = true;
        c.store.setDoc(doc);
        QCOMPARE(stats.count(), before);
    }
};

QTEST_MAIN(StoreChecksTest)
#include "tst_checks.moc"
