// How the window looks, seen in its own pixels and driven with real keys and clicks: dialogs
// framed with a shadow over a dimmed window, row fields that line up whatever the type button
// says, a cut-off code shown whole, keyboard focus that shows on every button (and only while a
// button has it), the "Open" link reached with Tab, and Qt's own file dialog with its columns whole.
#include "dialogdriver.h"
#include "mainwindowtest.h"
#include "remembered.h"
#include "urlcatcher.h"
#include "viewtest.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>

using namespace MainWindowTest;

namespace {

int brightness(QRgb pixel) { return qGray(pixel); }

// The item's rectangle in the window, grown by `margin` on every side.
QRect placeOf(QQuickItem *item, int margin = 0)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return rect.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

QImage shot(const Window &w)
{
    QTest::qWait(50);
    return w.window->grabWindow();
}

// One way a person opens a dialog.
using Open = std::function<void(Window &)>;

QList<LabelRow> someRows()
{
    return {row(QStringLiteral("SKU-1001-BLUE-WATER-BOTTLE-750ML")), row(QStringLiteral("ABC-1")),
            row(QStringLiteral("https://example.org/help"))};
}

// The buttons (and the one link) a person reaches with Tab, in the order reached, from the
// first control of the window; each with what it looks like while it has the focus.
struct Reached {
    QQuickItem *item;
    QRect place;
    QImage focused;
};

bool isButton(QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
           item->objectName() == u"openSaved";
}

QList<Reached> tabThrough(Window &w)
{
    QList<Reached> reached;
    QQuickItem *first = nullptr;
    for (int i = 0; i < 120; ++i) {
        w.key(Qt::Key_Tab);
        QQuickItem *item = w.window->activeFocusItem();
        if (!item || item == first)
            break;
        if (!first)
            first = item;
        if (isButton(item)) {
            const QRect place = placeOf(item, 4);
            reached.append({item, place, shot(w).copy(place)});
        }
    }
    return reached;
}

// The open menu's item with this text.
QQuickItem *menuItem(const Window &w, const QString &text)
{
    QList<QQuickItem *> items{w.window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (!QuickItems::shown(item))
            continue;
        if (item->inherits("QQuickMenuItem") && item->property("text").toString() == text)
            return item;
        items.append(item->childItems());
    }
    return nullptr;
}

} // namespace

