// Reading a document or list from outside: a regular file whole or in pieces, anything else
// refused at once with its sentence, never waited on and never read past 256 MB.
#include "import/regularfile.h"

#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Makes the special file a row names in the folder; false when this system does not allow it.
bool make(const QString &kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"regular")
        return TestSupport::writeFile(path, "A,Apple\n");
    if (kind == u"FIFO")
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == u"folder")
        return ::mkdir(native.constData(), 0700) == 0;
    if (kind == u"socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (native.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::copy(native.begin(), native.end(), address.sun_path);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    if (kind == u"larger than 256 MB") {
        // Sparse: takes no room on the disk.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(RegularFile::sizeLimit + 1);
    }
    if (kind == u"symbolic link to a device")
        return ::symlink("/dev/zero", native.constData()) == 0;
    return false;
}

} // namespace

class RegularFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // empty: read
        QTest::newRow("regular") << "regular" << "";
        QTest::newRow("missing") << "missing" << "%1 could not be read: No such file or directory";
        QTest::newRow("in a folder that is a file")
            << "under a file" << "%1 could not be read: Not a directory";
        QTest::newRow("FIFO with no writer") << "FIFO" << "%1 could not be read: it is not a regular file.";
        QTest::newRow("folder") << "folder" << "%1 could not be read: it is not a regular file.";
        QTest::newRow("socket") << "socket" << "%1 could not be read: it is not a regular file.";
        QTest::newRow("endless device behind a link")
            << "symbolic link to a device" << "%1 could not be read: it is not a regular file.";
        QTest::newRow("one byte over the limit") << "larger than 256 MB" << "%1 is larger than 256 MB; split it.";
    }
    void read()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        if (kind == u"under a file") {
            QVERIFY(TestSupport::writeFile(path, "a file"));
            path += QStringLiteral("/list.csv");
        } else if (kind != u"missing")
            QVERIFY2(make(kind, path), "the fixture could not be made");
        const RegularFile::Read read = RegularFile::read(path);
        RegularFile::Pieces pieces(path);
        QCOMPARE(pieces.status().problem, read.problem);
        if (message.isEmpty()) {
            QVERIFY(!read.problem);
            QCOMPARE(read.bytes, QByteArray("A,Apple\n"));
            // Read twice over, in pieces of three bytes and a shorter last one.
            for (int pass = 0; pass < 2; ++pass) {
                QList<QByteArray> seen;
                QVERIFY(pieces.each(3, [&](QByteArrayView piece) { seen.append(piece.toByteArray()); }));
                QCOMPARE(seen, (QList<QByteArray>{"A,A", "ppl", "e\n"}));
            }
        } else {
            QCOMPARE(read.problem == RegularFile::Problem::missing, kind == u"missing" || kind == u"under a file");
            QVERIFY(read.bytes.isEmpty());
            QCOMPARE(RegularFile::message(path, read), message.arg(path));
            QCOMPARE(RegularFile::message(path, pieces.status()), message.arg(path));
            QVERIFY(!pieces.each(3, [](QByteArrayView) { QFAIL("a piece of a file that cannot be read"); }));
        }
    }

    // A file that grows past the limit after it was opened is refused while it is read.
    void piecesOfAGrowingFile()
    {
        const QString path = dir.filePath(QStringLiteral("growing.csv"));
        QVERIFY(TestSupport::writeFile(path, "A,Apple\n"));
        RegularFile::Pieces pieces(path);
        QVERIFY(!pieces.status().problem);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(RegularFile::sizeLimit + 1));
        qint64 handed = 0;
        QVERIFY(!pieces.each(16 * 1024 * 1024, [&](QByteArrayView piece) { handed += piece.size(); }));
        QCOMPARE(pieces.status().problem, std::optional(RegularFile::Problem::tooLarge));
        QVERIFY(handed <= RegularFile::sizeLimit);
        QVERIFY(file.remove());
    }

    // Standard input is read to its end, but no further than the limit.
    void stream()
    {
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        QCOMPARE(::write(ends[1], "x,y\n", 4), 4);
        ::close(ends[1]);
        const RegularFile::Read read = RegularFile::readStream(ends[0]);
        ::close(ends[0]);
        QVERIFY(!read.problem);
        QCOMPARE(read.bytes, QByteArray("x,y\n"));

        QFile zero(QStringLiteral("/dev/zero"));
        QVERIFY(zero.open(QIODevice::ReadOnly));
        const RegularFile::Read endless = RegularFile::readStream(zero.handle());
        QCOMPARE(endless.problem, std::optional(RegularFile::Problem::tooLarge));
        QVERIFY(endless.bytes.isEmpty());
    }

    // Several megabytes, so that a stream's room grows a few times and the bytes land in huge
    // pages: every byte arrives in its place, by path and as a stream.
    void large_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::newRow("by path") << false;
        QTest::newRow("as a stream") << true;
    }
    void large()
    {
        QFETCH(bool, stream);
        QByteArray bytes(5 * 1024 * 1024 + 7, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 % 251);
        const QString path = dir.filePath(QStringLiteral("large.csv"));
        QVERIFY(TestSupport::writeFile(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const RegularFile::Read read = stream ? RegularFile::readStream(file.handle()) : RegularFile::read(path);
        QVERIFY(!read.problem);
        QCOMPARE(read.bytes.size(), bytes.size());
        QVERIFY(read.bytes == bytes);
        if (stream)
            return;
        RegularFile::Pieces pieces(path);
        QByteArray joined;
        QVERIFY(pieces.each(1024 * 1024, [&](QByteArrayView piece) { joined.append(piece); }));
        QVERIFY(joined == bytes);
    }
};

QTEST_APPLESS_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
