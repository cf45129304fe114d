// Editing as in a desktop program, driven through the main window with real keys and clicks:
// every command is undone to exactly the earlier document and redone to the later one, Tab
// selects what a field holds, the series takes typed numbers, Ctrl+Tab switches tabs, new rows
// come into sight, and a right click in a text field offers the field's editing commands.
#include "mainwindowtest.h"
#include "viewtest.h"

#include <QLocale>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>

using MainWindowTest::row;
using MainWindowTest::Window;

namespace {

using Command = std::function<void(Window &)>;

// `at` counts from the item's own top left corner. mapToScene turns it into window coordinates,
// which mouseClick expects, so {4, 4} on an item at (100, 50) clicks at (104, 54).
void rightClick(const Window &w, QQuickItem *item, QPointF at)
{
    QTest::mouseClick(w.window, Qt::RightButton, Qt::NoModifier, item->mapToScene(at).toPoint());
}

// Reads the menu entry from the window's object tree rather than from what is on screen, so it
// works while the Edit menu is closed. The text keeps its mnemonic mark, as in "&Undo Typing".
QString undoText(const Window &w)
{
    return w.window->findChild<QObject *>(QStringLiteral("undo"))->property("text").toString();
}

// The plus button of a number line with a stepper at its end.
QQuickItem *plus(const Window &w, const QString &line)
{
    // Goes by the order of children: the stepper has to be the last child of the line and the plus
    // button the last child of the stepper. An item added behind either of them would be clicked
    // instead.
    return w.find(line)->childItems().last()->childItems().last();
}

// The codes are deliberately out of order: with B2 in front of the two A codes, "sort" has to
// change the document however A9 and A10 are ordered. rightClickInATextField also counts on the
// first code being B2.
QList<LabelRow> someRows()
{
    return {row(QStringLiteral("B2"), 2), row(QStringLiteral("A10"), 1), row(QStringLiteral("A9"), 3)};
}

} // namespace

// addColumn refuses a type that is not declared to the meta-object system. The macro specialises a
// Qt template, so it must stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Command)

