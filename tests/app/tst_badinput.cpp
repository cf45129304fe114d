// Bad input where quillmark-batch takes it in: CSV lists and documents that are folders, fail while
// being read, or are not what they claim to be end the run with one clear line and status 2; a
// binary or enormous list is read without failing; and a disk that refuses the bytes of a file the
// command writes leaves the previous file as it was and says so.
#include "testsupport.h"

#include "doc/docfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

struct Run {
    int status = -1;
    QString out;
    QStringList errors;
};

// Runs the command; a positive fileSizeLimit makes every file it writes refuse bytes past that
// size, as a full disk would.
Run batch(const QStringList &arguments, rlim_t fileSizeLimit = 0)
{
    QProcess process;
    if (fileSizeLimit > 0) {
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(TestSupport::batchPath(), arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("failing"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder.csv"))));
        QVERIFY(writeFile(path(QStringLiteral("list.csv")), "A1,Apple,2\n"));
        QVERIFY(writeFile(path(QStringLiteral("truncated.json")), R"({"rows":[{"code":"A","quantity":)"));
    }

    void unreadableInputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString couldNot = QStringLiteral(" could not be read");
        const QString notDoc = QStringLiteral(" is not a Quillmark document.");
        // Opening succeeds and reading fails, even for root: a link to the reading process's memory.
        QTest::newRow("CSV that fails while reading") << QStringList{"--csv", "failing"} << "failing" << couldNot;
        QTest::newRow("CSV that is a folder") << QStringList{"--csv", "folder.csv"} << "folder.csv" << couldNot;
        QTest::newRow("document that fails while reading") << QStringList{"--doc", "failing"} << "failing" << couldNot;
        QTest::newRow("document that is a folder") << QStringList{"--doc", "folder.csv"} << "folder.csv" << couldNot;
        QTest::newRow("document that is a CSV list") << QStringList{"--doc", "list.csv"} << "list.csv" << notDoc;
        QTest::newRow("document cut short") << QStringList{"--doc", "truncated.json"} << "truncated.json" << notDoc;
    }
    void unreadableInputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, message);
        for (QString &argument : arguments)
            if (!argument.startsWith(u'-'))
                argument = path(argument);
        const QString out = path(QStringLiteral("out.json"));
        QFile::remove(out);
        const Run run = batch(arguments + QStringList{"--write-doc", out});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.errors.size(), 1);
        QVERIFY2(run.errors[0].startsWith(QStringLiteral("quillmark-batch: ") + path(file) + message),
                 qPrintable(run.errors[0]));
        QVERIFY2(!QFile::exists(out), "a document was written from unreadable input");
    }

    // Whatever the bytes, the command does not fail on them: a binary file is refused with exit
    // status 2 and nothing written, as is text that no encoding reads without U+0000; other text
    // is read and the rows already there are kept.
    void binaryAndEnormousLists_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("binary");
        TestSupport::addHostileLists(';', "\n");
        QTest::newRow("a picture")
            << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000") << true;
    }
    void binaryAndEnormousLists()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, binary);
        const LabelDoc before = *DocFile::decode(R"({"rows":[{"code":"KEPT","text":"first","quantity":3}]})");
        QVERIFY(writeFile(path(QStringLiteral("before.json")), DocFile::encode(before)));
        QVERIFY(writeFile(path(QStringLiteral("input.csv")), content));
        const QString out = path(QStringLiteral("out.json"));
        QFile::remove(out);
        const Run run = batch({"--doc", path(QStringLiteral("before.json")), "--csv", path(QStringLiteral("input.csv")),
                               "--write-doc", out});
        if (binary) {
            QCOMPARE(run.status, 2);
            QCOMPARE(run.errors.size(), 1);
            QVERIFY2(run.errors[0].startsWith(QStringLiteral("quillmark-batch: ") + path(QStringLiteral("input.csv")) + ": This is "),
                     qPrintable(run.errors[0]));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QCOMPARE(run.errors.size(), 1);
        // Bytes that every encoding reads with U+0000 in them are refused whole, nothing written.
        if (content.contains('\0') && run.status == 2) {
            QVERIFY2(run.errors[0].endsWith(QStringLiteral(" could not be read: it is in no text encoding we know.")),
                     qPrintable(run.errors[0]));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QCOMPARE(run.status, 0);
        QVERIFY2(run.errors[0].startsWith(QStringLiteral("Added ")) || run.errors[0].startsWith(QStringLiteral("No codes")),
                 qPrintable(run.errors[0]));
        const auto after = DocFile::decode(readFile(out));
        QVERIFY(after);
        QVERIFY(!after->rows.isEmpty());
        QCOMPARE(after->rows.first(), before.rows.first());
        // The note's first sentence counts the rows added; a second may name a skipped heading.
        if (run.errors[0].startsWith(QStringLiteral("Added ")))
            QVERIFY2(run.errors[0].startsWith(QStringLiteral("Added %L1 row%2.").arg(after->rows.size() - 1)
                                                  .arg(after->rows.size() == 2 ? "" : "s")),
                     qPrintable(run.errors[0]));
    }

    // Every file the command writes goes in whole or not at all.
    void fullDiskKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("document") << "--write-doc";
        QTest::newRow("PDF") << "--pdf";
        QTest::newRow("preview picture") << "--png";
    }
    void fullDiskKeepsThePreviousFile()
    {
        QFETCH(QString, option);
        const QString target = path(QStringLiteral("target"));
        QVERIFY(writeFile(target, "the previous file"));
        const Run run = batch({"--csv", path(QStringLiteral("list.csv")), option, target}, 64);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.errors, QStringList({QStringLiteral("Added 1 row."), run.errors.value(1)}));
        QVERIFY2(run.errors[1].startsWith(QStringLiteral("quillmark-batch: ") + target + QStringLiteral(" could not be written")),
                 qPrintable(run.errors[1]));
        QCOMPARE(readFile(target), QByteArray("the previous file"));
    }
};

QTEST_GUILESS_MAIN(BadInputTest)
#include "tst_badinput.moc"
