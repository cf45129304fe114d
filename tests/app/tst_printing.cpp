// Printing at true size: the settings on the printer object for a sheet and for a roll, and real
// print jobs through a private CUPS server with a virtual PDF printer (cups-pdf), read back from
// the PDF files it writes: page count, page size, and every label decoded inside its own frame.
// Two label printers with CUPS's own Zebra and DYMO drivers keep the jobs they get, so that the
// resolution a job was drawn for, its bytes and its paper can be read back from the server.
#include "decode.h"
#include "destination.h"
#include "pdf.h"
#include "printdialogs.h"
#include "printing.h"
#include "printjob.h"
#include "sheet/geometry.h"

#include "doc/sheets.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>
#include <cups/pwg.h>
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
// Label printers of CUPS's sample drivers: the Zebra ZPL one takes any paper size and prints at
// 203 dpi unless told otherwise; the DYMO one prints at 300 dpi on its own ten paper sizes only.
const QString zebra = QStringLiteral("QuillmarkZebra");
const QString dymo = QStringLiteral("QuillmarkDymo");
// An instance of the Zebra printer for which the user saved 600 dpi.
const QString zebraFine = zebra + QStringLiteral("/fine");
// Where Qt's print dialog leaves the printer options the user chose (its private PPK_CupsOptions).
constexpr auto dialogOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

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

// A label-printer roll of one label of this size, in millimetres.
SheetSpec roll(double width, double height)
{
    return {.id = QStringLiteral("custom"), .name = QStringLiteral("Roll"), .pageWidth = width, .pageHeight = height,
            .columns = 1, .rows = 1, .labelWidth = width, .labelHeight = height, .top = 0, .left = 0};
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
        if (const QString problem = addLabelPrinters(root, instance); !problem.isEmpty())
            return problem;
        // The printer object starts on the default printer, which must take the sheets' sizes for
        // the settings on it to hold: Qt drops a page size the printer does not offer.
        run(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-h"), socket, QStringLiteral("-d"), printerName}, &status);
        if (status != 0)
            return QStringLiteral("%1 cannot be made the default").arg(printerName);
        // Every use of libcups in this process, Qt's included, talks to this server, and reads
        // the saved options from the folder's own lpoptions.
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        qputenv("CUPS_SERVERROOT", root.filePath(QStringLiteral("client")).toLocal8Bit());
        return {};
    }

    // The file of the job's document as the server keeps it.
    QString spooled(int job) const
    {
        return QDir(folder.path()).filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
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
    // The Zebra and DYMO queues with PPDs compiled from CUPS's sample drivers, accepting jobs but
    // stopped, so that they keep them; and the saved options of the Zebra's "fine" instance.
    QString addLabelPrinters(const QDir &root, const QString &instance)
    {
        for (const char *needed : {"/usr/bin/ppdc", "/usr/share/cups/drv/sample.drv", "/usr/sbin/cupsaccept",
                                   "/usr/sbin/cupsdisable"})
            if (!QFile::exists(QString::fromLatin1(needed)))
                return QStringLiteral("%1 is missing (packages cups-ppdc, cups-common, cups-client)").arg(QLatin1String(needed));
        const QString ppds = root.filePath(QStringLiteral("ppd"));
        int status = 0;
        QString said = run(QStringLiteral("/usr/bin/ppdc"), {QStringLiteral("-d"), ppds, QStringLiteral("/usr/share/cups/drv/sample.drv")}, &status);
        if (status != 0)
            return QStringLiteral("ppdc fails: %1").arg(said);
        for (const auto &[queue, ppd] : {std::pair{zebra, QStringLiteral("zebra.ppd")}, std::pair{dymo, QStringLiteral("dymo.ppd")}}) {
            said = run(QStringLiteral("/usr/sbin/lpadmin"),
                       {QStringLiteral("-h"), socket, QStringLiteral("-p"), queue, QStringLiteral("-v"),
                        QStringLiteral("cups-pdf:/") + instance, QStringLiteral("-P"), QDir(ppds).filePath(ppd)},
                       &status);
            if (status == 0)
                said = run(QStringLiteral("/usr/sbin/cupsaccept"), {QStringLiteral("-h"), socket, queue}, &status);
            if (status == 0)
                said = run(QStringLiteral("/usr/sbin/cupsdisable"), {QStringLiteral("-h"), socket, queue}, &status);
            if (status != 0)
                return QStringLiteral("%1 cannot be set up: %2").arg(queue, said);
        }
        root.mkpath(QStringLiteral("client"));
        if (!write(root.filePath(QStringLiteral("client/lpoptions")),
                   QStringLiteral("Dest %1 Resolution=600dpi\n").arg(zebraFine)))
            return QStringLiteral("cannot write lpoptions");
        return {};
    }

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

// The newest job the queue keeps; 0 when it keeps none.
int newestJob(const QString &queue)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

// One attribute of a job as the server keeps it, as text; empty when it has none.
QByteArray jobAttribute(int job, const char *name)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, name);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QByteArray value;
    if (ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO)) {
        char text[512];
        ippAttributeString(attribute, text, sizeof text);
        value = text;
    }
    ippDelete(response);
    return value;
}

