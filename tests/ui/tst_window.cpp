// The main window: its minimum size and how its width is shared, the menus and shortcuts, the
// Support tab, the two status lines, the feature-request link and the start-up switch.
#include "appprocess.h"
#include "dialogdriver.h"
#include "mainwindowtest.h"
#include "support.h"
#include "urlcatcher.h"
#include "viewtest.h"

#include "doc/docfile.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

using namespace MainWindowTest;

namespace {

// One row with a single code, so a test sets the amount by one number: shortcuts() asks for 60 and
// expects three sheets.
QList<LabelRow> labels(int count)
{
    return {row(QStringLiteral("ABC-1"), count)};
}

} // namespace

class TestWindow : public ViewTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MainWindowTest::setUp(); }

    // The content never gets smaller than 1000 x 680; the tab column starts at 540 plus 8 all
    // round, the handle between it and the preview follows, and the preview takes the rest.
    void layout_data()
    {
        QTest::addColumn<QSize>("content");
        // This width still includes the handle, because the handle's size is measured at run time;
        // layout() subtracts it before comparing.
        QTest::addColumn<int>("previewWidth");
        QTest::newRow("at the minimum, the preview gets 1000 - 556 - the handle") << QSize(1000, 680) << 444;
        // 1400 - 556 = 844: the 400 added to the window all go to the preview, and the tab column
        // stays at 540 in both rows.
        QTest::newRow("a wider window widens only the preview") << QSize(1400, 900) << 844;
    }
    void layout()
    {
        QFETCH(QSize, content);
        QFETCH(int, previewWidth);
        Window w;
        QVERIFY(w.show(content));
        QTRY_COMPARE(w.content()->size().toSize(), content);
        // The height left over beside the content is the menu bar's. The minimum size is set on
        // the whole window, so this height has to be added to the 680 that the content needs.
        const int menu = w.window->height() - content.height();
        QVERIFY(menu > 0);
        QCOMPARE(w.window->minimumSize(), QSize(1000, 680 + menu));

        auto *preview = w.window->findChild<QQuickItem *>(QStringLiteral("preview"));
        auto *tabs = w.window->findChild<QQuickItem *>(QStringLiteral("tabColumn"));
        QVERIFY(preview && tabs);
        // The handle starts at 8 + 540 + 8 = 556, so whatever lies between there and the preview's
        // left edge is its width. With a preview starting at 562 the handle would be 6, and the
        // preview 444 - 6 = 438 wide at the minimum size.
        const qreal handle = preview->mapToItem(w.content(), QPointF()).x() - 556;
        QVERIFY(handle > 0 && handle < 12);
        QCOMPARE(preview->width(), previewWidth - handle);
        QCOMPARE(preview->height(), content.height());
        QCOMPARE(tabs->width(), 540.0);
        QCOMPARE(tabs->mapToItem(w.content(), QPointF()), QPointF(8, 8));
        // 8 above and 8 below: a content height of 680 leaves 664 for the column.
        QCOMPARE(tabs->height(), content.height() - 16.0);
        QCOMPARE(w.window->title(), QStringLiteral("Quillmark"));
    }

    // Every button's icon is one of ours from the resources, never the desktop theme's by name:
    // a full-colour theme icon tinted in the text colour turns into a solid shape.
    void iconsAreOurOwn()
    {
        Window w;
        w.setRows({row(QStringLiteral("A1"))});
        QVERIFY(w.show());
        QTRY_VERIFY(w.find(QStringLiteral("delete")));
        int icons = 0;
        QList<QQuickItem *> items{w.window->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            items.append(item->childItems());
            const QVariant icon = item->property("icon");
            const QMetaObject *gadget = icon.metaType().metaObject();
            if (!gadget)
                continue;
            const auto read = [&](const char *name) {
                return gadget->property(gadget->indexOfProperty(name)).readOnGadget(icon.constData());
            };
            const QUrl source = read("source").toUrl();
            if (source.isEmpty() && read("name").toString().isEmpty())
                continue;
            ++icons;
            QVERIFY2(read("name").toString().isEmpty(), qPrintable(item->objectName() + u' ' + read("name").toString()));
            QVERIFY2(source.scheme() == u"qrc" && QFile::exists(u':' + source.path()), qPrintable(source.toString()));
        }
        // The sheet arrows, Print, Save as PDF, Add, More, the row's type and delete buttons.
        QVERIFY(icons >= 8);
    }

    void tabs()
    {
        Window w;
        QVERIFY(w.show());
        for (const QString &title : {QStringLiteral("Labels"), QStringLiteral("Sheet"), QStringLiteral("Support")})
            QVERIFY2(w.withText(title), qPrintable(title));
        QVERIFY(!w.find(QStringLiteral("requestFeature")));
        w.click(w.withText(QStringLiteral("Support")));
        QTRY_VERIFY(w.find(QStringLiteral("requestFeature")));
    }

    // "Request a feature" in the Help menu opens the prepared mail (the others are the guide and
    // the About box).
    void helpMenu()
    {
        UrlCatcher catcher(QStringLiteral("mailto"));
        Window w;
        QVERIFY(w.show());
        auto *menu = w.window->findChild<QObject *>(QStringLiteral("helpMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->property("count").toInt(), 3);
        w.click(w.withText(QStringLiteral("&Help")));
        QTRY_VERIFY(w.find(QStringLiteral("requestFeature")));
        w.click(w.find(QStringLiteral("requestFeature")));
        QTRY_COMPARE(catcher.opened, QList<QUrl>{Support::featureRequestURL()});
    }

    void featureRequestURL_data()
    {
        QTest::addColumn<QString>("version");
        // The query in its percent-encoded form: %20 is a space and %0A a line break, so the body
        // leaves empty lines between its first sentence and the version.
        QTest::addColumn<QString>("query");
        QTest::newRow("with a version") << QStringLiteral("1.2")
            << QStringLiteral("subject=Quillmark:%20a%20feature%20I%20would%20like"
                              "&body=What%20I%20would%20like%20Quillmark%20to%20do:%0A%0A%0A%0A(Quillmark%201.2,%20Linux)");
        // Only the version's characters drop out; the space before it and the comma after it stay.
        QTest::newRow("without one, the version is simply absent") << QString()
            << QStringLiteral("subject=Quillmark:%20a%20feature%20I%20would%20like"
                              "&body=What%20I%20would%20like%20Quillmark%20to%20do:%0A%0A%0A%0A(Quillmark%20,%20Linux)");
    }
    void featureRequestURL()
    {
        QFETCH(QString, version);
        QFETCH(QString, query);
        const QUrl url = Support::featureRequestURL(version);
        // The encoded bytes are compared because a mail program receives these. QUrl's default
        // string form would turn %20 back into spaces and hide a missing escape.
        QCOMPARE(QString::fromUtf8(url.toEncoded()), QStringLiteral("mailto:") + Support::address() + u'?' + query);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), Support::address());
    }

    // The Support tab asks for a feature and shows the address, selectable and copyable.
    void settingsTab()
    {
        UrlCatcher catcher(QStringLiteral("mailto"));
        Window w;
        QVERIFY(w.show());
        w.click(w.withText(QStringLiteral("Support")));
        QTRY_VERIFY(w.find(QStringLiteral("requestFeature")));
        QVERIFY(w.withText(QStringLiteral("Quillmark")));
        QVERIFY(w.withText(QStringLiteral("If no email app opens, write to:")));
        QVERIFY(w.withText(QStringLiteral("Everything stays on this device.")));

        w.click(w.find(QStringLiteral("requestFeature")));
        QTRY_COMPARE(catcher.opened, QList<QUrl>{Support::featureRequestURL()});

        QQuickItem *address = w.find(QStringLiteral("supportAddress"));
        QVERIFY(address);
        QCOMPARE(address->property("text").toString(), Support::address());
        QVERIFY(address->property("readOnly").toBool());
        w.click(address);
        QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(address->property("selectedText").toString(), Support::address());
        QTest::keyClick(w.window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Support::address());
    }

    // Neither status line takes space while it has nothing to say; both follow the store.
    void statusLines()
    {
        QTemporaryDir dir;
        // A save fails while the folder of the file is a regular file.
        const QString folder = dir.filePath(QStringLiteral("data"));
        // An empty regular file takes the name that the store's folder would need, so
        // data/Quillmark.json can't be created below it.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Window w(decline, QDir(folder).filePath(QStringLiteral("Quillmark.json")));
        QVERIFY(w.show());
        // findChild() also returns hidden items, so both lines can be fetched once, here, and
        // asked about their visibility throughout the test.
        auto *problem = w.window->findChild<QQuickItem *>(QStringLiteral("previewSaveProblem"));
        auto *checking = w.window->findChild<QQuickItem *>(QStringLiteral("previewCheckingLine"));
        QVERIFY(problem && checking);
        QVERIFY(!problem->isVisible());
        QVERIFY(!checking->isVisible());

        w.setRows(labels(1));
        // Saves at once, so the error text and the visible line can be checked directly afterwards
        // without waiting.
        w.store.saveNow();
        QVERIFY(!w.store.saveErrorText().isEmpty());
        QVERIFY(problem->isVisible());
        QVERIFY(w.withText(w.store.saveErrorText()));

        // A real folder replaces the file under the same name, which makes the store's unchanged
        // path writable. The next list differs from the last one, so there is a change to save,
        // and the successful save has to clear the error.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        w.setRows(labels(2));
        w.store.saveNow();
        QVERIFY(w.store.saveErrorText().isEmpty());
        QVERIFY(!problem->isVisible());

        // Many new codes are checked in the background.
        QList<LabelRow> many;
        // The codes CODE-0 to CODE-19999 all differ. There must be enough of them that the check
        // is still running when the next lines look; with a short list it could be over already.
        for (int i = 0; i < 20000; ++i)
            many.append(row(QStringLiteral("CODE-%1").arg(i)));
        w.setRows(many);
        // Asked without a wait: the store has to report the check as soon as setRows() returns,
        // and the line has to show with it.
        QVERIFY(w.store.checking());
        QVERIFY(checking->isVisible());
        QVERIFY(w.withText(QStringLiteral("Checking labels…")));
        // Checking this many codes can outlast the usual five seconds of QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(!w.store.checking(), 60000);
        QVERIFY(!checking->isVisible());
    }

    // Page Up and Page Down step through the sheets; Ctrl+P prints what the preview makes.
    void shortcuts()
    {
        int asked = 0;
        // Takes the print request, counts it and returns false, so no printer is needed. The
        // counter is declared before the window and therefore outlives it.
        Window w([&asked](QPrinter &, int) {
            ++asked;
            return false;
        });
        QVERIFY(w.show());
        w.setRows(labels(60));
        // The sheets have to exist before the keys can step through them. shown() counts from 0,
        // so three sheets are 0, 1 and 2.
        QTRY_COMPARE(w.preview()->pages(), 3);
        QTest::keyClick(w.window, Qt::Key_PageDown);
        QCOMPARE(w.preview()->shown(), 1);
        // Two presses from sheet 1: the first reaches 2, the last one, and the second has to stay
        // there.
        QTest::keyClick(w.window, Qt::Key_PageDown);
        QTest::keyClick(w.window, Qt::Key_PageDown);
        QCOMPARE(w.preview()->shown(), 2);
        QTest::keyClick(w.window, Qt::Key_PageUp);
        QCOMPARE(w.preview()->shown(), 1);

        QTest::keyClick(w.window, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(asked, 1);
        QTest::keyClick(w.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Ctrl+Shift+S opens a file dialog, and the preview counts as exporting while it is open.
        QFileDialog *dialog = DialogDriver::waitForDialog();
        QVERIFY(dialog);
        QVERIFY(w.preview()->exporting());
        // Sent to the dialog, not the window. Cancelling has to end the export just as finishing
        // it would.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!w.preview()->exporting());
    }

    // A logout or a kill quits through the event loop (status 0), which saves a pending change
    // (the store tests show that) and leaves an unchanged list as it was.
    void quitSignalsQuitCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void quitSignalsQuitCleanly()
    {
        QFETCH(int, signal);
        QTemporaryDir data;
        // Readable, but not in the form the application writes: a save would rewrite it, and
        // with nothing changed none may.
        LabelDoc doc;
        doc.rows = {row(QStringLiteral("KEEP-ME"), 2)};
        // Parsing the encoded document and printing it indented keeps the data but changes the
        // bytes, so a rewrite by the application would show in the final comparison.
        const QByteArray written = QJsonDocument::fromJson(DocFile::encode(doc)).toJson(QJsonDocument::Indented);
        const QString path = QDir(data.path()).filePath(QStringLiteral("Quillmark.json"));
        QFile file(path);
        // The length check catches a partial write, and closing the file puts the content on disk
        // before the application starts.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(written) == written.size());
        file.close();

        // The handlers are in place long before the window.
        AppProcess::runAndStop(data.path(), {}, signal);
        // A failed check inside a helper returns only from the helper, so the failure has to be
        // looked up here to stop this function too.
        if (QTest::currentTestFailed())
            return;
        // Opened again by its path, so a file that was replaced, not just overwritten, would be
        // noticed as well.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written);
    }

    // Mesa's software rasterisers are told from real GPUs by the renderer's name.
    void softwareGL_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("an Intel GPU") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("a virtual GPU with 3D") << QByteArray("virgl (AMD Radeon)") << false;
    }
    void softwareGL()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(MainWindow::isSoftwareGL(renderer), software);
    }

    // --help and --version answer on standard output and need no display.
    void commandLine_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("says");
        QTest::newRow("--version") << QStringLiteral("--version") << QString()
                                   << QStringLiteral("Quillmark " QUILLMARK_VERSION "\n");
        QTest::newRow("--help lists -demo among the options")
            << QStringLiteral("--help") << QString()
            << QStringLiteral("  -v, --version  Shows the version.\n"
                              "  -demo          Replaces the list by the sample list.\n");
        // Answered before there is an application object, yet every word in the language.
        QTest::newRow("--help in German")
            << QStringLiteral("--help") << QStringLiteral("de")
            << QStringLiteral("Optionen:\n"
                              "  -h, --help     Zeigt diese Hilfe.\n"
                              "  -v, --version  Zeigt die Version.\n"
                              "  -demo          Ersetzt die Liste durch die Beispielliste.\n");
    }
    void commandLine()
    {
        QFETCH(QString, argument);
        QFETCH(QString, language);
        QFETCH(QString, says);
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!language.isEmpty()) {
            environment.insert(QStringLiteral("LANGUAGE"), language);
            environment.insert(QStringLiteral("LANG"), language + QStringLiteral("_DE.UTF-8"));
        }
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUILLMARK_APP), {argument});
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(output.contains(says), qPrintable(output));
    }

    // Qt's own words in the window's language, also where Debian's Qt has none (Swedish) or only
    // Brazilian Portuguese: the Qt Quick dialog's standard button, a widget button box, and the
    // file dialog. Loading the window adds Qt's catalogue once more, which must not win.
    void qtWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("fileDialogChild");
        QTest::addColumn<QString>("fileDialogWord");
        QTest::newRow("Swedish, where Qt's old catalogue says \"Föräldrakatalog\"")
            << "sv" << "sv_SE" << "Stäng" << "Spara" << "toParentButton" << "Överordnad mapp";
        QTest::newRow("Portuguese on a Brazilian desktop, where Qt says \"Salvar\" and \"arquivo\"")
            << "pt" << "pt_BR" << "Fechar" << "Guardar" << "fileNameLabel" << "&Nome do ficheiro:";
        QTest::newRow("German, from Qt's own catalogue") << "de" << "de_DE" << "Schließen" << "Speichern"
                                                        << "toParentButton" << "Übergeordnetes Verzeichnis";
    }
    void qtWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, close);
        QFETCH(QString, save);
        QFETCH(QString, fileDialogChild);
        QFETCH(QString, fileDialogWord);
        speak(language, locale);
        const auto english = qScopeGuard([] { speak(); });
        Window w;
        QVERIFY(w.show());
        auto *guide = w.window->findChild<QObject *>(QStringLiteral("guideDialog"));
        QVERIFY(guide);
        QVERIFY(QMetaObject::invokeMethod(guide, "open"));
        QTRY_VERIFY(w.withText(close));
        QDialogButtonBox buttons(QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), save);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *child = dialog.findChild<QWidget *>(fileDialogChild);
        QVERIFY(child);
        const auto *label = qobject_cast<QLabel *>(child);
        QCOMPARE(label ? label->text() : child->toolTip(), fileDialogWord);
    }

    // The More menu's items are shown whole in a language whose words are longer than English's.
    void moreMenuShowsItsItemsWhole()
    {
        speak(QStringLiteral("de"), QStringLiteral("de_DE"));
        const auto english = qScopeGuard([] { speak(); });
        Window w;
        QVERIFY(w.show());
        w.click(w.find(QStringLiteral("more")));
        for (const QString &name : {QStringLiteral("series"), QStringLiteral("sort")}) {
            QQuickItem *item = nullptr;
            QTRY_VERIFY((item = w.find(name)) && item->isVisible());
            const auto *label = item->property("contentItem").value<QQuickItem *>();
            QVERIFY(label);
            QVERIFY2(label->width() >= label->implicitWidth(), qPrintable(item->property("text").toString()));
        }
    }

    // The switch is the whole argument "-demo", exactly.
    void startupSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("samples");
        // The first entry is the program's own name, as in a real argument list.
        QTest::newRow("-demo") << QStringList{QStringLiteral("quillmark"), QStringLiteral("-demo")} << true;
        QTest::newRow("anywhere among the arguments")
            << QStringList{QStringLiteral("quillmark"), QStringLiteral("-demo"), QStringLiteral("x")} << true;
        QTest::newRow("two dashes") << QStringList{QStringLiteral("quillmark"), QStringLiteral("--demo")} << false;
        QTest::newRow("a capital") << QStringList{QStringLiteral("quillmark"), QStringLiteral("-Demo")} << false;
        QTest::newRow("no dash") << QStringList{QStringLiteral("quillmark"), QStringLiteral("demo")} << false;
        QTest::newRow("none") << QStringList{QStringLiteral("quillmark")} << false;
    }
    void startupSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, samples);
        QCOMPARE(MainWindow::wantsSamples(arguments), samples);
    }

    // Each tab with the sample list, at both sizes; saved when QUILLMARK_SHOTS names a folder.
    void screenshots_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QString>("tab");
        for (const QSize size : {QSize(1000, 680), QSize(1400, 900)})
            for (const QString &tab : {QStringLiteral("Labels"), QStringLiteral("Sheet"), QStringLiteral("Support")})
                QTest::addRow("%s-%dx%d", qPrintable(tab), size.width(), size.height()) << size << tab;
    }
    void screenshots()
    {
        QFETCH(QSize, content);
        QFETCH(QString, tab);
        Window w;
        w.store.loadSamples();
        QVERIFY(w.show(content));
        w.click(w.withText(tab));
        QTRY_VERIFY(!w.preview()->picture().isEmpty());
        QTRY_COMPARE(w.find(QStringLiteral("picture"))->property("status").toInt(), 1);
        const QImage shot = w.window->grabWindow();
        QCOMPARE(shot.size(), w.window->size() * w.window->devicePixelRatio());
        if (const QString folder = qEnvironmentVariable("QUILLMARK_SHOTS"); !folder.isEmpty())
            QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("%1-%2x%3.png")
                                                        .arg(tab.toLower())
                                                        .arg(content.width())
                                                        .arg(content.height()))));
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
