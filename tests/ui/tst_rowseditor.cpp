// The Labels tab: the rows model's answer to each kind of document change, typing that changes the
// store's list in place, and the tab driven with real mouse and key events (typing into a row,
// the type menu, the quantity field, deleting, the confirmations, the import notes, the layout
// of the commands).
#include "quicktest.h"
#include "rowsmodel.h"
#include "testsupport.h"
#include "viewtest.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

using TestSupport::row;

// One change made to the store or through the model.
using Change = std::function<void(Store &, RowsModel &)>;

// The codes are R0, R1 and so on, so a code tells the row's first index. Tests use this to find a
// line by its text, such as R5000, and to see which row is left after a change.
QList<LabelRow> rows(int count)
{
    QList<LabelRow> made;
    for (int i = 0; i < count; ++i)
        made.append(row(QStringLiteral("R%1").arg(i)));
    return made;
}

// Only the rows are replaced; the sheet type and the other fields stay as the store has them. The
// whole document goes back through setDoc(), so a model or view on the store hears of it as one
// document change.
void setRows(Store &store, QList<LabelRow> rows)
{
    LabelDoc doc = store.doc();
    doc.rows = std::move(rows);
    store.setDoc(doc);
}

// The text is compiled inside a QuickTest::View, which has to supply the name "view" with the
// store in it. The object name "tab" is what the tests look up to call deleteRows and importFiles
// directly.
QString tabQml() { return QStringLiteral("RowsEditor { objectName: \"tab\"; store: view.store; anchors.fill: parent }"); }

} // namespace

