// Printing at true size: the settings on the printer object for a sheet and for a roll, and real
// print jobs through a private CUPS server with a virtual PDF printer (cups-pdf), read back from
// the PDF files it writes: page count, page size, and every label decoded inside its own frame.
#include "decode.h"
#include "pdf.h"
#include "printing.h"
#include "printjob.h"
#include "sheet/geometry.h"

#include "doc/sheets.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>
#include <csignal>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using TestSupport::preset;

using Geometry::pointsPerMM;
const QString printerName = QStringLiteral("QuillmarkPDF");

QList<LabelRow> rows(int count)
{
    QList<LabelRow> made;
    for (int i = 0; i < count; ++i) {
        LabelRow row;
        row.code = QStringLiteral("QM-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        made.append(row);
    }
    return made;
}

QByteArray document(const SheetSpec &sheet, int labels)
{
    return LabelRenderer::pdf({.rows = rows(labels), .sheet = sheet, .start = 1,
        .symbology = Symbology::code128, .showText = true, .borders = false}).data;
}

QString run(const QString &program, const QStringList &arguments, int *status = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// A CUPS server of its own, in a folder of its own, with one cups-pdf queue that writes the
// jobs it gets into that folder. cups-pdf reads its settings only from /etc/cups, so the queue's
// settings file is put there under a name of its own while the server runs.
class PrivateCups {
public:
    ~PrivateCups()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(10000))
                server.kill();
        }
        if (!settings.isEmpty())
            QFile::remove(settings);
    }

    // Empty when the server runs; otherwise why it does not.
    QString start()
    {
        if (::geteuid() != 0)
            return QStringLiteral("the cups-pdf backend runs only for root");
        for (const char *needed : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf",
                                   "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"})
            if (!QFile::exists(QString::fromLatin1(needed)))
                return QStringLiteral("%1 is missing (packages cups, printer-driver-cups-pdf)").arg(QLatin1String(needed));
        if (!folder.isValid())
            return QStringLiteral("no temporary folder");
        // The filters run as the user lp and must reach the spool and temporary folders.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
        const QDir root(folder.path());
        for (const char *sub : {"conf", "spool", "tmp", "log", "state", "cache", "out", "cups-pdf"})
            root.mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(root.filePath(QStringLiteral("tmp")), QFile::Permissions(0x7777));
        socket = root.filePath(QStringLiteral("cups.sock"));
        out = root.filePath(QStringLiteral("out"));

        write(root.filePath(QStringLiteral("conf/cups-files.conf")),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nStateDir %1/state\n"
                             "CacheDir %1/cache\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\nFileDevice No\n"
                             "Sandboxing Relaxed\nSystemGroup root\n")
                  .arg(root.path()));
        write(root.filePath(QStringLiteral("conf/cupsd.conf")),
              QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                             "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
                             "<Location /admin>\n Order allow,deny\n Allow all\n</Location>\n"
                             "<Policy default>\n <Limit All>\n  Order deny,allow\n </Limit>\n</Policy>\n")
                  .arg(socket));
        removeStaleSettings();
        const QString instance = QStringLiteral("quillmark-test-%1").arg(::getpid());
        settings = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance);
        if (!write(settings, QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nLog %3\nLabel 1\n")
                                 .arg(out, root.filePath(QStringLiteral("cups-pdf")), root.filePath(QStringLiteral("log")))))
            return QStringLiteral("cannot write %1").arg(settings);

        server.setProcessChannelMode(QProcess::MergedChannels);
        // The server ends with the test, even when the test does not end well.
        server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server.start(QStringLiteral("/usr/sbin/cupsd"),
                     {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("conf/cupsd.conf")),
                      QStringLiteral("-s"), root.filePath(QStringLiteral("conf/cups-files.conf"))});
        if (!server.waitForStarted(10000))
            return QStringLiteral("cupsd does not start: %1").arg(server.errorString());
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
            QTest::qWait(100);
        if (!QFile::exists(socket))
            return QStringLiteral("cupsd does not listen: %1 %2").arg(QString::fromUtf8(server.readAll()), log());

        int status = 0;
        const QString said = run(QStringLiteral("/usr/sbin/lpadmin"),
                                 {QStringLiteral("-h"), socket, QStringLiteral("-p"), printerName, QStringLiteral("-E"),
                                  QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + instance, QStringLiteral("-P"),
                                  QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")},
                                 &status);
        if (status != 0)
            return QStringLiteral("lpadmin fails: %1").arg(said);
        // Every use of libcups in this process, Qt's included, talks to this server.
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        return {};
    }

    // The PDF files the printer has written, oldest first.
    QStringList printed() const
    {
        QStringList files;
        for (const QFileInfo &file : QDir(out).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            files.append(file.filePath());
        return files;
    }

    // Waits until the queue has no job left; false when one is still there after a minute.
    bool idle() const
    {
        for (int i = 0; i < 600; ++i) {
            cups_job_t *jobs = nullptr;
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printerName.toUtf8().constData(), 0,
                                            CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            if (active == 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    QString log() const
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(3000)) : QString();
    }

private:
    // Settings files left behind by earlier runs that ended without cleaning up.
    static void removeStaleSettings()
    {
        const QDir etc(QStringLiteral("/etc/cups"));
        for (const QString &name : etc.entryList({QStringLiteral("cups-pdf-quillmark-test-*.conf")})) {
            const qint64 pid = name.section(u'-', 4).section(u'.', 0, 0).toLongLong();
            if (pid > 0 && ::kill(pid_t(pid), 0) != 0)
                QFile::remove(etc.filePath(name));
        }
    }

    static bool write(const QString &path, const QString &text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/quillmark-cups-XXXXXX")};
    QProcess server;
    QString socket;
    QString out;
    QString settings;
};

struct PdfInfo {
    int pages = 0;
    QSizeF size; // of the first page, in points
};

PdfInfo pdfInfo(const QString &path)
{
    const QString text = run(QStringLiteral("pdfinfo"), {path});
    PdfInfo info;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        info.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// One page rasterised at `dpi`.
QImage page(const QString &pdf, int number, int dpi, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page%1").arg(number));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(number), QStringLiteral("-l"), QString::number(number),
                                     QStringLiteral("-singlefile"), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QString cupsProblem;

private Q_SLOTS:
    void initTestCase() { cupsProblem = cups.start(); }

    // Paper of the sheet's own size (named when it has a name), upright or turned, without
    // margins, the whole page, the job named "Labels".
    void settings_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<int>("orientation");
        // The printer's own name of a named paper; cups-pdf's list has Letter's size as AnsiA first.
        QTest::addColumn<QString>("media");
        QTest::newRow("A4, 21 labels") << QStringLiteral("a4-21") << QSizeF(595.28, 841.89)
                                       << int(QPageLayout::Portrait) << QStringLiteral("A4");
        QTest::newRow("US Letter") << QStringLiteral("letter-30") << QSizeF(612, 792) << int(QPageLayout::Portrait)
                                   << QStringLiteral("Letter|AnsiA");
        QTest::newRow("roll, 100 x 50 mm: landscape") << QStringLiteral("roll-100x50") << QSizeF(283.46, 141.73)
                                                     << int(QPageLayout::Landscape)
                                                     << QStringLiteral("Custom\\.283\\.46x141\\.73");
        QTest::newRow("shipping label, 100 x 150 mm") << QStringLiteral("roll-100x150") << QSizeF(283.46, 425.2)
                                                     << int(QPageLayout::Portrait)
                                                     << QStringLiteral("Custom\\.283\\.46x425\\.20");
    }
    void settings()
    {
        QFETCH(QString, sheet);
        QFETCH(QSizeF, points);
        QFETCH(int, orientation);
        QFETCH(QString, media);
        const std::optional<Printing::Document> read = Printing::read(document(preset(sheet), 1));
        QVERIFY(read);
        QCOMPARE(read->pages, 1);

        QPrinter printer(QPrinter::HighResolution);
        Printing::setUp(printer, read->firstPage);
        const QPageLayout layout = printer.pageLayout();
        const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size() * pointsPerMM;
        QVERIFY2(qAbs(paper.width() - points.width()) < 0.01 && qAbs(paper.height() - points.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(paper.width()).arg(paper.height())));
        QCOMPARE(int(layout.orientation()), orientation);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF());
        QVERIFY(printer.fullPage());
        QCOMPARE(printer.paperRect(QPrinter::Millimeter), printer.pageRect(QPrinter::Millimeter));
        QCOMPARE(printer.docName(), QStringLiteral("Labels"));

        if (!cupsProblem.isEmpty())
            return;
        printer.setPrinterName(printerName);
        const PrintJob::Request request = PrintJob::request(printer);
        QCOMPARE(request.printer, printerName);
        const auto option = [&request](const QByteArray &name) {
            for (const auto &[key, value] : request.options)
                if (key == name)
                    return value;
            return QByteArray();
        };
        QVERIFY2(QRegularExpression(QStringLiteral("^(%1)$").arg(media)).match(QString::fromUtf8(option("media"))).hasMatch(),
                 option("media").constData());
        QCOMPARE(option("print-scaling"), QByteArray("none"));
        QCOMPARE(option("fit-to-page"), QByteArray("false"));
        QCOMPARE(option("copies"), QByteArray("1"));
    }

    void notADocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty, as for an unusable sheet") << QByteArray();
        QTest::newRow("not a PDF") << QByteArray("hello");
        QTest::newRow("a cut-off PDF") << document(preset(QStringLiteral("a4-21")), 3).left(200);
    }
    // Nothing happens: no dialog, no job.
    void notADocument()
    {
        QFETCH(QByteArray, bytes);
        int asked = 0;
        QFuture<bool> sent = Printing::print(bytes, [&asked](QPrinter &, int) { return ++asked, true; });
        QVERIFY(sent.isFinished());
        QVERIFY(!sent.result());
        QCOMPARE(asked, 0);
    }

    // Printing to a file writes the document's own bytes, or only the pages asked for.
    void printToFile()
    {
        QTemporaryDir dir;
        const QByteArray pdf = document(preset(QStringLiteral("a4-21")), 50);
        const QString all = dir.filePath(QStringLiteral("all.pdf"));
        QFuture<bool> sent = Printing::print(pdf, [&all](QPrinter &printer, int pages) {
            printer.setOutputFileName(all);
            return pages == 3;
        });
        sent.waitForFinished();
        QVERIFY(sent.result());
        QFile file(all);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);

        const QString second = dir.filePath(QStringLiteral("second.pdf"));
        sent = Printing::print(pdf, [&second](QPrinter &printer, int) {
            printer.setOutputFileName(second);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
            return true;
        });
        sent.waitForFinished();
        QVERIFY(sent.result());
        const PdfInfo info = pdfInfo(second);
        QCOMPARE(info.pages, 1);
    }

    // A FIFO chosen as the file is written straight through, not replaced by a file of its own.
    void printToFifo()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.pdf"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The reader waits until the job opens the FIFO; a job that replaced it never does, and
        // the thread is left behind when the test gives up.
        auto reading = std::make_shared<std::promise<QByteArray>>();
        std::future<QByteArray> arrived = reading->get_future();
        std::thread([fifo, reading] {
            QFile file(fifo);
            reading->set_value(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }).detach();
        const QByteArray pdf = document(preset(QStringLiteral("a4-21")), 5);
        QFuture<bool> sent = Printing::print(pdf, [&fifo](QPrinter &printer, int) {
            printer.setOutputFileName(fifo);
            return true;
        });
        sent.waitForFinished();
        QVERIFY(sent.result());
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(arrived.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        QCOMPARE(arrived.get(), pdf);
    }

    // Real jobs through the print system, as the Print button sends them with the dialog's
    // choice made: the pages that arrive have the sheet's size and every label where it belongs.
    void throughCups_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QString>("range"); // the pages chosen in the dialog; empty for all
        QTest::addColumn<QList<int>>("pages"); // the document's pages that arrive, from 0
        QTest::newRow("two A4 sheets of 21") << QStringLiteral("a4-21") << 30 << QString() << QList<int>{0, 1};
        QTest::newRow("a 100 x 50 mm roll") << QStringLiteral("roll-100x50") << 2 << QString() << QList<int>{0, 1};
        QTest::newRow("only the second A4 sheet") << QStringLiteral("a4-21") << 30 << QStringLiteral("2")
                                                 << QList<int>{1};
    }
    void throughCups()
    {
        if (!cupsProblem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + cupsProblem));
        QFETCH(QString, sheet);
        QFETCH(int, labels);
        QFETCH(QString, range);
        QFETCH(QList<int>, pages);
        const SheetSpec spec = preset(sheet);
        const QByteArray pdf = document(spec, labels);
        const QStringList before = cups.printed();

        QFuture<bool> sent = Printing::print(pdf, [&range](QPrinter &printer, int) {
            printer.setPrinterName(printerName);
            if (!range.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(QPageRanges::fromString(range));
            }
            return printer.outputFormat() == QPrinter::NativeFormat;
        });
        sent.waitForFinished();
        QVERIFY2(sent.result(), qPrintable(cups.log()));
        QVERIFY2(cups.idle(), qPrintable(cups.log()));
        QStringList after = cups.printed();
        QTRY_VERIFY2_WITH_TIMEOUT((after = cups.printed()).size() == before.size() + 1, qPrintable(cups.log()), 30000);
        const QString arrived = after.last();

        const PdfInfo info = pdfInfo(arrived);
        QCOMPARE(info.pages, pages.size());
        const QSizeF size(spec.pageWidth * pointsPerMM, spec.pageHeight * pointsPerMM);
        QVERIFY2(qAbs(info.size.width() - size.width()) <= 1 && qAbs(info.size.height() - size.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(info.size.width()).arg(info.size.height())));

        // Each label position holds its own label, whole: the label cut out of the page at its
        // frame decodes to its code.
        QTemporaryDir dir;
        const QList<QRectF> frames = Geometry::frames(spec);
        const int perPage = int(frames.size());
        // A common printer's 300 dpi, less for wide labels: zxing-cpp 1.4 aborts on bars much
        // wider than 800 pixels.
        const int dpi = std::min(300, int(800 * 25.4 / spec.labelWidth));
        const double pixelsPerMM = dpi / 25.4;
        for (int arrivedPage = 0; arrivedPage < pages.size(); ++arrivedPage) {
            const int p = pages[arrivedPage];
            const QImage image = page(arrived, arrivedPage + 1, dpi, dir.path());
            QVERIFY(!image.isNull());
            for (int slot = 0; slot < std::min(perPage, labels - p * perPage); ++slot) {
                const QRectF frame = frames[slot];
                const QImage label = image.copy(QRectF(frame.topLeft() * pixelsPerMM, frame.size() * pixelsPerMM).toRect());
                const QList<TestSupport::Decoded> found = TestSupport::decodeAll(label, {Symbology::code128});
                QCOMPARE(found.size(), 1);
                QCOMPARE(found.first().text, rows(labels)[p * perPage + slot].code);
            }
        }
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