class TestLooks : public ViewTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MainWindowTest::setUp(); }

    // Each dialog of the window stands out from it: the window behind is dimmed, the panel has
    // a frame of its own colour, and a shadow falls under it.
    void dialogsAreFramedOverADimmedWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<Open>("open");
        QTest::newRow("Numbered series, from the More menu") << "seriesDialog" << Open([](Window &w) {
            w.click(w.find(QStringLiteral("more")));
            QTRY_VERIFY(w.find(QStringLiteral("series")));
            w.click(w.find(QStringLiteral("series")));
        });
        QTest::newRow("Remove all rows?, from Clear") << "clearConfirm" << Open([](Window &w) {
            w.click(w.find(QStringLiteral("clear")));
        });
        QTest::newRow("the sample list's question") << "sampleConfirm" << Open([](Window &w) {
            w.click(w.find(QStringLiteral("sampleList")));
        });
        QTest::newRow("About, from the Help menu") << "aboutDialog" << Open([](Window &w) {
            w.click(w.withText(QStringLiteral("&Help")));
            QTRY_VERIFY(w.find(QStringLiteral("about")));
            w.click(w.find(QStringLiteral("about")));
        });
        QTest::newRow("the guide, by F1") << "guideDialog" << Open([](Window &w) { w.key(Qt::Key_F1); });
    }
    void dialogsAreFramedOverADimmedWindow()
    {
        QFETCH(QString, dialog);
        QFETCH(Open, open);
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("code")));
        const QImage before = shot(w);

        open(w);
        QObject *popup = nullptr;
        QTRY_VERIFY((popup = w.popup(dialog)));
        QTRY_COMPARE(popup->property("opacity").toReal(), 1.0);
        auto *panel = popup->property("background").value<QQuickItem *>();
        QVERIFY(panel);
        QVERIFY(QQuickTest::qWaitForPolish(w.window));
        const QImage after = shot(w);
        const QRect place = placeOf(panel);

        // The window behind, away from the dialog and its shadow: the empty end of the list.
        const QPoint behind(30, w.window->height() * 6 / 10);
        QVERIFY(!place.adjusted(-20, -20, 20, 20).contains(behind));
        QVERIFY2(brightness(after.pixel(behind)) < brightness(before.pixel(behind)) * 0.8,
                 qPrintable(QStringLiteral("%1 then %2").arg(brightness(before.pixel(behind))).arg(brightness(after.pixel(behind)))));

        // A frame, darker than the panel inside it, round its edge.
        const int middle = place.center().x();
        const int inside = brightness(after.pixel(middle, place.bottom() - 4));
        int frame = inside;
        for (int y = place.bottom() - 3; y <= place.bottom() + 1; ++y)
            frame = std::min(frame, brightness(after.pixel(middle, y)));
        QVERIFY2(frame < inside - 40, qPrintable(QStringLiteral("%1 inside %2").arg(frame).arg(inside)));

        // The shadow: darker just under the panel than farther away.
        const int near = brightness(after.pixel(middle, place.bottom() + 3));
        const int far = brightness(after.pixel(middle, place.bottom() + 18));
        QVERIFY2(near < far - 6, qPrintable(QStringLiteral("%1 against %2").arg(near).arg(far)));

        // A click on the dimmed window does nothing there; Escape closes the dialog.
        w.click(w.find(QStringLiteral("addLabel")));
        QCOMPARE(w.store.doc().rows.size(), 3);
        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!w.popup(dialog));
    }

    // Whatever each row's type button says, the code fields and the text fields form columns;
    // the widest title still fits its button; choosing another type keeps the columns.
    void rowFieldsLineUp_data()
    {
        QTest::addColumn<int>("sheetType");
        QTest::newRow("Code 128 sheet") << int(Symbology::code128);
        QTest::newRow("ITF-14 sheet, the longest name") << int(Symbology::itf14);
        QTest::newRow("QR sheet") << int(Symbology::qr);
    }
    void rowFieldsLineUp()
    {
        QFETCH(int, sheetType);
        Window w;
        LabelDoc doc = w.store.doc();
        doc.symbology = Symbology(sheetType);
        doc.rows = {row(QStringLiteral("A1")), row(QStringLiteral("4006381333931")), row(QStringLiteral("B2")),
                    row(QStringLiteral("C3"))};
        doc.rows[1].symbology = Symbology::ean13;
        doc.rows[2].symbology = Symbology::qr;
        doc.rows[3].symbology = Symbology::itf14;
        w.store.setDoc(doc);
        QVERIFY(w.show());
        QTRY_COMPARE(w.findAll(QStringLiteral("code")).size(), 4);

        const auto lineUp = [&w] {
            const QList<QQuickItem *> codes = w.findAll(QStringLiteral("code"));
            const QList<QQuickItem *> texts = w.findAll(QStringLiteral("text"));
            const QList<QQuickItem *> types = w.findAll(QStringLiteral("type"));
            QCOMPARE(texts.size(), codes.size());
            QCOMPARE(types.size(), codes.size());
            for (int i = 1; i < codes.size(); ++i) {
                QCOMPARE(placeOf(codes[i]).left(), placeOf(codes[0]).left());
                QCOMPARE(placeOf(codes[i]).width(), placeOf(codes[0]).width());
                QCOMPARE(placeOf(texts[i]).left(), placeOf(texts[0]).left());
                QCOMPARE(placeOf(texts[i]).width(), placeOf(texts[0]).width());
            }
            // Each title and the arrow after it fit the button.
            for (QQuickItem *type : types) {
                QQuickItem *title = QuickItems::find(type, QStringLiteral("title"));
                auto *content = type->property("contentItem").value<QQuickItem *>();
                QVERIFY(title && content);
                QVERIFY2(title->property("implicitWidth").toReal() + 12 <= content->width(),
                         qPrintable(title->property("text").toString()));
                QVERIFY(placeOf(type).contains(placeOf(content)));
            }
        };
        QVERIFY(QQuickTest::qWaitForPolish(w.window));
        lineUp();

        w.click(w.findAll(QStringLiteral("type")).first());
        QQuickItem *itf = nullptr;
        QTRY_VERIFY((itf = menuItem(w, QStringLiteral("ITF-14 (cartons)"))));
        w.click(itf);
        QTRY_COMPARE(w.store.doc().rows.first().symbology, std::optional(Symbology::itf14));
        QVERIFY(QQuickTest::qWaitForPolish(w.window));
        lineUp();
    }

    // A code cut off by its field shows whole beside it while the pointer rests on the field or
    // the field has the keyboard focus; a code that fits shows nothing more. What it shows takes
    // no click: the field under it still gets it.
    void cutOffCodeShowsWhole_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("pointer resting on it") << false;
        QTest::newRow("reached with Tab") << true;
    }
    void cutOffCodeShowsWhole()
    {
        QFETCH(bool, byKeyboard);
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        QTRY_COMPARE(w.findAll(QStringLiteral("code")).size(), 3);
        const QList<QQuickItem *> codes = w.findAll(QStringLiteral("code"));
        QVERIFY(QQuickTest::qWaitForPolish(w.window));

        // Reached from the row's text field with Shift+Tab, or rested on with the pointer.
        const auto visit = [&w, &codes, byKeyboard](int at) {
            if (byKeyboard) {
                w.click(w.findAll(QStringLiteral("text"))[at]);
                QTest::keyClick(w.window, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(w.window->activeFocusItem(), codes[at]);
            } else {
                w.window->contentItem()->forceActiveFocus();
                QTest::mouseMove(w.window, placeOf(codes[at]).center());
                QTest::qWait(800);
            }
        };

        // The first code is longer than its field: it shows whole, beside the field.
        visit(0);
        QQuickItem *whole = nullptr;
        QTRY_VERIFY((whole = w.find(QStringLiteral("wholeText"))));
        QVERIFY(QuickItems::withText(whole, QStringLiteral("SKU-1001-BLUE-WATER-BOTTLE-750ML")));
        QVERIFY(!placeOf(whole).intersects(placeOf(codes[0])));

        // The second fits: nothing more.
        visit(1);
        QTRY_VERIFY(!w.find(QStringLiteral("wholeText")));

        // The third is cut off again; what it shows lies over the row above, whose field still
        // takes a click there.
        visit(2);
        QTRY_VERIFY((whole = w.find(QStringLiteral("wholeText"))));
        QVERIFY(QuickItems::withText(whole, QStringLiteral("https://example.org/help")));
        const QRect over = placeOf(whole).intersected(placeOf(codes[1]));
        QVERIFY2(!over.isEmpty(), "shown over the row above");
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, over.center());
        QTRY_VERIFY(codes[1]->hasActiveFocus());
    }
    // Every button reached with Tab looks different while it has the focus, and only then:
    // Print, filled as the window's main command, shows no focus until it has it.
    void focusShowsOnEveryButton_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("Labels") << "Labels";
        QTest::newRow("Sheet") << "Sheet";
        QTest::newRow("Support") << "Support";
    }
    void focusShowsOnEveryButton()
    {
        QFETCH(QString, tab);
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        w.click(w.withText(tab));
        QTRY_VERIFY(w.preview()->canMakePDF());
        // No button has the focus yet: how each looks without it.
        w.window->contentItem()->forceActiveFocus();
        QVERIFY(QQuickTest::qWaitForPolish(w.window));
        const QImage unfocused = shot(w);

        const QList<Reached> reached = tabThrough(w);
        // The tabs, the tab's own buttons, Print and Save as PDF at least.
        QVERIFY(reached.size() >= 6);
        bool print = false;
        for (const Reached &button : reached) {
            const QString name = button.item->objectName() + u' ' + button.item->property("text").toString() + u' ' +
                                 button.item->metaObject()->className();
            QVERIFY2(button.focused != unfocused.copy(button.place), qPrintable(name));
            print = print || button.item->objectName() == u"print";
        }
        QVERIFY(print);
    }

    // After a save, Tab goes from "Save as PDF" to its "Open" link, and Return opens the file.
    void openLinkIsReachedWithTab()
    {
        QTemporaryDir dir;
        Remembered::setFolder(Remembered::Folder::savedTo, dir.path());
        UrlCatcher catcher(QStringLiteral("file"));
        Window w;
        w.setRows(someRows());
        QVERIFY(w.show());
        QTRY_VERIFY(w.preview()->canMakePDF());
        w.click(w.find(QStringLiteral("saveAsPDF")));
        QFileDialog *dialog = DialogDriver::waitForDialog();
        QVERIFY(dialog);
        DialogDriver::typeAndAccept(dialog, QStringLiteral("Tabbed.pdf"));
        QTRY_VERIFY(w.find(QStringLiteral("openSaved")));
        QTRY_VERIFY(w.window->isActive());

        QQuickItem *save = w.find(QStringLiteral("saveAsPDF"));
        save->forceActiveFocus(Qt::TabFocusReason);
        w.key(Qt::Key_Tab);
        QCOMPARE(w.window->activeFocusItem(), w.find(QStringLiteral("openSaved")));
        QVERIFY(w.find(QStringLiteral("focusRing")));
        w.key(Qt::Key_Return);
        QTRY_COMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("Tabbed.pdf")))});
    }

    // Qt's own file dialog gives its size, type and date columns the room their contents need.
    void fileDialogShowsItsColumnsWhole()
    {
        QTemporaryDir dir;
        for (const QString &name : {QStringLiteral("a list with a rather long name of its own.csv"), QStringLiteral("b.csv")}) {
            QFile file(QDir(dir.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(123456, 'x'));
        }
        Remembered::setFolder(Remembered::Folder::importedFrom, dir.path());
        Window w;
        QVERIFY(w.show());
        QTest::keyClick(w.window, Qt::Key_O, Qt::ControlModifier);
        QFileDialog *dialog = DialogDriver::waitForDialog();
        QVERIFY(dialog);
        auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(details);
        QTRY_COMPARE(details->model()->rowCount(details->rootIndex()), 2);
        QHeaderView *header = details->header();
        QTRY_VERIFY(header->sectionSize(0) > 0);
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            // The widest entry, as the view's delegate lays it out.
            int needed = header->sectionSizeHint(column);
            QStyleOptionViewItem option;
            option.initFrom(details->viewport());
            for (int r = 0; r < details->model()->rowCount(details->rootIndex()); ++r) {
                const QModelIndex index = details->model()->index(r, column, details->rootIndex());
                needed = std::max(needed, details->itemDelegate()->sizeHint(option, index).width());
            }
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(QStringLiteral("column %1: %2 of %3").arg(column).arg(header->sectionSize(column)).arg(needed)));
        }
        // The name takes the rest, and all of them fit the view.
        int total = 0;
        for (int column = 0; column < header->count(); ++column)
            total += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
        QVERIFY(total <= details->viewport()->width());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
