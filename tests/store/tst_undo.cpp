// The undo history of the store: each change is one named step that takes the document back to
// exactly what it was and forward again; typing into one field is one step per visit; the
// history stays within its bounds on long lists and starts empty.
#include "testsupport.h"
#include "store.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Action = std::function<void(Store &)>;

// Codes run down while texts run up: listOf(3) gives C3, C2, C1 with "text 0" to "text 2". The
// list is therefore never in code order from two rows on, so sorting it is a real change.
// Quantities cycle through 1 to 5.
LabelDoc listOf(int count)
{
    LabelDoc doc;
    for (int i = 0; i < count; ++i) {
        LabelRow row;
        row.code = QStringLiteral("C%1").arg(count - i);
        row.text = QStringLiteral("text %1").arg(i);
        row.quantity = 1 + i % 5;
        doc.rows.append(row);
    }
    return doc;
}

// Works on its own copy of the document, so the caller's stays as it was. Only the code is
// replaced and the row keeps its other fields; the index has to exist.
LabelDoc withCode(LabelDoc doc, qsizetype row, const QString &code)
{
    doc.rows[row].code = code;
    return doc;
}

} // namespace

// Lets the data table below carry an Action in a column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class StoreUndoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Step names are compared with English text throughout, so the language is set once before the
    // first test.
    void initTestCase() { TestSupport::useEnglish(); }
    // The actions run on listOf(8), so a row index used here must be below 8, and each action must
    // really alter that document.
    void everyChangeIsUndoneAndRedoneExactly_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("name");
        // Builds an action that edits a copy of the rows and hands the whole document back in a
        // single setDoc. However many edits the change makes, they have to count as one step.
        auto setRows = [](std::function<void(QList<LabelRow> &)> change) {
            return [change](Store &store) {
                LabelDoc next = store.doc();
                change(next.rows);
                store.setDoc(next, {QStringLiteral("Delete")});
            };
        };
        QTest::newRow("sample list") << Action([](Store &s) { s.loadSamples(); }) << "Sample list";
        // The heading line "code" is not counted: four lines of text make an import of 3 rows.
        QTest::newRow("import") << Action([](Store &s) { s.importRows(Rows::read(QStringLiteral("code\nA\nB\nC\n"))); })
                                << "Import of 3 rows";
        // One line without a heading is one row, and the name takes the singular.
        QTest::newRow("import of one row") << Action([](Store &s) { s.importRows(Rows::read(QStringLiteral("A\n"))); })
                                           << "Import of 1 row";
        QTest::newRow("paste") << Action([](Store &s) { s.paste(QStringLiteral("A\t1\t2\n")); })
                               << "Paste of 1 row";
        QTest::newRow("duplicate") << Action([](Store &s) { s.duplicate(s.doc().rows[3].id); }) << "Duplicate";
        QTest::newRow("sort") << Action([](Store &s) { s.sortByCode(); }) << "Sort by code";
        // Takes out the rows at 2, 3 and 4, so rows on both sides have to stay in place when the
        // step is undone.
        QTest::newRow("delete in the middle") << Action(setRows([](QList<LabelRow> &r) { r.remove(2, 3); }))
                                              << "Delete";
        // Both ends change while the six rows between them stay, so one step has to restore two
        // separate places.
        QTest::newRow("delete the first and last") << Action(setRows([](QList<LabelRow> &r) {
            r.removeFirst();
            r.removeLast();
        })) << "Delete";
        QTest::newRow("clear") << Action(setRows([](QList<LabelRow> &r) { r.clear(); })) << "Delete";
        QTest::newRow("two rows in the middle become three") << Action([](Store &s) {
            QList<LabelRow> three = listOf(3).rows;
            three[1] = s.doc().rows[3]; // kept, between two new ones
            // Replaces rows 2 and 3 with three rows, so eight become nine. The old row 3 is in the
            // new list as well and must come back to its own place on undo.
            s.setRows(2, 2, three, {QStringLiteral("Paste")});
        }) << "Paste";
        QTest::newRow("three rows in the middle become the first of them and a new one") << Action([](Store &s) {
            // Rows 1 to 3 give way to the old row 1 and a new one, so eight rows become seven.
            s.setRows(1, 3, {s.doc().rows[1], listOf(1).rows.first()}, {QStringLiteral("Paste")});
        }) << "Paste";
        QTest::newRow("custom sheet size") << Action([](Store &s) { s.setCustom(Store::CustomField::gapX, 2.5); })
                                           << "Custom sheet";
        // Two settings and a quantity change in one setDoc, so a single undo has to bring back
        // both the settings and the row.
        QTest::newRow("settings and rows at once") << Action([](Store &s) {
            LabelDoc next = s.doc();
            next.symbology = Symbology::qr;
            next.start = 4;
            next.rows[1].quantity = 7;
            s.setDoc(next, {QStringLiteral("Barcode type")});
        }) << "Barcode type";
    }

    void everyChangeIsUndoneAndRedoneExactly()
    {
        QFETCH(Action, action);
        QFETCH(QString, name);
        Store store(std::nullopt);
        // This first list is a step too; the last undo of the test goes back past it to the empty
        // document.
        store.setDoc(listOf(8));
        // Both snapshots are read back from the store, so they hold the document as the store
        // keeps it and not merely as it was passed in.
        const LabelDoc before = store.doc();
        action(store);
        const LabelDoc after = store.doc();
        // An action that changed nothing would let the comparisons after undo and redo pass
        // without proving anything.
        QVERIFY(after != before);
        UndoHistory &history = *store.history();
        QCOMPARE(history.undoName(), name);
        history.undo();
        QCOMPARE(store.doc(), before);
        QCOMPARE(history.redoName(), name);
        history.redo();
        QCOMPARE(store.doc(), after);
        // The second undo shows that redo left a step that can be taken back again.
        history.undo();
        QCOMPARE(store.doc(), before);
        // The step before it, the first list, is still there underneath.
        QVERIFY(history.canUndo());
        history.undo();
        QCOMPARE(store.doc(), LabelDoc());
        QVERIFY(!history.canUndo());
    }

    void typingIntoOneFieldIsOneStepPerVisit()
    {
        Store store(std::nullopt);
        store.setDoc(listOf(3));
        const LabelDoc start = store.doc();
        UndoHistory &history = *store.history();
        // The second value of the braces names the field being typed into; consecutive changes
        // with the same field are joined.
        const QString field = QStringLiteral("code/row");
        // Three changes to the same field join into one step, from the starting code straight to
        // "XYZ".
        for (const QString code : {"X", "XY", "XYZ"})
            store.setDoc(withCode(store.doc(), 1, code), {QStringLiteral("Typing"), field});
        const LabelDoc firstVisit = store.doc();
        // Leaving the field and coming back starts a new step, as does another field.
        history.seal();
        store.setDoc(withCode(store.doc(), 1, QStringLiteral("XYZ!")), {QStringLiteral("Typing"), field});
        const LabelDoc secondVisit = store.doc();
        // No seal comes before this change: the different field alone keeps it from joining the
        // step below.
        store.setDoc(withCode(store.doc(), 2, QStringLiteral("other")), {QStringLiteral("Typing"), QStringLiteral("code/other")});

        // Three steps lie above the first list. The undos pass "XYZ!" and "XYZ" and then reach the
        // start, with no stop at "X" or "XY".
        history.undo();
        QCOMPARE(store.doc(), secondVisit);
        history.undo();
        QCOMPARE(store.doc(), firstVisit);
        history.undo();
        QCOMPARE(store.doc(), start);
        // "Change" is the name of a step whose setDoc was given none, here the first list.
        QCOMPARE(history.undoName(), QStringLiteral("Change"));

        // Typing after an undo is a step of its own, never joined to the one below it.
        history.redo();
        // The document is back at "XYZ" and the field is the same as in the step below, which
        // would otherwise be the case for joining. If it did join, the undo that follows would go
        // to the start and not to "XYZ".
        store.setDoc(withCode(store.doc(), 1, QStringLiteral("new")), {QStringLiteral("Typing"), field});
        QVERIFY(!history.canRedo());
        history.undo();
        QCOMPARE(store.doc(), firstVisit);
    }

    void anEqualDocumentIsNoStep()
    {
        Store store(std::nullopt);
        store.setDoc(listOf(2));
        // The document equals the one already held, so the name given here must not show up in the
        // history.
        store.setDoc(store.doc(), {QStringLiteral("Sort by code")});
        QCOMPARE(store.history()->undoName(), QStringLiteral("Change"));
        // An out-of-range start is clamped before it is compared: at the last label, nothing changed.
        LabelDoc last = store.doc();
        // The first start lies 100 past the clamped one and the next 200 past it. Both are clamped
        // to the same last label, so only the first is a step and "Clamped start" never becomes a
        // name.
        last.start = last.clampedStart() + 100;
        store.setDoc(last, {QStringLiteral("Start position")});
        QCOMPARE(store.history()->undoName(), QStringLiteral("Start position"));
        last.start += 100;
        store.setDoc(last, {QStringLiteral("Clamped start")});
        QCOMPARE(store.history()->undoName(), QStringLiteral("Start position"));
    }

    void aNewChangeDropsWhatCouldBeRedone()
    {
        Store store(std::nullopt);
        store.setDoc(listOf(4));
        // The codes run from C4 down to C1, so sorting makes a step, and undoing it leaves
        // something to redo.
        store.sortByCode();
        store.history()->undo();
        QVERIFY(store.history()->canRedo());
        store.duplicate(store.doc().rows[0].id);
        QVERIFY(!store.history()->canRedo());
        QCOMPARE(store.history()->undoName(), QStringLiteral("Duplicate"));
    }

    void theHistoryIsBounded()
    {
        Store store(std::nullopt);
        UndoHistory &history = *store.history();
        // Each document has a different code and no field is named, so each call is a step of its
        // own: 20 more than the history may hold.
        for (int i = 0; i < UndoHistory::stepLimit + 20; ++i)
            store.setDoc(withCode(listOf(1), 0, QString::number(i)));
        int steps = 0;
        while (history.canUndo()) {
            history.undo();
            ++steps;
        }
        QCOMPARE(steps, UndoHistory::stepLimit);
        // The 20 oldest steps, which set the codes 0 to 19, are gone. The oldest one kept leads
        // from "19" to "20", so undoing everything stops at "19".
        QCOMPARE(store.doc().rows.first().code, QStringLiteral("19"));

        // Reversing a 50000-row list keeps every row in the step; the oldest go first.
        store.setDoc(listOf(50000));
        for (int i = 0; i < 30; ++i) {
            // The copy shares its rows with the store until begin() detaches them, so the reversal
            // does not touch the store's own document.
            LabelDoc next = store.doc();
            std::reverse(next.rows.begin(), next.rows.end());
            store.setDoc(next);
        }
        QVERIFY(history.rowsHeld() <= UndoHistory::rowBudget);
        const LabelDoc last = store.doc();
        // Dropping old steps must leave the newest one whole: undoing a reversal brings the last
        // row back to the front.
        history.undo();
        QCOMPARE(store.doc().rows.first(), last.rows.last());
        history.redo();
        QCOMPARE(store.doc(), last);
    }

    void aLoadedDocumentStartsWithNothingToUndo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Quillmark.json"));
        {
            // The inner scope ends the first store before the second one opens the same file.
            Store store(file);
            store.setDoc(listOf(3));
            store.saveNow();
        }
        Store store(file);
        // Shows that the file was really read; a store that loaded nothing would have an empty
        // history as well.
        QCOMPARE(store.doc().rows.size(), 3);
        QVERIFY(!store.history()->canUndo());
        QVERIFY(!store.history()->canRedo());
    }
};

QTEST_MAIN(StoreUndoTest)
#include "tst_undo.moc"