// The size of a media name in millimetres, by libcups's own tables of PWG, PPD ("Custom.WxH"
// included) and legacy names.
QSizeF mediaSize(const QByteArray &media)
{
    const pwg_media_t *found = pwgMediaForPWG(media.constData());
    if (!found)
        found = pwgMediaForPPD(media.constData());
    if (!found)
        found = pwgMediaForLegacy(media.constData());
    return found ? QSizeF(found->width / 100.0, found->length / 100.0) : QSizeF();
}

// The printer chosen, with the printer option the user chose in the dialog when there is one.
bool choose(QPrinter &printer, const QString &name, const QString &resolution)
{
    printer.setPrinterName(name);
    if (!resolution.isEmpty())
        printer.printEngine()->setProperty(dialogOptionsKey, QStringList{QStringLiteral("Resolution"), resolution});
    return printer.printerName() == name;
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
        const PrintJob::Request request = PrintJob::request(printer, Printing::layout(read->firstPage));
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
        int redrawn = 0;
        QFuture<Printing::Outcome> sent = Printing::print(bytes, [&asked](QPrinter &, int) { return ++asked, true; },
                                                          std::nullopt, [&redrawn](int) { return ++redrawn, QByteArray(); });
        QVERIFY(sent.isFinished());
        QVERIFY(!sent.result().sent);
        QVERIFY(sent.result().note.isEmpty());
        QCOMPARE(asked, 0);
        QCOMPARE(redrawn, 0);
    }

    // Printing to a file writes the document's own bytes, or only the pages asked for.
    void printToFile()
    {
        QTemporaryDir dir;
        const QByteArray pdf = document(preset(QStringLiteral("a4-21")), 50);
        const QString all = dir.filePath(QStringLiteral("all.pdf"));
        QFuture<Printing::Outcome> sent = Printing::print(pdf, [&all](QPrinter &printer, int pages) {
            printer.setOutputFileName(all);
            return pages == 3;
        });
        sent.waitForFinished();
        QVERIFY(sent.result().sent);
        QCOMPARE(sent.result().note, QStringLiteral("Printed to all.pdf."));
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
        QVERIFY(sent.result().sent);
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
        QFuture<Printing::Outcome> sent = Printing::print(pdf, [&fifo](QPrinter &printer, int) {
            printer.setOutputFileName(fifo);
            return true;
        });
        sent.waitForFinished();
        QVERIFY(sent.result().sent);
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

        QFuture<Printing::Outcome> sent = Printing::print(pdf, [&range](QPrinter &printer, int) {
            printer.setPrinterName(printerName);
            if (!range.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(QPageRanges::fromString(range));
            }
            return printer.outputFormat() == QPrinter::NativeFormat;
        });
        sent.waitForFinished();
        QVERIFY2(sent.result().sent, qPrintable(cups.log()));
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

    // How CUPS writes resolutions, and what a document can be drawn for.
    void parseResolution_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("dpi"); // 0: none
        QTest::newRow("dots per inch") << QByteArray("203dpi") << 203;
        QTest::newRow("the same both ways") << QByteArray("300x300dpi") << 300;
        QTest::newRow("finer across: the coarser") << QByteArray("600x300dpi") << 300;
        QTest::newRow("finer along: the coarser") << QByteArray("300x600dpi") << 300;
        QTest::newRow("dots per centimetre") << QByteArray("118dpcm") << 300;
        QTest::newRow("8 dots per millimetre") << QByteArray("8dpmm") << 203;
        QTest::newRow("12 dots per millimetre") << QByteArray("12dpmm") << 305;
        QTest::newRow("capitals") << QByteArray("300DPI") << 300;
        QTest::newRow("a quality, not a resolution") << QByteArray("Normal") << 0;
        QTest::newRow("no unit") << QByteArray("300") << 0;
        QTest::newRow("coarser than any document") << QByteArray("60dpi") << 0;
        QTest::newRow("finer than any document") << QByteArray("9600dpi") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void parseResolution()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, dpi);
        QCOMPARE(Destination::parseResolution(text), dpi ? std::optional<int>(dpi) : std::nullopt);
    }

    // The smallest paper that holds the page as it is, else turned, with a point to spare for
    // sizes in whole points.
    void paperFor_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QString>("paper"); // empty: none
        QTest::newRow("the smallest that holds it upright") << QSizeF(50, 25) << QStringLiteral("wide");
        QTest::newRow("upright before a smaller one turned") << QSizeF(60, 20) << QStringLiteral("wide");
        QTest::newRow("turned when none holds it upright") << QSizeF(88, 25) << QStringLiteral("long");
        QTest::newRow("a point short still holds it") << QSizeF(28.9, 89.2) << QStringLiteral("long");
        QTest::newRow("two points short does not") << QSizeF(29.3, 89) << QStringLiteral("large");
        QTest::newRow("none holds it") << QSizeF(100, 150) << QString();
    }
    void paperFor()
    {
        QFETCH(QSizeF, page);
        QFETCH(QString, paper);
        const QList<Destination::Paper> papers{{"long", QStringLiteral("Long"), QSizeF(28.58, 88.9)},
                                               {"large", QStringLiteral("Large"), QSizeF(80, 100)},
                                               {"wide", QStringLiteral("Wide"), QSizeF(62, 30)}};
        const std::optional<Destination::Paper> found = Destination::paperFor(page, papers);
        QCOMPARE(found ? QString::fromUtf8(found->name) : QString(), paper);
    }

    // The resolution of the chosen printer: chosen in the dialog, else saved by the user, else
    // the printer's default from its driver.
    void resolution_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("chosen"); // in the dialog; empty for none
        QTest::addColumn<int>("dpi");
        QTest::newRow("Zebra: its default") << zebra << QString() << 203;
        QTest::newRow("Zebra: 300 dpi chosen") << zebra << QStringLiteral("300dpi") << 300;
        QTest::newRow("Zebra: 600 dpi saved for an instance") << zebraFine << QString() << 600;
        QTest::newRow("Zebra: chosen wins over saved") << zebraFine << QStringLiteral("203dpi") << 203;
        QTest::newRow("DYMO: its default") << dymo << QString() << 300;
        QTest::newRow("DYMO: 203 dpi chosen") << dymo << QStringLiteral("203dpi") << 203;
    }
    void resolution()
    {
        if (!cupsProblem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + cupsProblem));
        QFETCH(QString, printer);
        QFETCH(QString, chosen);
        QFETCH(int, dpi);
        QPrinter qprinter(QPrinter::HighResolution);
        QVERIFY(choose(qprinter, printer, chosen));
        const PrintJob::Request request = PrintJob::request(qprinter, qprinter.pageLayout());
        const std::optional<Destination::Facts> facts = Destination::ask(request.printer);
        QVERIFY(facts);
        QCOMPARE(Printing::resolution(request, *facts), std::optional<int>(dpi));
    }

    // The window's way in: the document drawn for one resolution goes to the printer, drawn
    // again for the printer's own when that differs; the job keeps the dialog's options.
    void redraw_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("madeFor"); // 0: for no printer in particular
        QTest::addColumn<int>("asked");   // the resolution the redraw is asked for; 0: not asked
        QTest::newRow("Zebra, drawn for no printer") << zebra << QString() << 0 << 203;
        QTest::newRow("Zebra at 300 dpi chosen, drawn for 203") << zebra << QStringLiteral("300dpi") << 203 << 300;
        QTest::newRow("Zebra at its 203 dpi, drawn for 300") << zebra << QString() << 300 << 203;
        QTest::newRow("DYMO at its 300 dpi, drawn for 203") << dymo << QString() << 203 << 300;
        QTest::newRow("Zebra, already drawn for its 203 dpi") << zebra << QString() << 203 << 0;
        QTest::newRow("DYMO at 203 dpi chosen, already drawn for it") << dymo << QStringLiteral("203dpi") << 203 << 0;
    }
    void redraw()
    {
        if (!cupsProblem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + cupsProblem));
        QFETCH(QString, printer);
        QFETCH(QString, chosen);
        QFETCH(int, madeFor);
        QFETCH(int, asked);
        const SheetSpec sheet = preset(QStringLiteral("roll-50x25"));
        const QByteArray pdf = document(sheet, 1);
        const QByteArray again = document(sheet, 2);
        QVERIFY(pdf != again);
        const int before = newestJob(printer);

        bool chose = false;
        PrintDialogs dialogs([&](QPrinter &qprinter, int) { return chose = choose(qprinter, printer, chosen); });
        QSignalSpy printed(&dialogs, &Printer::printed);
        QList<int> redrawnFor;
        QMutex redrawing;
        const Printer::Redraw redraw = [&](int dpi) {
            const QMutexLocker lock(&redrawing);
            redrawnFor.append(dpi);
            return again;
        };
        dialogs.print(pdf, madeFor ? std::optional<int>(madeFor) : std::nullopt, redraw);
        QVERIFY(chose);
        QVERIFY(printed.wait(60000));
        QVERIFY2(printed.first().at(0).toBool(), qPrintable(printed.first().at(1).toString() + cups.log()));
        const QMutexLocker lock(&redrawing);
        QCOMPARE(redrawnFor, asked ? QList<int>{asked} : QList<int>());
        const int printerDPI = asked ? asked : madeFor;
        QVERIFY2(printed.first().at(1).toString().contains(QStringLiteral(", drawn for its %1 dpi.").arg(printerDPI)),
                 qPrintable(printed.first().at(1).toString()));

        const int job = newestJob(printer);
        QVERIFY(job > before);
        QFile spooled(cups.spooled(job));
        QVERIFY2(spooled.open(QIODevice::ReadOnly), qPrintable(spooled.fileName()));
        QCOMPARE(spooled.readAll(), asked ? again : pdf);
        if (!chosen.isEmpty())
            QCOMPARE(jobAttribute(job, "Resolution"), chosen.toUtf8());
    }

    // A printer that takes only its own paper sizes gets the smallest that holds the label, as
    // it is or else turned, never its default paper to shrink the label onto; when none holds
    // it, nothing is printed and the window says why.
    void paper_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<QSizeF>("paper"); // the job's, in points as the driver gives it; empty: no job
        QTest::addColumn<QString>("note");  // the sentence for the window, as a pattern
        const QString sent = QStringLiteral("^Sent to %1, drawn for its %2 dpi\\.");
        const QString elsewhere = QStringLiteral(" It has no paper of %1 \u00d7 %2 mm, so the pages go on its %3 \u00d7 %4 mm paper\\.$");
        QTest::newRow("DYMO, 50 x 25 mm: its 3.5 in disk paper") << dymo << preset(QStringLiteral("roll-50x25"))
            << QSizeF(153, 198) << sent.arg(dymo).arg(300) + elsewhere.arg(50).arg(25).arg(54).arg(QStringLiteral("69\\.\\d"));
        QTest::newRow("DYMO, 40 x 30 mm: the same") << dymo << preset(QStringLiteral("roll-40x30"))
            << QSizeF(153, 198) << sent.arg(dymo).arg(300) + elsewhere.arg(40).arg(30).arg(54).arg(QStringLiteral("69\\.\\d"));
        QTest::newRow("DYMO, 80 x 25 mm: its address paper, turned") << dymo << roll(80, 25) << QSizeF(81, 252)
            << sent.arg(dymo).arg(300) + elsewhere.arg(80).arg(25).arg(QStringLiteral("28\\.6")).arg(QStringLiteral("88\\.9"));
        QTest::newRow("DYMO, its own address size") << dymo << roll(28.58, 88.9) << QSizeF(81, 252)
            << sent.arg(dymo).arg(300) + QStringLiteral("$");
        QTest::newRow("DYMO, 100 x 150 mm: no paper holds it") << dymo << preset(QStringLiteral("roll-100x150")) << QSizeF()
            << QStringLiteral("^%1 has no paper size that holds 100 \u00d7 150 mm pages; nothing was printed\\.$").arg(dymo);
        QTest::newRow("Zebra, 50 x 25 mm: its own size, as it takes any") << zebra << preset(QStringLiteral("roll-50x25"))
            << QSizeF(141.73, 70.87) << sent.arg(zebra).arg(203) + QStringLiteral("$");
    }
    void paper()
    {
        if (!cupsProblem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + cupsProblem));
        QFETCH(QString, printer);
        QFETCH(SheetSpec, sheet);
        QFETCH(QSizeF, paper);
        QFETCH(QString, note);
        const QByteArray pdf = document(sheet, 1);
        const int before = newestJob(printer);

        QFuture<Printing::Outcome> sent = Printing::print(
            pdf, [&printer](QPrinter &qprinter, int) { return choose(qprinter, printer, QString()); }, std::nullopt,
            [&sheet](int) { return document(sheet, 1); });
        sent.waitForFinished();
        const Printing::Outcome outcome = sent.result();
        QVERIFY2(QRegularExpression(note).match(outcome.note).hasMatch(), qPrintable(outcome.note));
        QCOMPARE(outcome.sent, !paper.isEmpty());
        const int job = newestJob(printer);
        if (paper.isEmpty()) {
            QCOMPARE(job, before);
            return;
        }
        QVERIFY(job > before);
        const QByteArray media = jobAttribute(job, "media");
        const QSizeF size = mediaSize(media);
        QVERIFY2(qAbs(size.width() - paper.width() / pointsPerMM) < 0.05 &&
                     qAbs(size.height() - paper.height() / pointsPerMM) < 0.05,
                 media.constData());
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