// Each test makes its own Store, and its own model or view on it, so no rows, undo steps or focus
// carry over from one test to the next. The first two tests drive RowsModel without a window; the
// others load the tab and act on its items by object name or by shown text.
class TestRowsEditor : public ViewTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QuickTest::setUp(); }

    // Each kind of change reaches the views as the smallest model change that describes it.
    void modelChanges_data()
    {
        // The numbers are counts of signals, not of rows: a run of neighbouring rows removed
        // together would count once under "removed".
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("sheetType");
        const int code128 = int(Symbology::code128);
        // This is the one change that goes in through the model, as a view's edit does; the others
        // change the store and leave the model to find out what happened.
        const Change editCode = [](Store &, RowsModel &model) {
            QVERIFY(model.setData(model.index(4), QStringLiteral("NEW"), RowsModel::CodeRole));
        };
        // The ten old rows keep their ids and places in front of the new one, so a single
        // insertion describes the change.
        const Change append = [](Store &store, RowsModel &) {
            setRows(store, store.doc().rows + QList<LabelRow>{row(QStringLiteral("END"))});
        };
        const Change duplicate = [](Store &store, RowsModel &) { store.duplicate(store.doc().rows[5].id); };
        const Change removeScattered = [](Store &store, RowsModel &) {
            // Removing from the highest index down keeps the lower indexes valid: 8, 5 and 1 are
            // still R8, R5 and R1 when their turn comes. No two are neighbours, so three separate
            // removals are expected.
            QList<LabelRow> next = store.doc().rows;
            next.remove(8);
            next.remove(5);
            next.remove(1);
            setRows(store, next);
        };
        const Change removeAndEdit = [](Store &store, RowsModel &) {
            // Once R2 is gone, index 6 holds R7, so the edited row is one that has also moved up.
            // The model must match rows by more than their index to report one removal and one
            // changed row.
            QList<LabelRow> next = store.doc().rows;
            next.remove(2);
            next[6].quantity = 9;
            setRows(store, next);
        };
        // With ten rows, an even number, no row keeps its place, while the set of rows stays the
        // same.
        const Change reverse = [](Store &store, RowsModel &) {
            QList<LabelRow> next = store.doc().rows;
            std::reverse(next.begin(), next.end());
            setRows(store, next);
        };
        // The rows have no type of their own and follow the sheet, yet their own data does not
        // change. Only sheetType() must give the new value.
        const Change sheetTypeQR = [](Store &store, RowsModel &) {
            LabelDoc doc = store.doc();
            doc.symbology = Symbology::qr;
            store.setDoc(doc);
        };
        QTest::newRow("one code edited: that row only") << editCode << 0 << 0 << 0 << 1 << code128;
        QTest::newRow("a row appended") << append << 0 << 1 << 0 << 0 << code128;
        QTest::newRow("a row duplicated in the middle") << duplicate << 0 << 1 << 0 << 0 << code128;
        QTest::newRow("scattered rows removed, one run each") << removeScattered << 0 << 0 << 3 << 0 << code128;
        QTest::newRow("removal and an edit in one change") << removeAndEdit << 0 << 0 << 1 << 1 << code128;
        QTest::newRow("sorted: a reset") << reverse << 1 << 0 << 0 << 0 << code128;
        QTest::newRow("sheet type changed: no row change") << sheetTypeQR << 0 << 0 << 0 << 0 << int(Symbology::qr);
    }

    void modelChanges()
    {
        QFETCH(Change, change);
        QFETCH(int, resets);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, changed);

        Store store(std::nullopt);
        setRows(store, rows(10));
        RowsModel model;
        model.setStore(&store);
        // The tester checks the model's signals and indexes against Qt's rules throughout the
        // change, and in this mode a breach is a failure of the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are made after the rows are set and the store is attached, so the signals of
        // that first filling are not counted.
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
        QSignalSpy insertSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removeSpy(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changeSpy(&model, &QAbstractItemModel::dataChanged);
        // The third argument of dataChanged is the list of roles. A signal that names neither the
        // code nor the quantity is taken for an announcement of check results, so a change to a
        // row has to name one of these two roles to be counted as one.
        const auto checksChanged = [&] {
            // Check results are announced for all rows at once; they are not row changes.
            qsizetype n = 0;
            for (const auto &args : changeSpy)
                if (!args.at(2).value<QList<int>>().contains(RowsModel::CodeRole) &&
                    !args.at(2).value<QList<int>>().contains(RowsModel::QuantityRole))
                    ++n;
            return n;
        };

        change(store, model);

        // The counts are read straight after the change, with no turn of the event loop, so the
        // model must have passed it on before the call returned.
        QCOMPARE(resetSpy.size(), resets);
        QCOMPARE(insertSpy.size(), inserted);
        QCOMPARE(removeSpy.size(), removed);
        QCOMPARE(changeSpy.size() - checksChanged(), changed);
        QCOMPARE(model.rowCount(), store.doc().rows.size());
        // The right number of signals is not enough: the model must also end up row for row like
        // the store's list. Ids are compared as text without braces, the form in which deleteRows
        // takes them too.
        for (int i = 0; i < model.rowCount(); ++i) {
            const LabelRow &expected = store.doc().rows[i];
            QCOMPARE(model.data(model.index(i), RowsModel::IdRole).toString(), expected.id.toString(QUuid::WithoutBraces));
            QCOMPARE(model.data(model.index(i), RowsModel::CodeRole).toString(), expected.code);
            QCOMPARE(model.data(model.index(i), RowsModel::QuantityRole).toInt(), expected.quantity);
        }
        // QTEST reads the expected value from the named column itself, which is why this column
        // has no QFETCH above.
        QTEST(model.sheetType(), "sheetType");
    }

    // A view that changes the document while it hears of a change: the model ends as the list is,
    // and never tells the views of rows it does not have.
    void aChangeInAnswerToAChange()
    {
        Store store(std::nullopt);
        setRows(store, rows(10));
        // Connected before the model, so that the model hears of the second change first.
        bool answered = false;
        // The import below takes the list from 10 rows to 11, and this answer takes it on to 9.
        // The size is tested before std::exchange sets the flag, so the flag is spent only on the
        // import, and the docChanged that the answer itself causes finds it set and stops there.
        connect(&store, &Store::docChanged, &store, [&] {
            if (store.doc().rows.size() == 11 && !std::exchange(answered, true))
                store.setRows(2, 2, {}, {QStringLiteral("Answer")});
        });
        RowsModel model;
        model.setStore(&store);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &RowsModel::countChanged);
        // The rows the views believe there are, from what they were told.
        int told = model.rowCount();
        // First and last are both included in the range, hence the 1 added. The sum starts at 10
        // and must come to 9: a signal sent for the 11-row state after the model already had 9
        // rows would leave it wrong, even though rowCount() is right.
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            told += last - first + 1;
        });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int last) {
            told -= last - first + 1;
        });
        // A reset carries no row numbers, so a view would ask the model for its count afresh, as
        // is done here.
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { told = model.rowCount(); });

        store.importRows(Rows::read(QStringLiteral("NEW\n")));

        QVERIFY(answered);
        QCOMPARE(store.doc().rows.size(), 9);
        QCOMPARE(told, 9);
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.count(), 9);
        // How often the count is announced is left open, since the model may take the two changes
        // in one step or in several.
        QVERIFY(!counts.isEmpty());
        for (int i = 0; i < model.rowCount(); ++i)
            QCOMPARE(model.data(model.index(i), RowsModel::CodeRole).toString(), store.doc().rows[i].code);
    }

    // Typing into a row of a checked list, with the tab and the preview's state watching: neither
    // holds the store's list, so the keystrokes change it in place instead of copying it.
    void typingChangesTheListInPlace()
    {
        Store store(std::nullopt);
        setRows(store, rows(2000));
        QTRY_VERIFY(!store.checking());
        // The preview's state is put beside the tab so that both watch the same store while the
        // keystrokes come.
        QuickTest::View view(store, tabQml() + QStringLiteral("\nPreviewState { store: view.store }"));
        QVERIFY(view.show());
        auto *model = view.window->findChild<RowsModel *>();
        QVERIFY(model);
        const QModelIndex line = model->index(1000);
        // The first keystroke may copy the list the undo step of setRows() shares.
        QVERIFY(model->setData(line, QStringLiteral("A"), RowsModel::CodeRole));
        // constData() does not detach a shared QList, so taking the address changes nothing. The
        // pointer is only compared, never read through: the same address later means that the
        // edits did not move the list to new memory.
        const LabelRow *list = store.doc().rows.constData();

        QVERIFY(model->setData(line, QStringLiteral("AB"), RowsModel::CodeRole));
        QVERIFY(model->setData(model->index(5), 3, RowsModel::QuantityRole));
        // The quantity edit is an undo step of its own: this takes the 3 back to 1 and leaves the
        // code at "AB".
        store.history()->undo();
        QCOMPARE(store.doc().rows.constData(), list);
        QCOMPARE(model->data(line, RowsModel::CodeRole).toString(), QStringLiteral("AB"));
        QCOMPARE(model->data(model->index(5), RowsModel::QuantityRole).toInt(), 1);
        QVERIFY(store.history()->canUndo());
        // Both keystrokes in the code form one step, so the row goes from "AB" straight back to
        // "R1000" and does not stop at "A". The address below shows that undoing works in place as
        // well.
        store.history()->undo();
        QCOMPARE(model->data(line, RowsModel::CodeRole).toString(), QStringLiteral("R1000"));
        QCOMPARE(store.doc().rows.constData(), list);
    }

    void typingACodeShowsItsCheckLine()
    {
        Store store(std::nullopt);
        // Twelve digits are a valid EAN-13 entry without its check digit, so the row starts with
        // no error line.
        setRows(store, {row(QStringLiteral("400638133393"), 1, {}, Symbology::ean13)});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QVERIFY(!view.find(QStringLiteral("error")));

        view.click(view.find(QStringLiteral("code")));
        // Selecting everything first makes the typing replace the old code; without it the digits
        // would be added to the twelve already there.
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("123"));
        QCOMPARE(store.doc().rows.first().code, QStringLiteral("123"));
        // The wording is taken from the store's own check, so this test holds that the line shows
        // that message, whatever its words are. The code is in the store at once, but the line is
        // waited for because it may come later.
        const auto error = store.check(store.doc().rows.first()).error;
        QVERIFY(error);
        QTRY_VERIFY(view.find(QStringLiteral("error")));
        QCOMPARE(view.find(QStringLiteral("error"))->property("text").toString(), *error);
        QCOMPARE(view.find(QStringLiteral("error"))->property("color").value<QColor>(), QColor(0xd70015));

        // Nine more digits make 12, and the check digit is added: the line goes.
        view.type(QStringLiteral("456789012"));
        // The cursor is still behind "123", so the code becomes 123456789012. The row keeps these
        // 12 digits as typed: the added check digit is not written back into the list.
        QTRY_VERIFY(!view.find(QStringLiteral("error")));
        QCOMPARE(store.doc().rows.first().code, QStringLiteral("123456789012"));
    }

    // A field shows the start of a huge text until it is edited; editing works on the whole text.
    void hugeTextIsShownInPartUntilEdited()
    {
        Store store(std::nullopt);
        LabelRow huge = row(QStringLiteral("A"));
        huge.text = QString(200000, u'x');
        setRows(store, {huge});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QQuickItem *field = view.find(QStringLiteral("text"));
        // The list holds 200,000 characters, but the field shows only the first 1,000 of them
        // while it has no focus.
        QCOMPARE(field->property("text").toString(), QString(1000, u'x'));

        view.click(field);
        // The whole text must be in the field before End is pressed. Otherwise the cursor could
        // stop behind character 1,000 and "yz" would land in the middle of the text.
        QTRY_COMPARE(field->property("text").toString().size(), 200000);
        QTest::keyClick(view.window.get(), Qt::Key_End);
        view.type(QStringLiteral("yz"));
        QCOMPARE(store.doc().rows.first().text, QString(200000, u'x') + QStringLiteral("yz"));
        view.click(view.find(QStringLiteral("code")));
        // Leaving the field shortens only what is shown. The store must keep all 200,002
        // characters, so the short form must never be written back as if it were an edit.
        QTRY_COMPARE(field->property("text").toString(), QString(1000, u'x'));
        QCOMPARE(store.doc().rows.first().text.size(), 200002);
    }

    // A line break in a row's text shows as a mark in its one-line field; Shift+Return or
    // Ctrl+Return types one, Backspace takes one back, a plain Return types none.
    void lineBreaksInTheText_data()
    {
        using Keys = std::function<void(QuickTest::View &)>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("edited");
        // These two helpers build the keystrokes as functions, because the data rows are made
        // before there is a window. Each is called later with the view of its own test run.
        const auto at = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return [key, modifiers](QuickTest::View &view) { QTest::keyClick(view.window.get(), key, modifiers); };
        };
        // The parameters are auto so that a single key and a typing lambda can be joined alike;
        // the result is wrapped as Keys because the column needs one fixed type.
        const auto then = [](auto first, auto second) {
            return Keys([first, second](QuickTest::View &view) { first(view); second(view); });
        };
        QTest::newRow("two lines, a third by Shift+Return")
            << "Line one\nLine two" << "Line one\u21b5Line two"
            << then(at(Qt::Key_Return, Qt::ShiftModifier), [](QuickTest::View &view) { view.type(QStringLiteral("3")); })
            << "Line one\nLine two\n3";
        QTest::newRow("Ctrl+Return, as in spreadsheets") << "A" << "A" << Keys(at(Qt::Key_Return, Qt::ControlModifier))
                                                         << "A\n";
        // The test presses End first, so the cursor is behind B. Left moves it between the mark
        // and B, and Backspace then deletes the mark, which joins the lines to "AB".
        QTest::newRow("Backspace takes a break back")
            << "A\nB" << "A\u21b5B" << then(at(Qt::Key_Left), at(Qt::Key_Backspace)) << "AB";
        // The two characters show as one mark, and one Backspace must take both out of the stored
        // text. A carriage return left behind would make the result differ from "AB".
        QTest::newRow("CR LF is one break") << "A\r\nB" << "A\u21b5B" << then(at(Qt::Key_Left), at(Qt::Key_Backspace))
                                            << "AB";
        QTest::newRow("a plain Return types none") << "A" << "A" << Keys(at(Qt::Key_Return)) << "A";
    }
    void lineBreaksInTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(std::function<void(QuickTest::View &)>, keys);
        QFETCH(QString, edited);
        Store store(std::nullopt);
        LabelRow line = row(QStringLiteral("A1"));
        line.text = text;
        setRows(store, {line});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QQuickItem *field = view.find(QStringLiteral("text"));
        QCOMPARE(field->property("text").toString(), shown);

        view.click(field);
        QTest::keyClick(view.window.get(), Qt::Key_End);
        keys(view);
        QCOMPARE(store.doc().rows.first().text, edited);
        // The mark is for display only: the store holds a real newline wherever the field shows
        // the mark, and the two must still agree after the edit.
        QCOMPARE(field->property("text").toString(), QString(edited).replace(u'\n', u'\u21b5'));
        // Taken back whole by Undo.
        if (edited != text) {
            // One undo must be enough, even where the edit was a break and then a "3", and it must
            // bring back the exact old text, with CR LF where it had that. The case without an
            // edit is left out, since it has no step of its own to take back.
            QTest::keyClick(view.window.get(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(store.doc().rows.first().text, text);
        }
    }

    void typeMenuTitleAndItems()
    {
        Store store(std::nullopt);
        // The row has no type of its own, so the picker shows the sheet's type with "(sheet)"
        // behind it.
        LabelDoc doc;
        doc.symbology = Symbology::ean13;
        doc.rows = {row(QStringLiteral("400638133393"))};
        store.setDoc(doc);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());

        QQuickItem *menu = view.find(QStringLiteral("type"));
        QCOMPARE(menu->property("displayText").toString(), QStringLiteral("EAN-13 (sheet)"));
        view.click(menu);
        QTRY_VERIFY(view.withText(QStringLiteral("Same as the sheet (EAN-13)")));
        view.click(view.withText(QStringLiteral("Same as the sheet (EAN-13)")));
        // The list must be gone before the picker is clicked again, or the next click could go to
        // the closing list instead.
        QTRY_VERIFY(!view.withText(QStringLiteral("Same as the sheet (EAN-13)")));
        // Following the sheet is stored as no type at all, not as a copy of EAN-13, so the row
        // would change along with the sheet's type. A type picked by name, as QR code is below, is
        // stored in the row and loses the "(sheet)".
        QCOMPARE(store.doc().rows.first().symbology, std::nullopt);
        QCOMPARE(menu->property("displayText").toString(), QStringLiteral("EAN-13 (sheet)"));

        view.click(menu);
        QTRY_VERIFY(view.withText(QStringLiteral("QR code")));
        view.click(view.withText(QStringLiteral("QR code")));
        QTRY_COMPARE(menu->property("displayText").toString(), QStringLiteral("QR code"));
        QCOMPARE(store.doc().rows.first().symbology, std::optional(Symbology::qr));
    }

    // Reached with Tab, the type picker opens from the keyboard as a combo box does, its items
    // are chosen with the arrows and Return, and the picker keeps the focus after it; closed, the
    // arrows step to the type before or after.
    void typeMenuByKeyboard_data()
    {
        // Key and modifiers are held as plain ints and turned back into Qt's types where the key
        // is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void typeMenuByKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Store store(std::nullopt);
        LabelDoc doc;
        doc.symbology = Symbology::code128;
        doc.rows = {row(QStringLiteral("400638133393"))};
        store.setDoc(doc);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());

        QQuickItem *menu = view.find(QStringLiteral("type"));
        // The way starts from a click in the code field. The first Tab stops at one item in
        // between and the second reaches the picker, so a new focus stop in the line would break
        // the count.
        view.click(view.find(QStringLiteral("code")));
        QTest::keyClick(view.window.get(), Qt::Key_Tab);
        QTest::keyClick(view.window.get(), Qt::Key_Tab);
        QVERIFY(menu->hasActiveFocus());
        auto *items = menu->property("popup").value<QObject *>();
        QVERIFY(items && !items->property("visible").toBool());

        QTest::keyClick(view.window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // "opened" becomes true only when the popup has finished appearing, while "visible" is
        // true from the start of it. Waiting for the former makes sure that the arrow keys go to
        // the list and not to the closed picker, where they would change the type.
        QTRY_VERIFY(items->property("opened").toBool());
        // Past "Same as the sheet" and Code 128 to EAN-13.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view.window.get(), Qt::Key_Down);
        QTest::keyClick(view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(!items->property("visible").toBool());
        QCOMPARE(store.doc().rows.first().symbology, std::optional(Symbology::ean13));
        QCOMPARE(menu->property("displayText").toString(), QStringLiteral("EAN-13"));
        QTRY_VERIFY(menu->hasActiveFocus());

        // With the list closed, each arrow changes the row at once. From EAN-13, one Up gives Code
        // 128 as the row's own type. The next gives no type, which prints the same here because
        // the sheet is Code 128 too, but is stored and titled differently.
        QTest::keyClick(view.window.get(), Qt::Key_Up);
        QCOMPARE(store.doc().rows.first().symbology, std::optional(Symbology::code128));
        QTest::keyClick(view.window.get(), Qt::Key_Up);
        QCOMPARE(store.doc().rows.first().symbology, std::nullopt);
        QCOMPARE(menu->property("displayText").toString(), QStringLiteral("Code 128 (sheet)"));
        QVERIFY(!items->property("visible").toBool());
    }

    void quantityFieldAndStepper()
    {
        Store store(std::nullopt);
        setRows(store, {row(QStringLiteral("A"))});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QQuickItem *field = view.find(QStringLiteral("quantity"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("1"));
        // The field's range is the one the model owns.
        QCOMPARE(field->property("to").toInt(), Quantity::most);

        view.click(field);
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("12"));
        QCOMPARE(store.doc().rows.first().quantity, 12); // before Return
        // "12x" is not a number, so the store keeps the last good value, 12, while the field
        // leaves the text as typed for the user to correct.
        view.type(QStringLiteral("x"));
        QCOMPARE(store.doc().rows.first().quantity, 12);
        QCOMPARE(field->property("text").toString(), QStringLiteral("12x"));
        view.click(view.find(QStringLiteral("code"))); // leaving shows the number in force
        QCOMPARE(field->property("text").toString(), QStringLiteral("12"));

        // The stepper's "+" beside the field brings the text along.
        QQuickItem *stepper = field->parentItem()->childItems().last();
        view.click(stepper->childItems().last());
        QCOMPARE(store.doc().rows.first().quantity, 13);
        QCOMPARE(field->property("text").toString(), QStringLiteral("13"));
    }

    void deletingTakesFocusFirstThenRemovesInOneChange()
    {
        Store store(std::nullopt);
        setRows(store, {row(QStringLiteral("A")), row(QStringLiteral("B")), row(QStringLiteral("C")),
                        row(QStringLiteral("D"))});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        // Index 1 is row B. Its field may be destroyed along with the line, so a QPointer is used:
        // it turns null then, and the check in the lambda does not touch a dead item.
        QPointer<QQuickItem> code = view.findAll(QStringLiteral("code")).at(1);
        view.click(code);
        QVERIFY(code->hasActiveFocus());
        int changes = 0;
        // It starts as true so that the test also fails if the removal never announces itself. The
        // lambda records the focus at the moment of the change, when the field must already have
        // lost it.
        bool focusedWhenRemoved = true;
        connect(&store, &Store::docChanged, this, [&] {
            ++changes;
            focusedWhenRemoved = code && code->hasActiveFocus();
        });

        // The trash button of the line being edited.
        view.click(view.findAll(QStringLiteral("delete")).at(1));
        QTRY_COMPARE(store.doc().rows.size(), 3);
        QCOMPARE(changes, 1);
        QVERIFY(!focusedWhenRemoved);
        QCOMPARE(store.doc().rows[1].code, QStringLiteral("C"));

        // Not within the call that asks for it: on the next turn of the event loop, in one change.
        const QStringList ids = {store.doc().rows[0].id.toString(QUuid::WithoutBraces),
                                 store.doc().rows[2].id.toString(QUuid::WithoutBraces),
                                 QUuid::createUuid().toString(QUuid::WithoutBraces)};
        // The list is now A, C, D, so the ids are those of A and D and one that no row has. The
        // unknown id must simply be passed over. The size is still 3 right after the call, and
        // later both rows go in a single change, the second in all.
        QMetaObject::invokeMethod(view.find(QStringLiteral("tab")), "deleteRows", Q_ARG(QVariant, ids));
        QCOMPARE(store.doc().rows.size(), 3);
        QTRY_COMPARE(store.doc().rows.size(), 1);
        QCOMPARE(changes, 2);
        QCOMPARE(store.doc().rows[0].code, QStringLiteral("C"));
    }

    void contextMenuDuplicatesAndDeletes()
    {
        Store store(std::nullopt);
        setRows(store, {row(QStringLiteral("A")), row(QStringLiteral("B"))});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());

        view.click(view.findAll(QStringLiteral("text")).at(0), Qt::RightButton);
        QTRY_VERIFY(view.withText(QStringLiteral("Duplicate")));
        view.click(view.withText(QStringLiteral("Duplicate")));
        QTRY_COMPARE(store.doc().rows.size(), 3);
        QCOMPARE(store.doc().rows[1].code, QStringLiteral("A"));
        // The copy needs an id of its own, because rows are found by id when they are deleted or
        // duplicated.
        QVERIFY(store.doc().rows[1].id != store.doc().rows[0].id);

        // The list is now A, A, B. The new line has to exist before index 2 means B; the right
        // button then goes to B, and the two A rows are what is left.
        QTRY_COMPARE(view.findAll(QStringLiteral("text")).size(), 3);
        view.click(view.findAll(QStringLiteral("text")).at(2), Qt::RightButton);
        QTRY_VERIFY(view.withText(QStringLiteral("Delete")));
        view.click(view.withText(QStringLiteral("Delete")));
        QTRY_COMPARE(store.doc().rows.size(), 2);
        QCOMPARE(store.doc().rows[1].code, QStringLiteral("A"));
    }

    // Typing into one row of a long list keeps the line, its focus and the scroll position.
    void editingALongListKeepsLineFocusAndPlace()
    {
        Store store(std::nullopt);
        setRows(store, rows(10000));
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QQuickItem *list = view.find(QStringLiteral("rows"));
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 5000), Q_ARG(int, 1)); // ListView.Beginning
        QTRY_VERIFY(view.withText(QStringLiteral("R5000")));
        QVERIFY(view.findAll(QStringLiteral("code")).size() < 60); // only the lines shown are made
        // The scroll position is noted before the click, so neither taking the focus nor typing
        // may move the list.
        const qreal contentY = list->property("contentY").toReal();
        QQuickItem *field = view.withText(QStringLiteral("R5000"));
        view.click(field);
        view.key(Qt::Key_End);
        view.type(QStringLiteral("-X"));

        QCOMPARE(store.doc().rows[5000].code, QStringLiteral("R5000-X"));
        // The same item must now show the new text. A line made anew, as after a model reset,
        // would be a different item and would have lost the focus and the cursor.
        QCOMPARE(view.withText(QStringLiteral("R5000-X")), field);
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(list->property("contentY").toReal(), contentY);
    }

    // A row keeps the keyboard focus when its line is scrolled away and made again, until the
    // focus goes elsewhere.
    void focusFollowsTheRow()
    {
        Store store(std::nullopt);
        setRows(store, rows(300));
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QQuickItem *list = view.find(QStringLiteral("rows"));
        view.click(view.withText(QStringLiteral("R1")));
        view.key(Qt::Key_End);

        // Scrolling to the end of 300 rows takes the line of R1 far out of view. The test waits
        // until no item shows R1, so that the one found later is a line made again.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(!view.withText(QStringLiteral("R1")));
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY(view.withText(QStringLiteral("R1")));
        QVERIFY(view.withText(QStringLiteral("R1"))->hasActiveFocus());
        // There is no click before this, so the letter reaches the row only if the focus truly
        // came back to its code field.
        view.type(QStringLiteral("x"));
        QCOMPARE(store.doc().rows[1].code, QStringLiteral("R1x"));

        // The click gives the focus to the button and also adds a row. From then on the row must
        // not claim the focus again when its line comes back into view.
        view.click(view.find(QStringLiteral("addLabel")));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(!view.withText(QStringLiteral("R1x")));
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY(view.withText(QStringLiteral("R1x")));
        QVERIFY(!view.withText(QStringLiteral("R1x"))->hasActiveFocus());
        QVERIFY(view.find(QStringLiteral("addLabel"))->hasActiveFocus());
    }

    void addingALabelShowsItAtTheEnd()
    {
        Store store(std::nullopt);
        setRows(store, rows(200));
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        // A code field has the focus before the button is pressed, so the last check also shows
        // that the focus does not stay in, or jump to, such a field.
        view.click(view.withText(QStringLiteral("R0")));
        view.click(view.find(QStringLiteral("addLabel")));
        QCOMPARE(store.doc().rows.size(), 201);
        QCOMPARE(store.doc().rows.last().code, QString());
        QTRY_VERIFY(view.withText(QStringLiteral("R199"))); // scrolled to the end
        QVERIFY(!view.withText(QStringLiteral("R0")));
        QQuickItem *focused = view.window->activeFocusItem();
        QVERIFY(!focused || focused->objectName() != u"code"); // the new row's field did not take it
    }

    void emptyList()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QVERIFY(view.find(QStringLiteral("empty")));
        QVERIFY(!view.find(QStringLiteral("clear"))->isEnabled());
        view.click(view.find(QStringLiteral("more")));
        QTRY_VERIFY(view.find(QStringLiteral("sort")));
        QVERIFY(!view.find(QStringLiteral("sort"))->isEnabled());
        // The menu is closed and waited for, since an open menu could catch the click on "Add a
        // label".
        view.key(Qt::Key_Escape);
        QTRY_VERIFY(!view.find(QStringLiteral("sort")));

        // "Add a label" lies under the empty-list text's area; clicks reach it and the list.
        view.click(view.find(QStringLiteral("addLabel")));
        QCOMPARE(store.doc().rows.size(), 1);
        QTRY_VERIFY(!view.find(QStringLiteral("empty")));
        QVERIFY(!view.window->activeFocusItem() || view.window->activeFocusItem()->objectName() != u"code");

        setRows(store, {});
        QTRY_VERIFY(view.find(QStringLiteral("empty")));
        view.click(view.find(QStringLiteral("sampleList")));
        // With no rows there is nothing to lose, so the sample list comes in without the question
        // that confirmationsWithOneRow() expects for a list with rows.
        QCOMPARE(store.doc().rows.size(), 4); // at once, without a question
        QVERIFY(!view.popup(QStringLiteral("sampleConfirm")));
    }

    void confirmationsWithOneRow()
    {
        Store store(std::nullopt);
        setRows(store, {row(QStringLiteral("A"))});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());

        view.click(view.find(QStringLiteral("clear")));
        QTRY_VERIFY(view.popup(QStringLiteral("clearConfirm")));
        QCOMPARE(view.popup(QStringLiteral("clearConfirm"))->property("title").toString(), QStringLiteral("Remove all rows?"));
        // The count stands in the button's title, with the singular for one row; the same button
        // says "4 rows" further down.
        QCOMPARE(view.find(QStringLiteral("destructive"))->property("text").toString(), QStringLiteral("Remove all 1 row"));
        QCOMPARE(view.find(QStringLiteral("message"))->property("text").toString(), QStringLiteral("Edit → Undo brings them back."));
        view.click(view.find(QStringLiteral("cancel")));
        // Both questions use the same object names for their button and message, so the first must
        // be closed before find() can be relied on to give those of the second.
        QTRY_VERIFY(!view.popup(QStringLiteral("clearConfirm")));
        QCOMPARE(store.doc().rows.size(), 1);

        view.click(view.find(QStringLiteral("sampleList")));
        QTRY_VERIFY(view.popup(QStringLiteral("sampleConfirm")));
        QCOMPARE(view.popup(QStringLiteral("sampleConfirm"))->property("title").toString(),
                 QStringLiteral("Replace your list with the sample list?"));
        QCOMPARE(view.find(QStringLiteral("destructive"))->property("text").toString(),
                 QStringLiteral("Replace with the sample list"));
        QCOMPARE(view.find(QStringLiteral("message"))->property("text").toString(),
                 QStringLiteral("Your 1 row will be removed."));
        view.click(view.find(QStringLiteral("destructive")));
        QTRY_COMPARE(store.doc().rows.size(), 4);

        view.click(view.find(QStringLiteral("clear")));
        QTRY_VERIFY(view.popup(QStringLiteral("clearConfirm")));
        QCOMPARE(view.find(QStringLiteral("destructive"))->property("text").toString(), QStringLiteral("Remove all 4 rows"));
        view.click(view.find(QStringLiteral("destructive")));
        QTRY_COMPARE(store.doc().rows.size(), 0);
    }

    void importNotes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("note");
        QTest::newRow("one row: the singular") << QByteArray("ABC-1,Shelf\n") << 1 << QStringLiteral("Added 1 row.");
        // The heading is not counted as a row: nothing is added, yet the note still says what was
        // skipped, so that a user whose first line was real data can tell.
        QTest::newRow("only a heading")
            << QByteArray("Code,Text,Quantity\n") << 0
            << QStringLiteral("No codes were found in that file. The first line (Code, Text, Quantity) looked "
                              "like column headings, so it was skipped.");
        QTest::newRow("a heading of 5 cells shows 4")
            << QByteArray("Code,Text,Quantity,Type,Notes\nA1,x,2,QR,y\nA2,x,2,QR,y\n") << 2
            << QStringLiteral("Added 2 rows. The first line (Code, Text, Quantity, Type) looked like column "
                              "headings, so it was skipped.");
        // "Code, " + 50 letters + ", Qty": 61 characters, cut to 60 and the ellipsis.
        QTest::newRow("a heading of 61 characters is cut to 60")
            << (QByteArray("Code,") + QByteArray(50, 'd') + ",Qty\n") << 0
            << QStringLiteral("No codes were found in that file. The first line (Code, ") + QString(50, u'd') +
                   QStringLiteral(", Qt…) looked like column headings, so it was skipped.");
        QTest::newRow("a heading of exactly 60 characters is whole")
            << (QByteArray("Code,") + QByteArray(49, 'd') + ",Qty\n") << 0
            << QStringLiteral("No codes were found in that file. The first line (Code, ") + QString(49, u'd') +
                   QStringLiteral(", Qty) looked like column headings, so it was skipped.");
        // The point in 12.500 groups thousands, so the row asks for 12,500 labels and is cut to
        // the limit of 1,000. Read as a decimal it would be about 12 and the note would not
        // mention a limit.
        QTest::newRow("a Mac OS Roman file with a grouped quantity")
            << QByteArray("Caf\x8E,Cr\x8Fme,12.500\n") << 1
            << QStringLiteral("Added 1 row. Row 1 asked for more than 1,000 labels and was set to 1,000. The text was "
                              "read as Mac OS Roman, as older Mac programs save it.");
        // The length of 8 is given because every second byte is zero; without it QByteArray would
        // stop after the "A". With the marker the encoding is certain, so the note says nothing
        // about it.
        QTest::newRow("UTF-16 with its marker")
            << (QByteArray("\xFF\xFE") + QByteArray("A\0,\0B\0\n\0", 8)) << 1 << QStringLiteral("Added 1 row.");
    }

    void importNotes()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, added);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing writes the buffered bytes to disk, so that the import opens a complete file.
        out.close();

        Store store(std::nullopt);
        setRows(store, {row(QStringLiteral("OLD"))});
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QMetaObject::invokeMethod(view.find(QStringLiteral("tab")), "importFiles",
                                  Q_ARG(QVariant, QStringList{path}));
        // The note is read without waiting, so the import must be finished when the call returns.
        // The rows it adds go behind OLD, which stays first.
        QCOMPARE(view.find(QStringLiteral("note"))->property("text").toString(), note);
        QCOMPARE(store.doc().rows.size(), 1 + added);
        QCOMPARE(store.doc().rows.first().code, QStringLiteral("OLD"));
    }

    // A file dropped is previewed before anything is added; Return imports it.
    void droppingAFileImportsIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("A1,One\nA2,Two\n");
        out.close();
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());

        // The events only point to this object and do not own it, so it has to live until the drop
        // has been handled.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint over = view.find(QStringLiteral("rows"))->mapToScene({100, 100}).toPoint();
        // Enter, move and drop are sent in the order of a real drag, all at one point over the
        // list: a drop area takes a drop only after the drag has entered it.
        QDragEnterEvent enter(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window.get(), &enter);
        QDragMoveEvent move(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window.get(), &move);
        QDropEvent drop(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window.get(), &drop);

        QTRY_VERIFY(view.popup(QStringLiteral("importDialog")));
        QCOMPARE(store.doc().rows.size(), 0);
        view.key(Qt::Key_Return);
        QTRY_COMPARE(store.doc().rows.size(), 2);
        QCOMPARE(store.doc().rows[1].text, QStringLiteral("Two"));
        QCOMPARE(view.find(QStringLiteral("note"))->property("text").toString(), QStringLiteral("Added 2 rows."));
    }

    void unreadableFiles()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QTemporaryDir dir;
        // The folder was just made and is empty, so the path surely names no file. The failure
        // must show as a note in the tab and leave the list as it was.
        QMetaObject::invokeMethod(view.find(QStringLiteral("tab")), "importFiles",
                                  Q_ARG(QVariant, QStringList{dir.filePath(QStringLiteral("missing.csv"))}));
        QCOMPARE(view.find(QStringLiteral("note"))->property("text").toString(), QStringLiteral("That file could not be read."));
        QCOMPARE(store.doc().rows.size(), 0);
    }

    // One row when it fits the tab, two otherwise; "More" always keeps the width of its title.
    void commandRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneRow");
        QTest::newRow("wide tab: one row") << 700 << true;
        QTest::newRow("narrow tab: two rows") << 380 << false;
    }

    void commandRows()
    {
        QFETCH(int, width);
        QFETCH(bool, oneRow);
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml(), width);
        QVERIFY(view.show());
        QQuickItem *add = view.find(QStringLiteral("addLabel"));
        QQuickItem *sample = view.find(QStringLiteral("sampleList"));
        QQuickItem *more = view.find(QStringLiteral("more"));
        // Centres are compared, not top edges, because buttons of different heights in one row
        // still share a centre line. Less than 1 pixel apart counts as the same row.
        const qreal addCentre = add->mapToScene({0, add->height() / 2}).y();
        const qreal sampleCentre = sample->mapToScene({0, sample->height() / 2}).y();
        QCOMPARE(std::abs(addCentre - sampleCentre) < 1, oneRow);
        QCOMPARE(more->width(), more->implicitWidth());
        // The right edges are checked at both widths, so a layout that keeps to one row by running
        // out of the 380-pixel tab fails too.
        QVERIFY(sample->mapToScene({}).x() + sample->width() <= width);
        QVERIFY(view.find(QStringLiteral("clear"))->mapToScene({}).x() + view.find(QStringLiteral("clear"))->width() <= width);
    }
};

// This makes the program's main(). The include after it is needed because the class with Q_OBJECT
// is defined in a source file, not in a header.
QTEST_MAIN(TestRowsEditor)
#include "tst_rowseditor.moc"
