// Saving the PDF and importing lists through the file chooser (Qt's widget dialog here, driven
// with keys as a person types): the typed name, the missing extension, the question before a
// file is replaced, a folder that cannot be written, names beyond ASCII, the remembered folders;
// files that are not lists, refused by the dialog and by a drop; lists named on the command line;
// a saved list moved aside at start, said on the Labels tab;
// the About box; and the window's remembered place.
#include "appprocess.h"
#include "dialogdriver.h"
#include "mainwindowtest.h"
#include "remembered.h"
#include "urlcatcher.h"
#include "viewtest.h"
#include "windowplace.h"

#include "doc/docfile.h"
#include "pdftools.h"
#include "testsupport.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace MainWindowTest;
using DialogDriver::answerWhenAsked;
using DialogDriver::typeAndAccept;
using DialogDriver::waitForDialog;

namespace {

// 140 labels: seven sheets of the default 21-label sheet.
QList<LabelRow> sevenSheets() { return {row(QStringLiteral("ABC-1"), 140)}; }

// The cells of a row of the import preview, from 0.
QStringList previewRow(const Window &w, int row)
{
    QQuickItem *item = w.find(QStringLiteral("row%1").arg(row));
    return item ? item->property("cells").toStringList() : QStringList();
}

QString text(const Window &w, const QString &name)
{
    QQuickItem *item = w.find(name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

// Presses "Save as PDF" and waits for the document to be made and the dialog to open.
QFileDialog *startSaving(Window &w)
{
    if (!QTest::qWaitFor([&w] { return w.preview()->canMakePDF(); }, 20000))
        return nullptr;
    w.click(w.find(QStringLiteral("saveAsPDF")));
    return waitForDialog();
}

// Presses "Import a list" and waits for the dialog.
QFileDialog *startImporting(Window &w)
{
    w.click(w.find(QStringLiteral("import")));
    return waitForDialog();
}

// Waits for the import preview of a chosen or dropped list, and takes its rows with Return.
bool importWithReturn(Window &w)
{
    if (!QTest::qWaitFor([&w] { return w.popup(QStringLiteral("importDialog")) != nullptr; }, 5000))
        return false;
    w.key(Qt::Key_Return);
    return QTest::qWaitFor([&w] { return w.popup(QStringLiteral("importDialog")) == nullptr; }, 5000);
}

void dropOnLabelsTab(Window &w, const QStringList &paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime.setUrls(urls);
    const QPoint over = w.find(QStringLiteral("rows"))->mapToScene({100, 100}).toPoint();
    QDragEnterEvent enter(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.window, &enter);
    QDragMoveEvent move(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.window, &move);
    QDropEvent drop(over, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.window, &drop);
}

// Hands a file to the Labels tab as a person does: dropped on it, or typed into the Import dialog.
bool offer(Window &w, const QString &path, bool dropped)
{
    if (dropped) {
        dropOnLabelsTab(w, {path});
        return true;
    }
    QFileDialog *dialog = startImporting(w);
    if (dialog)
        typeAndAccept(dialog, path);
    return dialog != nullptr;
}

} // namespace

class FilesTest : public ViewTest {
    Q_OBJECT

    QTemporaryDir home;

private Q_SLOTS:
    // A home of its own, so that the remembered folders and Documents are the test's.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        MainWindowTest::setUp();
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral(".local/share")).toLocal8Bit());
    }
    void init()
    {
        Remembered::settings()->clear();
        QDir(QDir(home.path()).filePath(QStringLiteral("Documents"))).removeRecursively();
    }
    void cleanup()
    {
        // A dialog a failed test left open must not answer for the next one.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        failOnWarnings();
    }

    // What is typed is the file written, in the folder the dialog shows or the one typed.
    void typedNameIsSaved_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // relative to the folder last saved to
        QTest::newRow("another name") << "First.pdf" << "First.pdf";
        QTest::newRow("no extension: .pdf is added") << "First" << "First.pdf";
        QTest::newRow("spaces and letters beyond ASCII") << "Étiquettes März.pdf" << "Étiquettes März.pdf";
        QTest::newRow("a path typed into another folder") << "{dir}/sub/Second.pdf" << "sub/Second.pdf";
    }
    void typedNameIsSaved()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        Remembered::setFolder(Remembered::Folder::savedTo, dir.path());
        UrlCatcher catcher(QStringLiteral("file"));
        Window w;
        QVERIFY(w.show());
        w.setRows(sevenSheets());

        QFileDialog *dialog = startSaving(w);
        QVERIFY(dialog);
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        QCOMPARE(dialog->selectedFiles().value(0), QDir(dir.path()).filePath(QStringLiteral("Labels.pdf")));
        typeAndAccept(dialog, typed.replace(QStringLiteral("{dir}"), dir.path()));

        const QString path = QDir(dir.path()).filePath(written);
        QTRY_VERIFY(!w.preview()->exporting());
        QVERIFY2(QFile::exists(path), qPrintable(QDir(dir.path()).entryList().join(u' ')));
        const auto info = TestSupport::pdfInfo(TestSupport::readFile(path));
        QVERIFY(info);
        QCOMPARE(info->pages, 7);
        // Nothing else was written: no "Labels.pdf", no file without the extension.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

        const QString note = QStringLiteral("Saved %1 \u2014 7 pages.").arg(QFileInfo(path).fileName());
        QCOMPARE(w.preview()->saveNote(), note);
        QVERIFY(!w.preview()->saveFailed());
        QCOMPARE(text(w, QStringLiteral("saveNote")), note);
        QCOMPARE(Remembered::folder(Remembered::Folder::savedTo), QFileInfo(path).absolutePath());

        w.click(w.find(QStringLiteral("openSaved")));
        QTRY_COMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(path)});

        // A change to the list makes the saved file an older one: the note goes.
        w.click(w.find(QStringLiteral("code")));
        w.type(QStringLiteral("X"));
        QTRY_VERIFY(!w.find(QStringLiteral("saveNote")));
        QCOMPARE(w.preview()->saveNote(), QString());

        // The next save starts where this one went.
        dialog = startSaving(w);
        QVERIFY(dialog);
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QFileInfo(path).canonicalPath());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!w.preview()->exporting());
    }

    // An existing file is replaced only when the user says so; "No" leaves it and the dialog open.
    void replacingIsConfirmed_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("replace") << QMessageBox::Yes;
        QTest::newRow("keep") << QMessageBox::No;
    }
    void replacingIsConfirmed()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("First.pdf"));
        QVERIFY(TestSupport::writeFile(path, "older"));
        Remembered::setFolder(Remembered::Folder::savedTo, dir.path());
        Window w;
        QVERIFY(w.show());
        w.setRows(sevenSheets());
        QFileDialog *dialog = startSaving(w);
        QVERIFY(dialog);

        bool asked = false;
        answerWhenAsked(answer, &asked);
        typeAndAccept(dialog, QStringLiteral("First"));
        QTRY_VERIFY(asked);
        if (answer == QMessageBox::Yes) {
            QTRY_VERIFY(!w.preview()->exporting());
            QCOMPARE(TestSupport::pdfInfo(TestSupport::readFile(path)).value_or(TestSupport::PDFInfo{}).pages, 7);
            QCOMPARE(w.preview()->saveNote(), QStringLiteral("Saved First.pdf \u2014 7 pages."));
            // The window has the keyboard again: the next shortcut goes to it.
            QTRY_COMPARE(QGuiApplication::focusWindow(), w.window);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab, Qt::ControlModifier);
            QTRY_VERIFY(w.find(QStringLiteral("sheetTab")));
        } else {
            QTest::qWait(100);
            QVERIFY(dialog->isVisible());
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTRY_VERIFY(!w.preview()->exporting());
            QCOMPARE(TestSupport::readFile(path), QByteArray("older"));
            QCOMPARE(w.preview()->saveNote(), QString());
        }
    }

    // A file that cannot be written is said, in red, with the system's reason; nothing is left.
    void unwritableFolderIsSaid()
    {
        QTemporaryDir dir;
        // Root may write anywhere in an ordinary folder, but not in /sys.
        QString folder = QStringLiteral("/sys");
        if (::geteuid() != 0) {
            folder = dir.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        Window w;
        QVERIFY(w.show());
        w.setRows(sevenSheets());
        QFileDialog *dialog = startSaving(w);
        QVERIFY(dialog);
        typeAndAccept(dialog, folder + QStringLiteral("/First.pdf"));
        QTRY_VERIFY(!w.preview()->exporting());
        // The reason the system gives for creating a file there ("Permission denied").
        const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/probe"));
        QVERIFY(::open(probe.constData(), O_WRONLY | O_CREAT, 0644) == -1);
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        const QString sentence = QStringLiteral("Could not save First.pdf: %1.").arg(reason);
        QCOMPARE(w.preview()->saveNote(), sentence);
        QVERIFY(w.preview()->saveFailed());
        QCOMPARE(text(w, QStringLiteral("saveNote")), sentence);
        QVERIFY(!w.find(QStringLiteral("openSaved")));
        QVERIFY(QDir(folder).entryList({QStringLiteral("First*"), QStringLiteral("*.pdf*")}).isEmpty());
        // The folder was not a place the file went, so the next save does not start there.
        QVERIFY(Remembered::folder(Remembered::Folder::savedTo) != folder);
    }

    // File, "Import…" (Ctrl+O) asks for a list from any tab and shows the Labels tab with its note.
    void importByShortcut()
    {
        Window w;
        QVERIFY(w.show());
        QTest::keyClick(w.window, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_VERIFY(w.find(QStringLiteral("sheetTab")));
        QTest::keyClick(w.window, Qt::Key_O, Qt::ControlModifier);
        QFileDialog *dialog = waitForDialog();
        QVERIFY(dialog);
        QTemporaryDir lists;
        const QString list = QDir(lists.path()).filePath(QStringLiteral("list.csv"));
        QVERIFY(TestSupport::writeFile(list, "A1,One\nA2,Two\n"));
        typeAndAccept(dialog, list);
        QVERIFY(importWithReturn(w));
        QTRY_COMPARE(w.store.doc().rows.size(), 2);
        QTRY_COMPARE(text(w, QStringLiteral("note")), QStringLiteral("Added 2 rows."));
        QVERIFY(!w.find(QStringLiteral("sheetTab")));
    }

    // Import starts in the folder last imported from, else in Documents, else at home.
    void importStartsInTheRememberedFolder()
    {
        Window w;
        QVERIFY(w.show());
        QFileDialog *dialog = startImporting(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().path(), home.path());
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)"), QStringLiteral("All files (*)")}));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        dialog = startImporting(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().path(), documents);

        QTemporaryDir lists;
        const QString list = QDir(lists.path()).filePath(QStringLiteral("März list.csv"));
        QVERIFY(TestSupport::writeFile(list, "A1,One\nA2,Two\n"));
        typeAndAccept(dialog, list);
        QVERIFY(importWithReturn(w));
        QTRY_COMPARE(w.store.doc().rows.size(), 2);
        QCOMPARE(text(w, QStringLiteral("note")), QStringLiteral("Added 2 rows."));

        dialog = startImporting(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().path(), lists.path());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.store.doc().rows.size(), 2);

        // A remembered folder that is gone is not offered.
        lists.remove();
        QCOMPARE(Remembered::folder(Remembered::Folder::importedFrom), documents);
    }

    // A picture, an archive, an old Excel workbook or a zip bomb adds nothing, wherever it comes
    // in, and the note says what it is.
    void notAListIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("note");
        const QString spreadsheet = QStringLiteral("This is a spreadsheet file, not a CSV list. In your spreadsheet "
                                                   "program choose Save As and the CSV format.");
        for (const bool dropped : {false, true}) {
            const char *how = dropped ? "dropped" : "chosen";
            QTest::addRow("PNG %s", how) << "notalist/labels.png" << dropped << "This is a picture, not a CSV list.";
            QTest::addRow("ZIP %s", how) << "notalist/labels.zip" << dropped
                                         << "This is a compressed archive, not a CSV list.";
            QTest::addRow("xls %s", how) << "workbook/cells.xls" << dropped << spreadsheet;
            QTest::addRow("zip bomb %s", how) << "workbook/bomb.xlsx" << dropped
                                              << "This workbook unpacks to more than 256 MB, far more than a list of "
                                                 "labels, so nothing was added.";
        }
    }
    void notAListIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(bool, dropped);
        QFETCH(QString, note);
        const QString path = TestSupport::dataFile(file);
        Window w;
        QVERIFY(w.show());
        w.setRows({row(QStringLiteral("KEEP"))});
        const LabelDoc before = w.store.doc();
        QVERIFY(offer(w, path, dropped));
        QTRY_COMPARE(text(w, QStringLiteral("note")), note);
        QCOMPARE(w.store.doc(), before);
    }

    // A workbook is read from its first worksheet, chosen or dropped, with the note of a list.
    void workbookIsImported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("dropped");
        for (const bool dropped : {false, true})
            for (const char *file : {"stock-en.xlsx", "stock-fr.ods"})
                QTest::addRow("%s %s", file, dropped ? "dropped" : "chosen") << file << dropped;
    }
    void workbookIsImported()
    {
        QFETCH(QString, file);
        QFETCH(bool, dropped);
        const QString path = TestSupport::dataFile(QStringLiteral("workbook/") + file);
        Window w;
        QVERIFY(w.show());
        w.setRows({row(QStringLiteral("KEEP"))});
        QVERIFY(offer(w, path, dropped));
        QVERIFY(importWithReturn(w));
        QTRY_COMPARE(w.store.doc().rows.size(), 5);
        QCOMPARE(w.store.doc().rows[1].code, QStringLiteral("4006381333931"));
        QCOMPARE(w.store.doc().rows[1].quantity, 1000);
        QCOMPARE(w.store.doc().rows[3].code, QStringLiteral("00012345"));
        QVERIFY(text(w, QStringLiteral("note")).startsWith(QStringLiteral("Added 4 rows. The first line (")));
    }

    // The preview shows the first rows as they will be read and which rows are the title and
    // the heading, before anything is added; the worksheet chosen with the keys, the rows follow;
    // In languages whose words are longer, the Import preview's choices keep their names whole
    // beside their menus.
    void previewChoicesShownWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("Polish: \"Typ kodu kreskowego\"") << "pl" << "pl_PL";
        QTest::newRow("Spanish: \"Tipo de código de barras\"") << "es" << "es_ES";
    }
    void previewChoicesShownWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        speak(language, locale);
        const auto english = qScopeGuard([] { speak(); });
        QTemporaryDir dir;
        const QString list = QDir(dir.path()).filePath(QStringLiteral("list.csv"));
        QVERIFY(TestSupport::writeFile(list, "code,text,quantity,type\nA-1,One,2,QR\n"));
        Window w;
        QVERIFY(w.show());
        QFileDialog *dialog = startImporting(w);
        QVERIFY(dialog);
        typeAndAccept(dialog, list);
        QTRY_VERIFY(w.popup(QStringLiteral("importDialog")));
        for (const QString &name : {QStringLiteral("encoding"), QStringLiteral("separator"), QStringLiteral("codeColumn"),
                                    QStringLiteral("textColumn"), QStringLiteral("quantityColumn"),
                                    QStringLiteral("typeColumn")}) {
            QQuickItem *menu = w.find(name);
            QVERIFY2(menu, qPrintable(name));
            const QQuickItem *label = menu->parentItem()->childItems().constFirst();
            QVERIFY2(label->property("contentWidth").toReal() <= label->width() && label->x() + label->width() <= menu->x(),
                     qPrintable(label->property("text").toString()));
        }
    }

    // Return imports with the choices.
    void previewOfAWorkbook()
    {
        Window w;
        QVERIFY(w.show());
        w.setRows({row(QStringLiteral("KEEP"))});
        QFileDialog *dialog = startImporting(w);
        QVERIFY(dialog);
        typeAndAccept(dialog, TestSupport::dataFile(QStringLiteral("workbook/cells.xlsx")));
        QTRY_VERIFY(w.popup(QStringLiteral("importDialog")));
        QCOMPARE(w.popup(QStringLiteral("importDialog"))->property("title").toString(), QStringLiteral("Import cells.xlsx"));
        QCOMPARE(text(w, QStringLiteral("lines")),
                 QStringLiteral("Row 1 is a title, left out: Spring stock, shelf 4\n"
                                "Row 2 is the heading, left out: Code, Item, Quantity, Type"));
        QCOMPARE(previewRow(w, 0), (QStringList{"4006381333931", "Blue bold tea", "1000", "EAN-13"}));
        QCOMPARE(previewRow(w, 2), (QStringList{"036000291452", "03.01.2027", "3", "UPC-A"}));
        QCOMPARE(previewRow(w, 5), QStringList());
        QCOMPARE(w.store.doc().rows.size(), 1);

        // The worksheet menu has the focus.
        w.key(Qt::Key_Down);
        QTRY_COMPARE(previewRow(w, 0), (QStringList{"R-1", "Returned box", "3", ""}));
        QCOMPARE(text(w, QStringLiteral("lines")), QStringLiteral("No title or heading: every row with a code is a label."));
        w.key(Qt::Key_Return);
        QTRY_COMPARE(w.store.doc().rows.size(), 3);
        QCOMPARE(w.store.doc().rows[1].code, QStringLiteral("R-1"));
        QCOMPARE(w.store.doc().rows[2].text, QStringLiteral("Returned lid"));
        QCOMPARE(text(w, QStringLiteral("note")), QStringLiteral("Added 2 rows."));
        QVERIFY(!w.popup(QStringLiteral("importDialog")));
    }

    // A text list's encoding and separator changed with the keys, the rows following; Escape
    // adds nothing; a first row typed is read before Return imports.
    void previewOfATextList()
    {
        const QString list = TestSupport::dataFile(QStringLiteral("csv/stock-fr-macroman-semicolon.csv"));
        Window w;
        QVERIFY(w.show());
        w.setRows({row(QStringLiteral("KEEP"))});
        const LabelDoc before = w.store.doc();
        dropOnLabelsTab(w, {list});
        QTRY_VERIFY(w.popup(QStringLiteral("importDialog")));
        QCOMPARE(w.find(QStringLiteral("encoding"))->property("displayText").toString(), QStringLiteral("Automatic: Mac OS Roman"));
        QCOMPARE(w.find(QStringLiteral("separator"))->property("displayText").toString(), QStringLiteral("Automatic: Semicolon (;)"));
        QCOMPARE(previewRow(w, 0), (QStringList{"4006381333931", "Crème brûlée", "1000", "EAN-13"}));
        QVERIFY(text(w, QStringLiteral("notes")).endsWith(QStringLiteral("The text was read as Mac OS Roman, as older Mac programs save it.")));

        w.key(Qt::Key_Down); // the encoding menu: UTF-8
        QTRY_COMPARE(w.find(QStringLiteral("encoding"))->property("displayText").toString(), QStringLiteral("UTF-8"));
        QVERIFY(previewRow(w, 0).value(1) != QStringLiteral("Crème brûlée"));
        w.key(Qt::Key_Tab);
        w.key(Qt::Key_Down); // the separator menu: tab, so each line is one code
        QTRY_COMPARE(w.find(QStringLiteral("separator"))->property("displayText").toString(), QStringLiteral("Tab"));
        QVERIFY(previewRow(w, 0).value(0).startsWith(QStringLiteral("4006381333931;")));
        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!w.popup(QStringLiteral("importDialog")));
        QCOMPARE(w.store.doc(), before);

        dropOnLabelsTab(w, {list});
        QTRY_VERIFY(w.popup(QStringLiteral("importDialog")));
        QCOMPARE(w.find(QStringLiteral("encoding"))->property("displayText").toString(), QStringLiteral("Automatic: Mac OS Roman"));
        w.key(Qt::Key_Tab);
        w.key(Qt::Key_Tab); // the first row
        QTest::keySequence(w.window, QKeySequence::SelectAll);
        w.type(QStringLiteral("3"));
        w.key(Qt::Key_Return);
        QTRY_COMPARE(w.store.doc().rows.size(), 4);
        QCOMPARE(w.store.doc().rows[1].code, QStringLiteral("ABC-7"));
        QCOMPARE(w.store.doc().rows[3].code, QStringLiteral("Zürich"));
    }

    // Files named when the program starts, as the Import command takes them; "-demo" is no file.
    void commandLineFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        const QString cwd = QDir::currentPath();
        QTest::newRow("none") << QStringList{"quillmark"} << QStringList{};
        QTest::newRow("-demo is the switch") << QStringList{"quillmark", "-demo"} << QStringList{};
        QTest::newRow("a relative name, made full")
            << QStringList{"quillmark", "list.csv"} << QStringList{cwd + "/list.csv"};
        QTest::newRow("several, with the switch among them")
            << QStringList{"quillmark", "/a/one.csv", "-demo", "/b/Étiquettes März.tsv"}
            << QStringList{"/a/one.csv", "/b/Étiquettes März.tsv"};
        QTest::newRow("a file link") << QStringList{"quillmark", "file:///a/M%C3%A4rz%20list.csv"}
                                     << QStringList{u"/a/März list.csv"_qs};
        QTest::newRow("after --, a name that begins with a dash")
            << QStringList{"quillmark", "--", "-list.csv"} << QStringList{cwd + "/-list.csv"};
    }
    void commandLineFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QCOMPARE(MainWindow::files(arguments), files);
    }

    // The files are imported into the list with their note on the Labels tab, which is shown;
    // so are several files dropped on it.
    void importFilesAtStart()
    {
        QTemporaryDir dir;
        const QString one = dir.filePath(QStringLiteral("one.csv"));
        const QString picture = TestSupport::dataFile(QStringLiteral("notalist/labels.png"));
        QVERIFY(TestSupport::writeFile(one, "A1,One\nA2,Two\n"));
        Window w;
        QVERIFY(w.show());
        w.click(w.withText(QStringLiteral("Sheet")));
        MainWindow::importFiles(*w.window, {one});
        QCOMPARE(w.store.doc().rows.size(), 2);
        QTRY_COMPARE(text(w, QStringLiteral("note")), QStringLiteral("Added 2 rows."));

        MainWindow::importFiles(*w.window, {one, picture});
        QCOMPARE(w.store.doc().rows.size(), 4);
        QCOMPARE(text(w, QStringLiteral("note")),
                 QStringLiteral("one.csv: Added 2 rows.\nlabels.png: This is a picture, not a CSV list."));

        // Several files dropped at once are taken the same way.
        dropOnLabelsTab(w, {picture, one});
        QCOMPARE(w.store.doc().rows.size(), 6);
        QCOMPARE(text(w, QStringLiteral("note")),
                 QStringLiteral("labels.png: This is a picture, not a CSV list.\none.csv: Added 2 rows."));
    }

    // A saved list that could not be read and was moved aside is said on the Labels tab, with
    // the name it has now, until the next import says something else; also when it is read while
    // the window appears, as at a real start.
    void savedListMovedAsideIsSaid_data()
    {
        QTest::addColumn<Store::Loading>("loading");
        QTest::newRow("read first") << Store::Loading::now;
        QTest::newRow("read while the window appears") << Store::Loading::inBackground;
    }

    void savedListMovedAsideIsSaid()
    {
        QFETCH(Store::Loading, loading);
        const QByteArray content = "this is no list";
        QTemporaryDir data;
        const QString file = QDir(data.path()).filePath(QStringLiteral("Quillmark.json"));
        QVERIFY(TestSupport::writeFile(file, content));
        Window w(decline, file, loading);
        QVERIFY(w.show());
        QTRY_VERIFY(!w.store.loading());
        const QStringList aside = QDir(data.path()).entryList({QStringLiteral("Quillmark.unreadable-*.json")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(TestSupport::readFile(QDir(data.path()).filePath(aside[0])), content);
        QTRY_COMPARE(text(w, QStringLiteral("note")),
                     QStringLiteral("Your saved list could not be read, so it was kept as %1 and a new list was "
                                    "started.").arg(QDir(data.path()).filePath(aside[0])));
        const QString list = QDir(data.path()).filePath(QStringLiteral("one.csv"));
        QVERIFY(TestSupport::writeFile(list, "A1,One\n"));
        MainWindow::importFiles(*w.window, {list});
        QTRY_COMPARE(text(w, QStringLiteral("note")), QStringLiteral("Added 1 row."));
    }

    // The program itself, started as a file manager starts it for "Open with Quillmark".
    void listNamedWhenStarting()
    {
        QTemporaryDir data;
        const QString list = QDir(data.path()).filePath(QStringLiteral("Étiquettes März.csv"));
        QVERIFY(TestSupport::writeFile(list, "4006381333931,Tea,3\nA-2,Box\n"));
        // The list is saved on the way out.
        AppProcess::runAndStop(data.path(), {list}, SIGTERM);
        if (QTest::currentTestFailed())
            return;
        const auto saved = DocFile::decode(TestSupport::readFile(QDir(data.path()).filePath(QStringLiteral("Quillmark.json"))));
        QVERIFY(saved);
        QCOMPARE(saved->rows.size(), 2);
        QCOMPARE(saved->rows[0].code, QStringLiteral("4006381333931"));
        QCOMPARE(saved->rows[0].quantity, 3);
        QCOMPARE(saved->rows[1].text, QStringLiteral("Box"));
    }

    // F1 opens the guide, which tells about the checks, printing at 100 % and label printers;
    // Escape closes it.
    void guideByF1()
    {
        Window w;
        QVERIFY(w.show());
        QTest::keyClick(w.window, Qt::Key_F1);
        QTRY_VERIFY(w.popup(QStringLiteral("guideDialog")));
        for (const char *heading : {"The checks", "Printing at 100 %", "Thermal label printers"})
            QVERIFY2(w.withText(QString::fromUtf8(heading)), heading);
        QTest::keyClick(w.window, Qt::Key_Escape);
        QTRY_VERIFY(!w.popup(QStringLiteral("guideDialog")));
    }

    // Help, "About Quillmark": name, version, licence, and the list's file, which can be copied.
    void aboutBox()
    {
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("Quillmark.json"));
        Window w(decline, file);
        QVERIFY(w.show());
        auto *menu = w.window->findChild<QObject *>(QStringLiteral("helpMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->property("count").toInt(), 3);
        w.click(w.withText(QStringLiteral("&Help")));
        QTRY_VERIFY(w.find(QStringLiteral("about")));
        w.click(w.find(QStringLiteral("about")));
        QTRY_VERIFY(w.find(QStringLiteral("aboutListFile")));
        QVERIFY(w.withText(QStringLiteral("About Quillmark")));
        QCOMPARE(text(w, QStringLiteral("aboutVersion")), QStringLiteral("Version " QUILLMARK_VERSION));
        QVERIFY(text(w, QStringLiteral("aboutLicence")).contains(QStringLiteral("GNU General Public License, version 3 or later")));

        QQuickItem *path = w.find(QStringLiteral("aboutListFile"));
        QCOMPARE(path->property("text").toString(), file);
        QVERIFY(path->property("readOnly").toBool());
        w.click(path);
        QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), file);
    }

    // Size, position and the maximised state come back in the next run.
    void windowPlaceIsKept()
    {
        const QRect place(120, 90, 1180, 820);
        {
            Window w;
            QVERIFY(w.window);
            WindowPlace::showAndKeep(*w.window);
            QVERIFY(QTest::qWaitForWindowExposed(w.window));
            w.window->setGeometry(place);
            QTRY_COMPARE(w.window->geometry(), place);
            w.window->close();
        }
        {
            Window w;
            QVERIFY(w.window);
            WindowPlace::showAndKeep(*w.window);
            QVERIFY(QTest::qWaitForWindowExposed(w.window));
            QCOMPARE(w.window->geometry(), place);
            QCOMPARE(w.window->visibility(), QWindow::Windowed);
            w.window->showMaximized();
            QTRY_COMPARE(w.window->visibility(), QWindow::Maximized);
            w.window->close();
        }
        Window w;
        QVERIFY(w.window);
        WindowPlace::showAndKeep(*w.window);
        QTRY_COMPARE(w.window->visibility(), QWindow::Maximized);
        // The place it had before it was maximised is kept for when it is restored.
        QCOMPARE(Remembered::settings()->value(QStringLiteral("window/geometry")).toRect(), place);
    }
};

QTEST_MAIN(FilesTest)
#include "tst_files.moc"
