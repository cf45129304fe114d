// quillmark-batch with unusual files: inputs that are no regular file or too large, lists read in
// pieces with characters and lines cut between them, outputs that
// are standard output, devices, FIFOs or descriptors, outputs that would replace an input or each
// other, temporaries left by a killed write, names that are not UTF-8, failures while rows are
// checked in the background, and documents that repeat a row id.
#include "decode.h"
#include "pdftools.h"
#include "testsupport.h"

#include "doc/docfile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using TestSupport::readFile;
using TestSupport::row;
using TestSupport::writeFile;

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the command; "input" goes to its standard input. limitFileSize makes every file it
// writes stop at that many bytes, as a full disk does.
Run batch(const QStringList &arguments, const QByteArray &input = {}, rlim_t limitFileSize = 0)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    process.setProcessEnvironment(environment);
    if (limitFileSize) {
        process.setChildProcessModifier([limitFileSize] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {limitFileSize, limitFileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(TestSupport::batchPath(), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

QStringList lines(const QString &text) { return text.split(u'\n', Qt::SkipEmptyParts); }

// Enough rows that their checks run in the background.
QByteArray longDocument()
{
    LabelDoc doc;
    for (int i = 0; i < 5000; ++i)
        doc.rows.append(row(QStringLiteral("ROW-%1").arg(i)));
    return DocFile::encode(doc);
}

// Rows "F000001,filler" up to `offset` bytes of an ASCII-compatible list, or of a UTF-16 list
// (two bytes a character, after its marker) when `utf16` says so.
void fillTo(QByteArray &list, qsizetype offset, bool utf16)
{
    const auto append = [&](const QByteArray &ascii) {
        for (const char c : ascii)
            utf16 ? list.append(c).append('\0') : list.append(c);
    };
    const qsizetype width = utf16 ? 2 : 1;
    for (int i = 0; list.size() + 64 * width < offset; ++i)
        append(QByteArray("F") + QByteArray::number(i).rightJustified(6, '0') + ",filler\n");
    append("G," + QByteArray((offset - list.size()) / width - 3, 'x') + "\n");
}

// The codes, texts and quantities of a written document.
QStringList rowsOf(const QByteArray &document)
{
    QStringList rows;
    for (const LabelRow &row : DocFile::decode(document).value_or(LabelDoc()).rows)
        rows.append(row.code + u'|' + row.text + u'|' + QString::number(row.quantity));
    return rows;
}

} // namespace

class BatchFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // Inputs the command must refuse at once, with one line and status 2, writing nothing.
    void adversarialInputs_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString notRegular = QStringLiteral("%1 could not be read: it is not a regular file.");
        const QString tooLarge = QStringLiteral("%1 is larger than 256 MB; split it.");
        QTest::newRow("document: FIFO") << "--doc" << "FIFO" << notRegular;
        QTest::newRow("document: endless device") << "--doc" << "/dev/zero" << notRegular;
        QTest::newRow("document: folder") << "--doc" << "folder" << notRegular;
        QTest::newRow("document: larger than 256 MB") << "--doc" << "large" << tooLarge;
        QTest::newRow("list: FIFO") << "--csv" << "FIFO" << notRegular;
        QTest::newRow("list: larger than 256 MB") << "--csv" << "large" << tooLarge;
        QTest::newRow("list: endless standard input") << "--csv" << "-" << tooLarge;
    }
    void adversarialInputs()
    {
        QFETCH(QString, option);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString input = path(QStringLiteral("input"));
        if (kind == u"FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(input).constData(), 0600), 0);
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkpath(input));
        } else if (kind == u"large") {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(256) * 1024 * 1024 + 1));
        } else {
            input = kind;
        }
        QVERIFY(writeFile(path("out.json"), "the previous file"));
        QProcess process;
        if (input == u"-")
            process.setStandardInputFile(QStringLiteral("/dev/zero"));
        process.start(TestSupport::batchPath(), {option, input, "--write-doc", path("out.json"), "--check"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        const QString name = input == u"-" ? QStringLiteral("Standard input") : input;
        QCOMPARE(lines(QString::fromUtf8(process.readAllStandardError())),
                 QStringList{QStringLiteral("quillmark-batch: ") + message.arg(name)});
        QCOMPARE(readFile(path("out.json")), QByteArray("the previous file"));
    }

    // "-" reads standard input and writes standard output; the report lines then go to
    // standard error so that the output stays whole.
    void standardInputAndOutput_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("document") << "--write-doc" << QByteArray("{\"rows\":[");
        QTest::newRow("PDF") << "--pdf" << QByteArray("%PDF-");
        QTest::newRow("picture") << "--png" << QByteArray("\x89PNG");
    }
    void standardInputAndOutput()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, starts);
        const Run run = batch({"--csv", "-", option, "-", "--check"}, "A,Apple\nB,Banana\n");
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(starts), run.out.left(40).constData());
        QStringList errors = lines(run.err);
        QCOMPARE(errors.value(0), QStringLiteral("Added 2 rows."));
        QVERIFY2(errors.value(1).startsWith(QStringLiteral("2 labels on 1 sheet.")), qPrintable(run.err));
        if (option == u"--write-doc")
            QCOMPARE(DocFile::decode(run.out)->rows.size(), 2);
        if (option == u"--pdf")
            QCOMPARE(TestSupport::pdfInfo(run.out)->pages, 1);
        if (option == u"--png")
            QVERIFY(!QImage::fromData(run.out, "PNG").isNull());
    }

    // A list of several 2 MB pieces reads as standard input, read whole, does: cut inside a
    // character, between CR and LF inside a quoted field, inside a UTF-16 pair, and with what
    // tells the encoding only at the end.
    void listsInPieces_data()
    {
        constexpr qsizetype piece = 2 * 1024 * 1024;
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("special"); // rows the cuts go through, and the last
        QTest::addColumn<QString>("repair");      // the sentence the note ends with

        QByteArray utf8 = "Code,Text,Qty\n";
        fillTo(utf8, piece - 6, false);
        utf8 += "X,Caf\xC3\xA9,2\n"; // the first cut between the halves of "é"
        fillTo(utf8, 2 * piece - 7, false);
        utf8 += "Y,\"one\r\ntwo\",3\r\n"; // the second between CR and LF in quotes
        utf8 += "Z,end \xE9,2\n";
        QTest::newRow("UTF-8 read as Windows-1252 at the end")
            << utf8 << QStringList{u"X|Café|2"_qs, "Y|one\ntwo|3", u"Z|end é|2"_qs}
            << "Some characters were not valid UTF-8 and were read as Windows-1252.";

        QByteArray utf16("\xFF\xFE");
        for (const char c : QByteArray("Code;Text;Qty\n"))
            utf16.append(c).append('\0');
        fillTo(utf16, piece - 6, true);
        // The halves of the pair in "X;😀;2" on either side of the cut, and a lone half at the end.
        utf16 += QByteArray("X\0;\0\x3D\xD8\x00\xDE;\0" "2\0\n\0Z\0;\0\x3D\xD8", 20);
        QTest::newRow("UTF-16 with a pair across the cut")
            << utf16 << QStringList{u"X|😀|2"_qs, u"Z|\uFFFD|1"_qs}
            << "Some characters were not valid UTF-16 and were replaced by \"\uFFFD\".";
    }
    void listsInPieces()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, special);
        QFETCH(QString, repair);
        QVERIFY(writeFile(path("list.csv"), list));
        const Run byPath = batch({"--csv", path("list.csv"), "--write-doc", path("pieces.json")});
        const Run whole = batch({"--csv", "-", "--write-doc", path("whole.json")}, list);
        QCOMPARE(byPath.status, 0);
        QCOMPARE(whole.status, 0);
        QCOMPARE(byPath.err, whole.err);
        QVERIFY2(byPath.err.trimmed().endsWith(repair), qPrintable(byPath.err));
        const QStringList rows = rowsOf(readFile(path("pieces.json")));
        QVERIFY(rows.size() > 50000);
        for (const QString &row : special)
            QVERIFY2(rows.contains(row), qPrintable(row));
        QCOMPARE(rows.last(), special.last());
        QVERIFY(rows == rowsOf(readFile(path("whole.json"))));

        // Only the rows a picture shows are kept; the rest are still counted in the note.
        const Run picture = batch({"--csv", path("list.csv"), "--png", path("pieces.png")});
        const Run picturedWhole = batch({"--csv", "-", "--png", path("whole.png")}, list);
        QCOMPARE(picture.status, 0);
        QCOMPARE(picture.err, byPath.err);
        QCOMPARE(picturedWhole.err, byPath.err);
        QVERIFY(picture.err.startsWith(QStringLiteral("Added %L1 rows.").arg(rows.size())));
        QVERIFY(readFile(path("pieces.png")) == readFile(path("whole.png")));
    }

    // A device, a FIFO and a descriptor's name are written through and stay what they are.
    void specialOutputsAreWrittenThrough_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("character device") << "device";
        QTest::newRow("FIFO") << "FIFO";
    }
    void specialOutputsAreWrittenThrough()
    {
        QFETCH(QString, kind);
        const QString target = path(QStringLiteral("target"));
        const QByteArray native = QFile::encodeName(target);
        if (kind == u"device" && ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device needs root");
        if (kind == u"FIFO")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        struct stat before = {};
        QCOMPARE(::stat(native.constData(), &before), 0);

        QByteArray received;
        QThread *reader = nullptr;
        if (kind == u"FIFO") {
            reader = QThread::create([&] {
                QFile fifo(target);
                if (fifo.open(QIODevice::ReadOnly))
                    received = fifo.readAll();
            });
            reader->start();
        }
        const Run run = batch({"--csv", "-", "--write-doc", target}, "A,Apple\n");
        if (reader) {
            QVERIFY(reader->wait(60000));
            delete reader;
        }
        QCOMPARE(run.status, 0);
        struct stat after = {};
        QCOMPARE(::stat(native.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        if (kind == u"FIFO")
            QCOMPARE(DocFile::decode(received)->rows.value(0).code, QStringLiteral("A"));
    }

    // /dev/stdout on a log opened for appending adds to the log; it is not replaced.
    void standardOutputByNameAppendsToTheLog()
    {
        QVERIFY(writeFile(path("list.csv"), "A,Apple\n"));
        QVERIFY(writeFile(path("log"), "earlier lines\n"));
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.start(QStringLiteral("/bin/sh"),
                    {"-c", QStringLiteral("'%1' --csv '%2' --write-doc /dev/stdout >> '%3'")
                               .arg(TestSupport::batchPath(), path("list.csv"), path("log"))});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        const QByteArray log = readFile(path("log"));
        QVERIFY2(log.startsWith("earlier lines\n{\"rows\":[{"), log.left(60).constData());
        QCOMPARE(DocFile::decode(log.mid(14))->rows.value(0).code, QStringLiteral("A"));
    }

    // Every output that fails while the rows are still checked in the background ends the
    // command with its one line and status 2, never a crash.
    void failureWhileCheckingInTheBackground_data()
    {
        QTest::addColumn<QStringList>("action");
        const QString missing = QStringLiteral("no/such/folder/out");
        QTest::newRow("document") << QStringList{"--write-doc", missing, "--check"};
        QTest::newRow("PDF") << QStringList{"--pdf", missing};
        QTest::newRow("picture") << QStringList{"--png", missing};
    }
    void failureWhileCheckingInTheBackground()
    {
        QFETCH(QStringList, action);
        QVERIFY(writeFile(path("doc.json"), longDocument()));
        action[1] = path(action[1]);
        const Run run = batch(QStringList{"--doc", path("doc.json")} + action);
        QCOMPARE(run.status, 2);
        QCOMPARE(lines(run.err), QStringList{QStringLiteral("quillmark-batch: %1 could not be written: No such file or directory").arg(action[1])});
    }

    // A write cut short names the system's reason; the previous file stays as it was.
    void fullDiskNamesTheReason_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file over the size limit") << "out.json" << "File too large";
        QTest::newRow("full device") << "/dev/full" << "No space left on device";
    }
    void fullDiskNamesTheReason()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        const bool device = target.startsWith(u'/');
        if (device && !QFile::exists(target))
            QSKIP("no /dev/full here");
        if (!device) {
            target = path(target);
            QVERIFY(writeFile(target, "the previous file"));
        }
        QVERIFY(writeFile(path("doc.json"), longDocument()));
        const Run run = batch({"--doc", path("doc.json"), "--write-doc", target, "--check"}, {}, 4096);
        QCOMPARE(run.status, 2);
        QCOMPARE(lines(run.err), QStringList{QStringLiteral("quillmark-batch: %1 could not be written: %2").arg(target, reason)});
        if (!device)
            QCOMPARE(readFile(target), QByteArray("the previous file"));
    }

    // An output that is one of the inputs, or another output, by any name: refused with status 2
    // before anything is read or written. The document written over the one read is updated.
    void outputsThatWouldReplaceAFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refused"); // the name in the sentence; empty when allowed
        QTest::addColumn<QString>("sentence");
        const QString input = QStringLiteral("is both an input and an output, and would be replaced; nothing was written.");
        const QString twice = QStringLiteral("is named for two outputs, and one would replace the other; nothing was written.");
        QTest::newRow("PDF over the list") << QStringList{"--csv", "list.csv", "--pdf", "list.csv"} << "list.csv" << input;
        QTest::newRow("picture over the document read")
            << QStringList{"--doc", "doc.json", "--png", "doc.json"} << "doc.json" << input;
        QTest::newRow("PDF over the list through a link")
            << QStringList{"--csv", "list.csv", "--pdf", "link.csv"} << "link.csv" << input;
        QTest::newRow("PDF over the document written")
            << QStringList{"--csv", "list.csv", "--write-doc", "doc.json", "--pdf", "doc.json"} << "doc.json" << twice;
        QTest::newRow("picture over the PDF, neither there yet")
            << QStringList{"--csv", "list.csv", "--pdf", "new.pdf", "--png", "./new.pdf"} << "./new.pdf" << twice;
        QTest::newRow("the document written over the one read")
            << QStringList{"--doc", "doc.json", "--csv", "list.csv", "--write-doc", "doc.json"} << "" << "";
    }
    void outputsThatWouldReplaceAFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refused);
        QFETCH(QString, sentence);
        const QByteArray list = "A,Apple\n";
        LabelDoc doc;
        doc.rows = {row(QStringLiteral("KEPT"))};
        const QByteArray document = DocFile::encode(doc);
        QVERIFY(writeFile(path("list.csv"), list));
        QVERIFY(writeFile(path("doc.json"), document));
        QVERIFY(QFile::link(path("list.csv"), path("link.csv")));
        for (QString &argument : arguments)
            if (!argument.startsWith(u'-'))
                argument = path(argument);
        const Run run = batch(arguments);
        if (refused.isEmpty()) {
            QCOMPARE(run.status, 0);
            const auto written = DocFile::decode(readFile(path("doc.json")));
            QVERIFY(written);
            QCOMPARE(written->rows.size(), 2);
            return;
        }
        QCOMPARE(run.status, 2);
        QCOMPARE(lines(run.err), QStringList{QStringLiteral("quillmark-batch: %1 %2").arg(path(refused), sentence)});
        QCOMPARE(readFile(path("list.csv")), list);
        QCOMPARE(readFile(path("doc.json")), document);
        QVERIFY(!QFile::exists(path("new.pdf")));
    }

    // Temporaries that a killed write left beside an output go when it is written; a writer's
    // own, still open, stays, and so does every other file.
    void staleTemporariesAreRemoved()
    {
        QVERIFY(writeFile(path("list.csv"), "A,Apple\n"));
        const QStringList stale = {".out.json.saving-Ab12Cd", ".out.json.saving-ZZZZZZ"};
        const QStringList kept = {".out.json.saving-Ab12C", "out.json.backup", ".other.json.saving-Ab12Cd", ".out.json.saving-held00"};
        for (const QString &name : stale + kept)
            QVERIFY(writeFile(path(name), "left"));
        // A writer at work holds its temporary.
        const int held = ::open(QFile::encodeName(path(".out.json.saving-held00")).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        const Run run = batch({"--csv", path("list.csv"), "--write-doc", path("out.json")});
        ::close(held);
        QCOMPARE(run.status, 0);
        for (const QString &name : stale)
            QVERIFY2(!QFile::exists(path(name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(path(name)), qPrintable(name));
        QVERIFY(DocFile::decode(readFile(path("out.json"))));
    }

    // Names that are not UTF-8 are the files the user named, byte for byte, read and written,
    // whether given whole or from the current folder.
    void namesThatAreNotUtf8_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << dir.path();
        QTest::newRow("relative") << QStringLiteral(".");
    }

    void namesThatAreNotUtf8()
    {
        QFETCH(QString, folder);
        const QByteArray here = QFile::encodeName(dir.path());
        const QByteArray list = here + "/list\xff.csv", document = here + "/x\xff.json";
        ::unlink(document.constData());
        {
            const int fd = ::open(list.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "A,Apple\n", 8), ssize_t(8));
            ::close(fd);
        }
        // Through a shell, which hands the bytes on as they are.
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.start(QStringLiteral("/bin/sh"),
                    {"-c", R"sh(exec "$0" --csv "$1$(printf '/list\377.csv')" --write-doc "$1$(printf '/x\377.json')")sh",
                     TestSupport::batchPath(), folder});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        struct stat info = {};
        QCOMPARE(::stat(document.constData(), &info), 0);
        QVERIFY(!QFile::exists(dir.filePath(u"x\uFFFD.json"_qs)));
        QFile written;
        const int fd = ::open(document.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QVERIFY(written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        const auto doc = DocFile::decode(written.readAll());
        QVERIFY(doc);
        QCOMPARE(doc->rows.size(), 1);
        QCOMPARE(doc->rows[0].text, QStringLiteral("Apple"));
    }

    // Two rows written with one id are two labels with their own codes and their own findings.
    void repeatedRowIdsPrintBothCodes()
    {
        const QByteArray id = R"("id":"6F9619FF-8B86-D011-B42D-00C04FC964FF")";
        QVERIFY(writeFile(path("doc.json"), "{\"sheetID\":\"roll-100x50\",\"rows\":[{" + id + R"(,"code":"FIRST-1"},{)" + id
                                                + R"(,"code":"SECOND-2"},{)" + id + R"(,"code":"123","symbology":"ean13"}]})"));
        const Run check = batch({"--doc", path("doc.json"), "--check"});
        QCOMPARE(check.status, 1);
        const QStringList out = lines(QString::fromUtf8(check.out));
        QCOMPARE(out.filter(QStringLiteral(": error: ")).size(), 1);
        QVERIFY2(out.first().startsWith(QStringLiteral("row 3: error: ")), qPrintable(out.first()));
        QVERIFY2(out.last().startsWith(QStringLiteral("2 labels on 2 sheets. 1 row has a problem")), qPrintable(out.last()));

        const Run pdf = batch({"--doc", path("doc.json"), "--pdf", path("out.pdf")});
        QCOMPARE(pdf.status, 0);
        const QByteArray bytes = readFile(path("out.pdf"));
        QCOMPARE(TestSupport::pdfInfo(bytes)->pages, 2);
        QStringList codes;
        for (int page = 1; page <= 2; ++page)
            for (const TestSupport::Decoded &found : TestSupport::decodeAll(TestSupport::rasterise(bytes, page, 200), {Symbology::code128}))
                codes << found.text;
        QCOMPARE(codes, (QStringList{"FIRST-1", "SECOND-2"}));
    }
};

QTEST_GUILESS_MAIN(BatchFilesTest)
#include "tst_batchfiles.moc"
