// The preview pane: the sheet shown and the way between sheets, the summary, the enabling of the
// buttons, the picture (a quarter second after the last change, never from an older input), the
// unusable sheet, and the document made for printing and for saving.
#include "dialogdriver.h"
#include "mainwindowtest.h"
#include "sheet/geometry.h"
#include "viewtest.h"

#include "preview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace MainWindowTest;

namespace {

QList<LabelRow> copies(int count) { return {row(QStringLiteral("ABC-1"), count)}; }

// One row per code, each asking for `quantity` labels.
QList<LabelRow> distinct(int rows, int quantity)
{
    QList<LabelRow> made;
    for (int i = 0; i < rows; ++i)
        made.append(row(QStringLiteral("A%1").arg(i), quantity));
    return made;
}

QString text(const Window &w, const QString &name)
{
    QQuickItem *item = w.find(name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

bool enabled(const Window &w, const QString &name)
{
    QQuickItem *item = w.window->findChild<QQuickItem *>(name);
    return item && item->isEnabled();
}

// The picture the pane shows now, as the image provider hands it out at full size.
QImage shownPicture(Window &w)
{
    const QUrl url = w.preview()->picture();
    auto *provider = static_cast<QQuickImageProvider *>(w.engine.imageProvider(url.host()));
    QSize size;
    return provider ? provider->requestImage(url.path().mid(1), &size, QSize()) : QImage();
}

// Two renderings in one process differ only in the font subset's name, which counts the documents
// made so far, and in the document id that is a digest of the bytes.
QByteArray sameProcessComparable(QByteArray pdf)
{
    static const QRegularExpression subsetName(QStringLiteral("/[A-Z]{6}\\+"));
    static const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]"));
    QString text = QString::fromLatin1(pdf);
    text.replace(subsetName, QStringLiteral("/SUBSET+")).replace(id, QString());
    return text.toLatin1();
}

} // namespace

class TestPreview : public ViewTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        MainWindowTest::setUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void summary_data()
    {
        QTest::addColumn<QList<LabelRow>>("rows");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QString>("ends");
        QTest::newRow("an empty list") << QList<LabelRow>() << QStringLiteral("a4-21")
                                      << QStringLiteral("0 labels on 1 sheet.") << QStringLiteral("0 labels on 1 sheet.");
        QTest::newRow("60 labels on the 21-label sheet")
            << copies(60) << QStringLiteral("a4-21") << QStringLiteral("60 labels on 3 sheets.")
            << QStringLiteral("60 labels on 3 sheets. Print at 100% (actual size), not 'fit to page'.");
        QTest::newRow("60000 labels: the cap, numbers grouped")
            << distinct(60, 1000) << QStringLiteral("a4-21")
            << QStringLiteral("50,000 labels on 2,381 sheets. The list asks for 60,000 labels, but one document "
                              "can hold 50,000: only the first 50,000 are made. Split the list to print the rest.")
            << QStringLiteral(" Print at 100% (actual size), not 'fit to page'.");
        QTest::newRow("one bad row, two too small")
            << QList<LabelRow>{row(QStringLiteral("12345"), 1, {}, Symbology::ean13),
                               row(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")),
                               row(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"))}
            << QStringLiteral("a4-65")
            << QStringLiteral("2 labels on 1 sheet. 1 row has a problem and will be left out. 2 rows are too "
                              "small to scan on these labels: see the red notes on the Labels tab.")
            << QStringLiteral(" Print at 100% (actual size), not 'fit to page'.");
    }
    void summary()
    {
        QFETCH(QList<LabelRow>, rows);
        QFETCH(QString, sheet);
        QFETCH(QString, begins);
        QFETCH(QString, ends);
        Window w;
        QVERIFY(w.show());
        LabelDoc doc = w.store.doc();
        doc.rows = rows;
        doc.sheetID = sheet;
        w.store.setDoc(doc);
        QTRY_VERIFY(!w.store.checking());
        const QString shown = text(w, QStringLiteral("summary"));
        QVERIFY2(shown.startsWith(begins), qPrintable(shown));
        QVERIFY2(shown.endsWith(ends), qPrintable(shown));
    }

    // The chevrons step one sheet and stop at either end; the label counts from 1.
    void navigation()
    {
        Window w;
        QVERIFY(w.show());
        QQuickItem *previous = w.find(QStringLiteral("previousSheet"));
        QQuickItem *next = w.find(QStringLiteral("nextSheet"));
        QVERIFY(previous && next);
        QCOMPARE(QQmlProperty::read(previous, QStringLiteral("Accessible.name"), qmlContext(previous)).toString(),
                 QStringLiteral("Previous sheet"));
        QCOMPARE(QQmlProperty::read(next, QStringLiteral("Accessible.name"), qmlContext(next)).toString(),
                 QStringLiteral("Next sheet"));
        QCOMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 1 of 1"));
        QVERIFY(!previous->isEnabled());
        QVERIFY(!next->isEnabled());

        w.setRows(copies(60));
        QTRY_COMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 1 of 3"));
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        w.click(next);
        QCOMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 2 of 3"));
        QVERIFY(previous->isEnabled());
        w.click(next);
        QCOMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 3 of 3"));
        QVERIFY(!next->isEnabled());
        w.click(next);
        QCOMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 3 of 3"));
        w.click(previous);
        QCOMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 2 of 3"));
    }

    // Showing sheet 3, then deleting rows down to one sheet: that sheet is shown, and its picture.
    void pageClampedAfterRowsDeleted()
    {
        Window w;
        QVERIFY(w.show());
        w.setRows(copies(60));
        QTRY_COMPARE(w.preview()->pages(), 3);
        w.preview()->setPage(2);
        QCOMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 3 of 3"));
        w.setRows(copies(5));
        QTRY_COMPARE(text(w, QStringLiteral("sheetNumber")), QStringLiteral("Sheet 1 of 1"));
        QCOMPARE(w.preview()->shown(), 0);
        QCOMPARE(w.preview()->page(), 2);
        const RenderJob job = w.store.renderJob();
        QTRY_COMPARE(shownPicture(w), *LabelRenderer::pageImage(job, 0, 4));
    }

    // Both buttons need labels, a sheet they fit on, and no document being made.
    void buttons_data()
    {
        QTest::addColumn<QList<LabelRow>>("rows");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("sheetProblem");
        QTest::addColumn<QString>("inSummary");
        QTest::newRow("no labels") << QList<LabelRow>() << 99.0 << false << QString() << QString();
        QTest::newRow("labels on a sheet that fits") << copies(3) << 99.0 << true << QString() << QString();
        QTest::newRow("labels 1 mm too wide: shown, but not printable")
            << copies(3) << 102.5 << false << QString()
            << QStringLiteral("The labels do not fit on the page. With a left margin of 6 mm the labels reach "
                              "211 mm, but the page is 210 mm wide: make the left margin smaller.");
        QTest::newRow("a label width of 0: no picture")
            << copies(3) << 0.0 << false
            << QStringLiteral("The label width must be more than 0 and at most 2000 mm. Check the Sheet tab.")
            << QString();
    }
    void buttons()
    {
        QFETCH(QList<LabelRow>, rows);
        QFETCH(double, labelWidth);
        QFETCH(bool, enabled);
        QFETCH(QString, sheetProblem);
        QFETCH(QString, inSummary);
        Window w;
        QVERIFY(w.show());
        LabelDoc doc = w.store.doc();
        doc.rows = rows;
        doc.sheetID = QStringLiteral("custom");
        doc.custom.labelWidth = labelWidth; // two columns from 6 mm on a 210 mm page
        w.store.setDoc(doc);
        QTRY_VERIFY(!w.store.checking());
        QCOMPARE(::enabled(w, QStringLiteral("print")), enabled);
        QCOMPARE(::enabled(w, QStringLiteral("saveAsPDF")), enabled);
        if (sheetProblem.isEmpty()) {
            QVERIFY(!w.find(QStringLiteral("sheetProblem")));
            QTRY_VERIFY(w.find(QStringLiteral("picture")));
        } else {
            QCOMPARE(text(w, QStringLiteral("sheetProblem")), sheetProblem);
            QTest::qWait(2 * PreviewState::waitMilliseconds);
            QVERIFY(!w.find(QStringLiteral("picture")));
        }
        QVERIFY2(text(w, QStringLiteral("summary")).contains(inSummary), qPrintable(text(w, QStringLiteral("summary"))));
    }

    // Nothing is drawn within a quarter second of an edit; then the picture of the new input.
    void pictureWaitsAfterAnEdit()
    {
        Window w;
        QVERIFY(w.show());
        w.setRows(copies(3));
        QTRY_VERIFY(!w.preview()->picture().isEmpty());
        // Each picture's arrival is timed as it comes, so a slow machine cannot make the test
        // look past the quarter second before it looks.
        QElapsedTimer clock;
        QList<qint64> arrivals;
        connect(w.preview(), &PreviewState::pictureChanged, this, [&] { arrivals.append(clock.elapsed()); });
        clock.start();
        w.setRows(copies(30));
        QTRY_COMPARE(arrivals.size(), 1);
        QVERIFY2(arrivals.first() >= PreviewState::waitMilliseconds, qPrintable(QString::number(arrivals.first())));
    }

    // Edits in quick succession give one picture, of the last input.
    void olderInputsAreNeverShown()
    {
        Window w;
        QVERIFY(w.show());
        QTRY_VERIFY(!w.preview()->picture().isEmpty());
        QSignalSpy pictures(w.preview(), &PreviewState::pictureChanged);
        for (int count : {5, 10, 15, 20}) {
            w.setRows(copies(count));
            QTest::qWait(PreviewState::waitMilliseconds / 2);
        }
        QTRY_COMPARE(pictures.count(), 1);
        QTest::qWait(2 * PreviewState::waitMilliseconds);
        QCOMPARE(pictures.count(), 1);
        const RenderJob job = w.store.renderJob();
        QCOMPARE(shownPicture(w), *LabelRenderer::pageImage(job, 0, 4));
    }

    // A drawing already under way when the input changes is dropped, never shown. The worker
    // threads are held up, so that the older drawing is surely not finished when the input
    // changes, on any machine.
    void anOvertakenDrawingIsNeverShown()
    {
        Window w;
        QVERIFY(w.show());
        QTRY_VERIFY(!w.preview()->picture().isEmpty());
        QSignalSpy pictures(w.preview(), &PreviewState::pictureChanged);
        QThreadPool *pool = &w.preview()->drawingPool();
        QSemaphore gate;
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([&gate] { gate.acquire(); });

        w.setRows(copies(5));
        QTest::qWait(400);
        w.setRows(copies(10));
        QTest::qWait(400);
        QCOMPARE(pictures.count(), 0);
        gate.release(pool->maxThreadCount());
        QTRY_COMPARE(pictures.count(), 1);
        // Whatever the older drawing still gives, once it is over, must not reach the pane.
        pool->waitForDone();
        QTest::qWait(50);
        QCOMPARE(pictures.count(), 1);
        const RenderJob job = w.store.renderJob();
        QCOMPARE(job.rows.first().quantity, 10);
        QCOMPARE(shownPicture(w), *LabelRenderer::pageImage(job, 0, 4));
    }

    // Two quick presses make one document; the file gets exactly its bytes.
    void saveAsPDF()
    {
        QTemporaryDir dir;
        Window w;
        QVERIFY(w.show());
        w.setRows(distinct(60, 1000));
        QTRY_VERIFY(::enabled(w, QStringLiteral("saveAsPDF")));
        QSignalSpy preparing(w.preview(), &PreviewState::preparingChanged);
        QSignalSpy exporting(w.preview(), &PreviewState::exportingChanged);
        w.click(w.find(QStringLiteral("saveAsPDF")));
        QVERIFY(w.preview()->preparing());
        QVERIFY(!::enabled(w, QStringLiteral("saveAsPDF")));
        QVERIFY(!::enabled(w, QStringLiteral("print")));
        QVERIFY(w.find(QStringLiteral("preparing")));
        w.preview()->saveAsPDF();
        QTRY_VERIFY_WITH_TIMEOUT(w.preview()->exporting(), 300000); // long under sanitizers
        QCOMPARE(preparing.count(), 2);
        QCOMPARE(exporting.count(), 1);
        QVERIFY(!w.find(QStringLiteral("preparing")));
        QCOMPARE(w.preview()->progress(), 1.0);
        QCOMPARE(QFileInfo(w.preview()->exportFile()).fileName(), QStringLiteral("Labels.pdf"));

        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        QFileDialog *dialog = DialogDriver::waitForDialog();
        QVERIFY(dialog);
        DialogDriver::typeAndAccept(dialog, path);
        QTRY_VERIFY(!w.preview()->exporting());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const RenderJob job = w.store.renderJob();
        QCOMPARE(sameProcessComparable(file.readAll()),
                 sameProcessComparable(LabelRenderer::pdf(job).data));
    }

    // "Print" hands the finished document to the print settings and the dialog.
    void print()
    {
        QList<std::pair<int, QSizeF>> asked;
        Window w([&asked](QPrinter &printer, int pages) {
            asked.append({pages, printer.pageLayout().fullRect(QPageLayout::Millimeter).size() * Geometry::pointsPerMM});
            return false;
        });
        QVERIFY(w.show());
        // Long enough to make that the second press comes while the first document is made.
        w.setRows(distinct(60, 1000));
        QTRY_VERIFY(::enabled(w, QStringLiteral("print")));
        w.click(w.find(QStringLiteral("print")));
        QVERIFY(w.preview()->preparing());
        w.preview()->printLabels();
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 300000); // long under sanitizers
        QCOMPARE(asked.first().first, 2381);
        QVERIFY(qAbs(asked.first().second.width() - 595.28) < 0.01);
        QVERIFY(qAbs(asked.first().second.height() - 841.89) < 0.01);
        QTest::qWait(100);
        QCOMPARE(asked.size(), 1);
    }

    // After "Print" the pane says where the document went, or in red why it did not.
    void printNote_data()
    {
        QTest::addColumn<QString>("folder"); // under the test's folder, where the file goes
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("failed");
        QTest::newRow("printed to a file") << QString() << QStringLiteral("Printed to labels.pdf.") << false;
        QTest::newRow("a folder that is not there") << QStringLiteral("missing")
                                                    << QStringLiteral("Could not print to labels.pdf.") << true;
    }
    void printNote()
    {
        QFETCH(QString, folder);
        QFETCH(QString, note);
        QFETCH(bool, failed);
        QTemporaryDir dir;
        const QString file = QDir(dir.filePath(folder)).filePath(QStringLiteral("labels.pdf"));
        Window w([&file](QPrinter &printer, int) {
            printer.setOutputFileName(file);
            return true;
        });
        QVERIFY(w.show());
        w.setRows(copies(3));
        QTRY_VERIFY(::enabled(w, QStringLiteral("print")));
        QVERIFY(!w.find(QStringLiteral("printNote")));
        w.click(w.find(QStringLiteral("print")));
        QTRY_COMPARE_WITH_TIMEOUT(text(w, QStringLiteral("printNote")), note, 60000);
        QCOMPARE(w.window->findChild<QObject *>(QStringLiteral("preview"))->property("printFailed").toBool(), failed);
        QCOMPARE(QFile::exists(file), !failed);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
