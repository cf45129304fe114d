// Saving survives the worst: a process killed at any moment while it saves leaves the previous or
// the new complete document and, once the store has started again, nothing else beside it; a
// disk that refuses the bytes keeps the list in memory and shows the save message until a later
// save succeeds.
#include "killsafe.h"
#include "store.h"

#include "doc/docfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

const QString failed = QStringLiteral(
    "Changes could not be saved. Your list is still here, and saving is tried again on the next change.");
const QString fileName = QStringLiteral("Quillmark.json");

QByteArray bytesOf(int generation) { return DocFile::encode(KillSafe::generation(generation)); }

// Everything in the folder but the document file.
QStringList others(const QTemporaryDir &dir)
{
    QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeOne(fileName);
    return names;
}

RowCheck unchecked(const LabelRow &, Symbology, const SheetSpec &, bool, std::optional<int>) { return {}; }

// Limits the size of any file this process writes, as a full disk would, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Writing past the limit then fails with an error instead of killing the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// What matters to a kill is the order of the calls that write, link and rename, not the disk's
// sync; in memory-backed files a save takes a fraction of the time, so far more kills land inside
// a save, and inside the short step between its link and its rename.
QString fastFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/quillmark-XXXXXX")
                                                              : QDir::tempPath() + QStringLiteral("/quillmark-XXXXXX");
}

} // namespace

class KillSafeTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir{fastFolder()};
    QTemporaryDir runtime; // the child's XDG_RUNTIME_DIR, which Qt wants private
    QString path() const { return dir.filePath(fileName); }

private Q_SLOTS:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void killedWhileSavingLeavesPreviousOrNewDocument()
    {
        const int kills = 300;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QVERIFY(writeFile(path(), bytesOf(0)));
        int onDisk = 0;
        // The names a save writes its temporary under before renaming it over the old document.
        const QRegularExpression temporary(QStringLiteral("^\\.Quillmark\\.json\\.saving-[A-Za-z0-9]{6}$"));
        QStringList strays;
        int straysSeen = 0;
        for (int kill = 1; kill <= kills; ++kill) {
            const QString at = QStringLiteral("kill %1 of %2 (seed %3)").arg(kill).arg(kills).arg(seed);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QStringLiteral(KILLSAFE_CHILD), {path(), QString::number(onDisk)});
            QVERIFY2(child.waitForStarted(), qPrintable(at));
            // Kill among the saves, not during start-up: wait for the first one to finish.
            while (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(30000), qPrintable(at + QStringLiteral(": the child saved nothing")));
            QThread::usleep(random.bounded(20000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY2(child.waitForFinished(30000), qPrintable(at));
            QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                     qPrintable(at + QStringLiteral(": the child stopped on its own, so a save failed")));

            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            // The last line is empty, or cut off by the kill.
            const int saved = lines.value(lines.size() - 2).toInt();
            QVERIFY2(saved > onDisk, qPrintable(at));
            const QByteArray bytes = readFile(path());
            QVERIFY2(!bytes.isEmpty(), qPrintable(at + QStringLiteral(": the document file is missing or empty")));
            if (bytes == bytesOf(saved))
                onDisk = saved;
            else if (bytes == bytesOf(saved + 1))
                onDisk = saved + 1;
            else
                QFAIL(qPrintable(at + QStringLiteral(": the file holds neither generation ") + QString::number(saved)
                                 + QStringLiteral(" nor the next one: ") + QString::fromUtf8(bytes.left(200))));

            // A kill before the rename leaves the temporary beside ours; the next start of the
            // store must clear it away. Anything else must never appear.
            const QStringList now = others(dir);
            for (const QString &name : now) {
                QVERIFY2(temporary.match(name).hasMatch(), qPrintable(at + QStringLiteral(": left beside the file: ") + name));
                QVERIFY2(!strays.contains(name), qPrintable(at + QStringLiteral(": the store did not remove ") + name));
            }
            straysSeen += int(now.size());
            strays = now;
        }
        qInfo("%d kills, generation %d on disk, %d temporary files left by a kill and removed at the next start",
              kills, onDisk, straysSeen);

        Store store(path());
        QCOMPARE(DocFile::encode(store.doc()), bytesOf(onDisk));
        QCOMPARE(others(dir), QStringList());
    }

    void temporaryLeftByAKillIsRemovedAtStart()
    {
        QVERIFY(writeFile(path(), bytesOf(1)));
        // What a kill before the rename leaves: the next save under its temporary name.
        QVERIFY(writeFile(dir.filePath(QStringLiteral(".Quillmark.json.saving-XkQp7z")), bytesOf(2)));
        const QStringList kept = {QStringLiteral("Quillmark.json.bak"), QStringLiteral("Quillmark.json.AbCdE1"),
                                  QStringLiteral("Quillmark.json.XkQpRz"),
                                  QStringLiteral("Other.json.XkQpRz"),
                                  QStringLiteral("Quillmark.unreadable-2024-03-05-142233.json")};
        for (const QString &name : kept)
            QVERIFY(writeFile(dir.filePath(name), "kept"));
        Store store(path());
        QCOMPARE(DocFile::encode(store.doc()), bytesOf(1));
        QStringList left = others(dir);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

    void fullDiskKeepsListAndNextGoodSaveClearsMessage()
    {
        Store store(path());
        store.setRowChecker(&unchecked);
        store.setDoc(KillSafe::generation(1));
        store.saveNow();
        QVERIFY(!store.saveError());
        std::optional<QString> atOnce, delayed;
        {
            // Nothing is checked in here: a failure would not get its message out either.
            const FileSizeLimit full(16);
            store.setDoc(KillSafe::generation(2));
            store.saveNow();
            atOnce = store.saveError();
            store.setDoc(KillSafe::generation(3));
            QTest::qWait(700);
            delayed = store.saveError();
        }
        QCOMPARE(atOnce, std::optional(failed));
        QCOMPARE(delayed, std::optional(failed));
        QCOMPARE(store.doc(), KillSafe::generation(3));
        QCOMPARE(readFile(path()), bytesOf(1));
        QCOMPARE(others(dir), QStringList());

        store.setDoc(KillSafe::generation(4));
        QTRY_COMPARE_WITH_TIMEOUT(readFile(path()), bytesOf(4), 1500);
        QVERIFY(!store.saveError());
    }
};

QTEST_MAIN(KillSafeTest)
#include "tst_killsafe.moc"