class TestEditing : public ViewTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MainWindowTest::setUp(); }

    // Each row pairs a command with the name its undo step must carry. The lambdas run later,
    // inside the test, on a fresh window. A check that fails in one returns from the lambda only,
    // not from the test. A new command must change the document in exactly one step, because the
    // test goes back with a single Ctrl+Z.
    void everyCommandIsUndoneAndRedone_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("name");
        // Two keys, one step: B2 becomes B2XY, and one undo has to give B2 again, not B2X. End
        // comes first because the click puts the cursor wherever it lands.
        QTest::newRow("edit a code") << Command([](Window &w) {
            w.click(w.findAll(QStringLiteral("code")).first());
            QTest::keyClick(w.window, Qt::Key_End);
            w.type(QStringLiteral("XY"));
        }) << "Typing";
        // With the cursor at the end, the 5 goes behind the 2 that is there, which makes 25.
        QTest::newRow("type a quantity") << Command([](Window &w) {
            w.click(w.findAll(QStringLiteral("quantity")).first());
            QTest::keyClick(w.window, Qt::Key_End);
            w.type(QStringLiteral("5"));
        }) << "Quantity";
        QTest::newRow("delete") << Command([](Window &w) {
            w.click(w.findAll(QStringLiteral("delete")).at(1));
        }) << "Delete";
        // The click is on the barcode type, not on a text field, so the row's own menu opens; its
        // entries have names beginning with "row". The field's menu in the next case names its
        // entries "menu...".
        QTest::newRow("duplicate from the row's menu") << Command([](Window &w) {
            rightClick(w, w.findAll(QStringLiteral("type")).first(), {4, 4});
            QTRY_VERIFY(w.find(QStringLiteral("rowDuplicate")));
            w.click(w.find(QStringLiteral("rowDuplicate")));
        }) << "Duplicate";
        QTest::newRow("delete from a field's menu") << Command([](Window &w) {
            rightClick(w, w.findAll(QStringLiteral("text")).last(), {10, 5});
            QTRY_VERIFY(w.find(QStringLiteral("menuDelete")));
            w.click(w.find(QStringLiteral("menuDelete")));
        }) << "Delete";
        // Takes two clicks: the first brings up a question, and the button named "destructive" is
        // its answer.
        QTest::newRow("clear") << Command([](Window &w) {
            w.click(w.find(QStringLiteral("clear")));
            QTRY_VERIFY(w.find(QStringLiteral("destructive")));
            w.click(w.find(QStringLiteral("destructive")));
        }) << "Clear";
        QTest::newRow("sort") << Command([](Window &w) {
            w.click(w.find(QStringLiteral("more")));
            QTRY_VERIFY(w.find(QStringLiteral("sort")));
            w.click(w.find(QStringLiteral("sort")));
        }) << "Sort by code";
        // The heading line is not counted, so three lines make an import of 2 rows. The file is
        // closed first so that its buffered bytes reach the disk. The folder goes when the lambda
        // ends, so importFiles must have read the file before it returns.
        QTest::newRow("import") << Command([](Window &w) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("list.csv"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Code,Text\nN1,one\nN2,two\n");
            file.close();
            MainWindow::importFiles(*w.window, {path});
        }) << "Import of 2 rows";
        QTest::newRow("paste") << Command([](Window &w) {
            QGuiApplication::clipboard()->setText(QStringLiteral("P1\tone\t2\nP2\ttwo\t3\nP3\tthree\t4\n"));
            w.click(w.find(QStringLiteral("help"))); // no text field has the focus
            QTest::keyClick(w.window, Qt::Key_V, Qt::ControlModifier);
        }) << "Paste of 3 rows";
        // Return is pressed only once the prefix has the focus; sent earlier, it could reach the
        // main window instead of the series' dialog. Whatever the dialog proposes is taken
        // unchanged.
        QTest::newRow("series") << Command([](Window &w) {
            w.click(w.find(QStringLiteral("more")));
            QTRY_VERIFY(w.find(QStringLiteral("series")));
            w.click(w.find(QStringLiteral("series")));
            QTRY_VERIFY(w.find(QStringLiteral("prefix")) && w.find(QStringLiteral("prefix"))->hasActiveFocus());
            QTest::keyClick(w.window, Qt::Key_Return);
        }) << "Numbered series";
        // Sheet settings are part of the same document as the rows, so they share its undo
        // history. The Sheet tab stays in front afterwards, so the undo and redo keys are tried
        // from there too.
        QTest::newRow("sheet change") << Command([](Window &w) {
            w.click(w.withText(QStringLiteral("Sheet")));
            QTRY_VERIFY(w.find(QStringLiteral("borders")));
            w.click(w.find(QStringLiteral("borders")));
        }) << "Borders";
        QTest::newRow("start change") << Command([](Window &w) {
            w.click(w.withText(QStringLiteral("Sheet")));
            QTRY_VERIFY(w.find(QStringLiteral("start")));
            w.click(plus(w, QStringLiteral("start")));
        }) << "Start position";
    }

    // Compares whole documents, so a command that also altered something beside its purpose, or an
    // undo that restored only part, is caught. The undo and redo keys are checked without waiting:
    // the store must have changed by the time keyClick returns.
    void everyCommandIsUndoneAndRedone()
    {
        QFETCH(Command, command);
        QFETCH(QString, name);
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        // A copy, not a reference, since the store's document changes during the test.
        const LabelDoc before = w.store.doc();

        command(w);
        // Menus and dialogs may act a little after the click, hence the wait. A command whose own
        // check failed has usually changed nothing and also ends here.
        QTRY_VERIFY(w.store.doc() != before);
        const LabelDoc after = w.store.doc();
        QCOMPARE(undoText(w), QStringLiteral("&Undo ") + name);

        QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.store.doc(), before);
        QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.store.doc(), after);
        // Undone a second time so that Ctrl+Y, the other redo shortcut, has a step to bring back.
        QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.store.doc(), before);
        QTest::keyClick(w.window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.store.doc(), after);
    }

    // Tab into a field selects all of it, so typing replaces it; a click only places the cursor.
    void tabSelectsAndTypingReplaces()
    {
        Window w;
        w.setRows({row(QStringLiteral("CODE"), 1)});
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        QQuickItem *code = w.find(QStringLiteral("code"));
        w.click(code);
        QVERIFY(code->hasActiveFocus());
        QCOMPARE(code->property("selectedText").toString(), QString());

        QQuickItem *quantity = w.find(QStringLiteral("quantity"));
        // Other controls may take the focus between the two fields, so Tab is pressed until the
        // quantity has it, six times at most. The check after the loop fails if it was never
        // reached.
        for (int i = 0; i < 6 && !quantity->hasActiveFocus(); ++i)
            QTest::keyClick(w.window, Qt::Key_Tab);
        QVERIFY(quantity->hasActiveFocus());
        QCOMPARE(quantity->property("selectedText").toString(), QStringLiteral("1"));
        // Shows that the selected 1 is replaced: typed beside it, the same keys would give 121 or
        // 112.
        w.type(QStringLiteral("12"));
        QCOMPARE(w.store.doc().rows.first().quantity, 12);

        // Qt reports Shift+Tab as Key_Backtab with Shift held, so that is the key to send.
        for (int i = 0; i < 6 && !code->hasActiveFocus(); ++i)
            QTest::keyClick(w.window, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(code->hasActiveFocus());
        QCOMPARE(code->property("selectedText").toString(), QStringLiteral("CODE"));
        w.type(QStringLiteral("NEW"));
        QCOMPARE(w.store.doc().rows.first().code, QStringLiteral("NEW"));

        // Undo in the field takes back the whole visit at once, then the quantity.
        QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
        // Three letters were typed, yet one Ctrl+Z restores CODE, in the store and in the field's
        // own text.
        QCOMPARE(w.store.doc().rows.first().code, QStringLiteral("CODE"));
        QCOMPARE(code->property("text").toString(), QStringLiteral("CODE"));
        // The two digits of 12 are one step as well, so this goes straight back to 1 without
        // stopping at a value in between.
        QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.store.doc().rows.first().quantity, 1);
    }

    // The series' numbers are typed like the other number fields, move with Up and Down, and
    // Return adds the series; Escape adds nothing.
    void seriesNumbersAreTyped()
    {
        Window w;
        QVERIFY(w.show());
        // Used for both visits to the dialog. Waiting for the prefix to have the focus makes sure
        // that what is typed next lands in it.
        auto open = [&] {
            w.click(w.find(QStringLiteral("more")));
            QTRY_VERIFY(w.find(QStringLiteral("series")));
            w.click(w.find(QStringLiteral("series")));
            QTRY_VERIFY(w.find(QStringLiteral("prefix")) && w.find(QStringLiteral("prefix"))->hasActiveFocus());
        };
        open();
        QCOMPARE(w.find(QStringLiteral("prefix"))->property("selectedText").toString(), QStringLiteral("SKU-"));
        w.type(QStringLiteral("B-"));

        // "count" and "start" name whole lines, each with an inner item called "field", so the
        // search has to begin at the line and not at the window.
        QQuickItem *count = QuickItems::find(w.find(QStringLiteral("count")), QStringLiteral("field"));
        // Past "First number" and its stepper's buttons.
        for (int i = 0; i < 6 && !count->hasActiveFocus(); ++i)
            QTest::keyClick(w.window, Qt::Key_Tab);
        QVERIFY(count->hasActiveFocus());
        QCOMPARE(count->property("selectedText").toString(), QStringLiteral("10"));
        // Beyond the range reads as its end while the text stays as typed, as a quantity does.
        w.type(QStringLiteral("20000"));
        // The count as the language writes numbers.
        QCOMPARE(w.find(QStringLiteral("add"))->property("text").toString(), QStringLiteral("Add ") + QLocale().toString(10000));
        QCOMPARE(count->property("text").toString(), QStringLiteral("20000"));
        // The text is still 20000 although it counts as 10000, so it is selected first to be
        // replaced.
        QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
        // The letter does not spoil the number: "2x" counts as 2.
        w.type(QStringLiteral("2x"));
        QCOMPARE(w.find(QStringLiteral("add"))->property("text").toString(), QStringLiteral("Add 2"));
        // Up steps from the value read, 2, and writes the field anew as 3, which drops the stray
        // letter.
        QTest::keyClick(w.window, Qt::Key_Up);
        QCOMPARE(w.find(QStringLiteral("add"))->property("text").toString(), QStringLiteral("Add 3"));
        QCOMPARE(count->property("text").toString(), QStringLiteral("3"));
        // From 3 the three presses give 2, 1 and 1 again. The Up after them makes 2, the number of
        // rows expected at the end.
        QTest::keyClick(w.window, Qt::Key_Down);
        QTest::keyClick(w.window, Qt::Key_Down);
        QTest::keyClick(w.window, Qt::Key_Down); // held at 1
        QCOMPARE(w.find(QStringLiteral("add"))->property("text").toString(), QStringLiteral("Add 1"));
        QTest::keyClick(w.window, Qt::Key_Up);

        QQuickItem *start = QuickItems::find(w.find(QStringLiteral("start")), QStringLiteral("field"));
        w.click(start);
        QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
        // First number 5000 and a count of 2 give B-5000 and B-5001. The window was given no rows,
        // so these two are the whole list.
        w.type(QStringLiteral("5000"));
        QTest::keyClick(w.window, Qt::Key_Return);
        QTRY_VERIFY(!w.find(QStringLiteral("prefix")));
        QCOMPARE(w.store.doc().rows.size(), 2);
        QCOMPARE(w.store.doc().rows.first().code, QStringLiteral("B-5000"));
        QCOMPARE(w.store.doc().rows.last().code, QStringLiteral("B-5001"));

        open();
        QTest::keyClick(w.window, Qt::Key_Escape);
        QTRY_VERIFY(!w.find(QStringLiteral("prefix")));
        QCOMPARE(w.store.doc().rows.size(), 2);
    }

    // The two lists run side by side: shown[i] is what must be in sight after keys[i], so they
    // need the same length. Going round means that the third Ctrl+Tab returns to the Labels tab,
    // and that Ctrl+Shift+Tab from there leads to the last tab.
    void ctrlTabSwitchesTabs_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QStringList>("shown");
        const auto ctrl = Qt::ControlModifier;
        const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab, round") << QList<QKeyCombination>{ctrl | Qt::Key_Tab, ctrl | Qt::Key_Tab, ctrl | Qt::Key_Tab}
                                         << QStringList{"sheetTab", "settings", "labelsTab"};
        QTest::newRow("Ctrl+Shift+Tab") << QList<QKeyCombination>{ctrlShift | Qt::Key_Backtab}
                                        << QStringList{"settings"};
        QTest::newRow("Ctrl+Page Down and Up") << QList<QKeyCombination>{ctrl | Qt::Key_PageDown, ctrl | Qt::Key_PageUp}
                                               << QStringList{"sheetTab", "labelsTab"};
    }
    void ctrlTabSwitchesTabs()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QStringList, shown);
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        // From inside a field too.
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        w.click(w.find(QStringLiteral("code")));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QTest::keyClick(w.window, keys[i].key(), keys[i].keyboardModifiers());
            // The Settings tab is recognised by an item on it, "requestFeature"; the other names
            // in the data are looked up as they are. The failure message keeps the name from the
            // data.
            const QString name = shown[i] == u"settings" ? QStringLiteral("requestFeature") : shown[i];
            QTRY_VERIFY2(w.find(name), qPrintable(shown[i]));
        }
    }

    // After an import, a paste or a series, the first new row is in sight at the top of the list.
    void newRowsComeIntoSight()
    {
        // With 300 rows the end of the list is far out of sight, so the pasted rows can only be
        // seen if the list scrolls to them.
        Window w;
        QList<LabelRow> many;
        for (int i = 0; i < 300; ++i)
            many.append(row(QStringLiteral("OLD%1").arg(i)));
        w.setRows(many);
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        QGuiApplication::clipboard()->setText(QStringLiteral("FIRSTNEW\nSECONDNEW\n"));
        w.click(w.find(QStringLiteral("help")));
        QTest::keyClick(w.window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.store.doc().rows.size(), 302);
        QQuickItem *list = w.find(QStringLiteral("rows"));
        QTRY_VERIFY(w.withText(QStringLiteral("FIRSTNEW")));
        QQuickItem *first = w.withText(QStringLiteral("FIRSTNEW"));
        // The item's top left corner as the list sees it: 0 is the list's upper edge. The check
        // below wants the whole height inside, not just a part.
        const QPointF top = first->mapToItem(list, QPointF());
        QVERIFY2(top.y() >= 0 && top.y() + first->height() <= list->height(), qPrintable(QString::number(top.y())));
        QVERIFY(list->property("contentY").toReal() > 0);
        QCOMPARE(w.find(QStringLiteral("note"))->property("text").toString(), QStringLiteral("Added 2 rows."));
    }

    // Ctrl+V in a field of the list: copied rows (several lines, or cells with tabs) are added
    // as rows, undoable as one step, and the field keeps its value; one value goes into the field.
    void pasteIntoAListField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<QString>("codeAfter");
        // The row already there counts in rowsAfter: two lines make 3, and the line break at the
        // end adds no empty row. A single line with a tab is a copied row too and makes 2. Only
        // plain "ONE" is text for the field, giving OLDONE.
        QTest::newRow("lines into the code") << "code" << "NEW1\nNEW2\n" << 3 << "OLD";
        QTest::newRow("cells into the text") << "text" << "NEW1\tBox" << 2 << "OLD";
        QTest::newRow("lines into the quantity") << "quantity" << "NEW1\r\nNEW2" << 3 << "OLD";
        QTest::newRow("one value") << "code" << "ONE" << 1 << "OLDONE";
    }
    void pasteIntoAListField()
    {
        QFETCH(QString, field);
        QFETCH(QString, clipboard);
        QFETCH(int, rowsAfter);
        QFETCH(QString, codeAfter);
        Window w;
        w.setRows({row(QStringLiteral("OLD"))});
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(field));
        QGuiApplication::clipboard()->setText(clipboard);
        w.click(w.find(field));
        QTest::keyClick(w.window, Qt::Key_End);
        QTest::keyClick(w.window, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(w.store.doc().rows.size(), rowsAfter);
        QCOMPARE(w.store.doc().rows.constFirst().code, codeAfter);
        // Pasted rows come after the existing one, so NEW1 is at index 1, and one undo removes
        // them all together.
        if (rowsAfter > 1) {
            QCOMPARE(w.store.doc().rows.at(1).code, QStringLiteral("NEW1"));
            QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.store.doc().rows.size(), 1);
        }
    }

    // The note of what was added goes once the list changes again: Undo takes the rows away, or
    // an edit makes the list another.
    void addedNoteGoesWithTheChange_data()
    {
        QTest::addColumn<bool>("undo");
        QTest::newRow("undone") << true;
        QTest::newRow("edited") << false;
    }
    // The note is checked before the change, so that its absence at the end shows that it went and
    // not that it never came.
    void addedNoteGoesWithTheChange()
    {
        QFETCH(bool, undo);
        Window w;
        w.setRows({row(QStringLiteral("OLD"))});
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        QGuiApplication::clipboard()->setText(QStringLiteral("FIRSTNEW\nSECONDNEW\n"));
        w.click(w.find(QStringLiteral("help")));
        QTest::keyClick(w.window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.find(QStringLiteral("note"))->property("text").toString(), QStringLiteral("Added 2 rows."));
        if (undo) {
            QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.store.doc().rows.size(), 1);
        } else {
            w.click(w.find(QStringLiteral("code")));
            w.type(QStringLiteral("X"));
        }
        QTRY_VERIFY(!w.find(QStringLiteral("note")));
    }

    // A right click in a text field offers Cut, Copy, Paste and Select All for that field, then
    // the row's commands; elsewhere on the row only the row's.
    void rightClickInATextField()
    {
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        QQuickItem *code = w.findAll(QStringLiteral("code")).first();
        rightClick(w, code, {8, code->height() / 2});
        QTRY_VERIFY(w.find(QStringLiteral("menuSelectAll")));
        for (const QString name : {"menuCut", "menuCopy", "menuPaste", "menuDuplicate", "menuDelete"})
            QVERIFY2(w.find(name), qPrintable(name));
        QVERIFY(!w.find(QStringLiteral("menuCopy"))->isEnabled()); // nothing selected yet
        // Closing the menu must hand the focus back to the field, or the next keys would be lost
        // to it. This is checked after Escape and again after Select All.
        QTest::keyClick(w.window, Qt::Key_Escape);
        QTRY_VERIFY(!w.find(QStringLiteral("menuSelectAll")));
        QTRY_VERIFY(code->hasActiveFocus());
        rightClick(w, code, {8, code->height() / 2});
        QTRY_VERIFY(w.find(QStringLiteral("menuSelectAll")));
        w.click(w.find(QStringLiteral("menuSelectAll")));
        QTRY_VERIFY(!w.find(QStringLiteral("menuSelectAll")));
        QTRY_VERIFY(code->hasActiveFocus());
        QCOMPARE(code->property("selectedText").toString(), QStringLiteral("B2"));

        // The selection the field had is what Copy copies.
        rightClick(w, code, {8, code->height() / 2});
        QTRY_VERIFY(w.find(QStringLiteral("menuCopy")));
        // A right click must leave the field's selection alone; if it cleared B2, Copy would be
        // disabled as it was the first time.
        QVERIFY(w.find(QStringLiteral("menuCopy"))->isEnabled());
        w.click(w.find(QStringLiteral("menuCopy")));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("B2"));

        rightClick(w, w.findAll(QStringLiteral("type")).first(), {4, 4});
        QTRY_VERIFY(w.find(QStringLiteral("rowDuplicate")));
        QVERIFY(!w.find(QStringLiteral("menuCopy")));
    }

    // The handle beside the column widens it, the code and text fields take the room, the next
    // window keeps the width, and the column is never narrower than 540.
    void theColumnWidensAndIsRemembered()
    {
        // Presses 11 pixels to the right of the column's edge, where the handle is, and moves
        // there in four steps, as a hand does: by 200 it passes 50, 100, 150 and 200. The product
        // is taken before the division, so whole numbers lose nothing on the way.
        auto drag = [](const Window &w, QQuickItem *column, int by) {
            const QPoint from = column->mapToScene(QPointF(column->width() + 8 + 3, 300)).toPoint();
            QTest::mousePress(w.window, Qt::LeftButton, Qt::NoModifier, from);
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(w.window, from + QPoint(by * step / 4, 0));
            QTest::mouseRelease(w.window, Qt::LeftButton, Qt::NoModifier, from + QPoint(by, 0));
        };
        {
            // This window is gone at the end of the block, before the next is made, so the width
            // the second one shows must have been kept outside it.
            Window w;
            w.setRows(someRows());
            QVERIFY(w.show(QSize(1400, 800)));
            QQuickItem *column = w.window->findChild<QQuickItem *>(QStringLiteral("tabColumn"));
            QTRY_VERIFY(w.find(QStringLiteral("code")));
            QCOMPARE(column->width(), 540.0);
            const qreal code = w.find(QStringLiteral("code"))->width();
            drag(w, column, 200);
            QTRY_COMPARE(column->width(), 740.0);
            // The 200 pixels gained are shared with the text field, so the code field is only
            // asked to grow by more than 50.
            QTRY_VERIFY(w.find(QStringLiteral("code"))->width() > code + 50);
        }
        Window w;
        QVERIFY(w.show(QSize(1400, 800)));
        QQuickItem *column = w.window->findChild<QQuickItem *>(QStringLiteral("tabColumn"));
        QTRY_COMPARE(column->width(), 740.0);
        // 740 less 500 would be 240, so the column has to stop at its least width.
        drag(w, column, -500);
        QTRY_COMPARE(column->width(), 540.0);
    }

    // The menus show their shortcuts, and the Edit menu names the step Undo would take back.
    void menusShowShortcuts()
    {
        Window w;
        QVERIFY(w.show());
        // Nothing has been done yet, so the entry stands without the name of a step.
        QCOMPARE(undoText(w), QStringLiteral("&Undo"));
        w.click(w.withText(QStringLiteral("&Edit")));
        QTRY_VERIFY(w.find(QStringLiteral("pasteRows")));
        QCOMPARE(QuickItems::find(w.find(QStringLiteral("undo")), QStringLiteral("shortcut"))->property("text").toString(),
                 QStringLiteral("Ctrl+Z"));
        QCOMPARE(QuickItems::find(w.find(QStringLiteral("redo")), QStringLiteral("shortcut"))->property("text").toString(),
                 QStringLiteral("Ctrl+Shift+Z"));
        QTest::keyClick(w.window, Qt::Key_Escape);

        // A step named after the menu was made still fits beside its shortcut.
        w.store.importRows(Rows::read(QStringLiteral("A1\nB2\nC3\n")));
        // Undoing the import straight through the store gives Redo a long name while the menu is
        // closed.
        w.store.history()->undo();
        w.click(w.withText(QStringLiteral("&Edit")));
        QTRY_VERIFY(w.find(QStringLiteral("pasteRows")));
        QQuickItem *redo = w.find(QStringLiteral("redo"));
        QCOMPARE(redo->property("text").toString(), QStringLiteral("&Redo Import of 3 rows"));
        // implicitWidth is the room the entry's content asks for; a smaller width would squeeze
        // the name and its shortcut.
        QTRY_VERIFY2(redo->width() >= redo->implicitWidth(),
                     qPrintable(QStringLiteral("%1 < %2").arg(redo->width()).arg(redo->implicitWidth())));
        QTest::keyClick(w.window, Qt::Key_Escape);
        w.click(w.withText(QStringLiteral("&File")));
        QTRY_VERIFY(w.withText(QStringLiteral("Ctrl+P")));
        QVERIFY(w.withText(QStringLiteral("Ctrl+Q")));
    }
};

// Makes main() with the application object that windows and the clipboard need. It runs the
// private slots as tests, calling the slot of the same name with _data first to fill in the rows.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
