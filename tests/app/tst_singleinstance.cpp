// One window per data folder: a later start hands its files to the running program and ends;
// a running program that does not answer is reported and its list left alone; a lock left by a
// crash, a copy or another host does not keep the next start out.
#include "singleinstance.h"

#include "doc/docfile.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <csignal>
#include <optional>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

// The process id written in the folder's lock file, or 0.
qint64 lockHolder(const QString &folder)
{
    return readFile(QDir(folder).filePath(QStringLiteral(".Quillmark.json.lock"))).split('\n').value(0).toLongLong();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QString data() const { return home.filePath(QStringLiteral("data")); }
    QString document() const { return QDir(data()).filePath(QStringLiteral("Quillmark.json")); }

    // The application in a private data, runtime and configuration folder, without a display.
    void startApp(QProcess &app, const QStringList &arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUILLMARK_APP), arguments);
        QVERIFY(app.waitForStarted());
    }

    // Waits until the process holds the folder and answers a hand-over; this test process asks
    // as a later start would, with the same runtime folder.
    void waitUntilAnswering(QProcess &app)
    {
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(data()), app.processId(), 30000);
        SingleInstance asking(data());
        QCOMPARE(asking.claim({}, 30000), SingleInstance::Outcome::handedOver);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(data()));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("runtime"))));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The programs started here use this runtime folder; so does this process when it asks
        // as a later start.
        qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toUtf8());
    }

    // Within one process: the files reach the holder, which is asked to raise its window.
    void handOverCarriesTheFiles()
    {
        QTemporaryDir folder;
        SingleInstance holder(folder.path());
        QCOMPARE(holder.claim({}), SingleInstance::Outcome::first);
        QSignalSpy files(&holder, &SingleInstance::filesReceived);
        QSignalSpy raise(&holder, &SingleInstance::raiseRequested);
        const QStringList given = {QStringLiteral("/lists/one.csv"), QStringLiteral("/lists/two, with comma\n.csv")};
        // The later start waits for its answer, so it runs beside this thread's event loop.
        QFuture<SingleInstance::Outcome> later = QtConcurrent::run([&] {
            SingleInstance second(folder.path());
            return second.claim(given, 20000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 20000);
        QCOMPARE(later.result(), SingleInstance::Outcome::handedOver);
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.at(0).at(0).toStringList(), given);
        QCOMPARE(raise.count(), 1);
    }

    // Within one process: a holder whose event loop does not run gives no answer.
    void busyHolderGivesNoAnswer()
    {
        QTemporaryDir folder;
        SingleInstance holder(folder.path());
        QCOMPARE(holder.claim({}), SingleInstance::Outcome::first);
        SingleInstance second(folder.path());
        QCOMPARE(second.claim({QStringLiteral("/lists/one.csv")}, 500), SingleInstance::Outcome::noAnswer);
    }

    // A lock that names no living Quillmark on this host was left by something else and is taken
    // over at once; one held by a living holder is not.
    void lockNamingNoLivingHolderIsStale_data()
    {
        QTest::addColumn<QString>("holder"); // what the lock file names
        QTest::addColumn<bool>("stale");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("other text") << "not a lock\n" << true;
        QTest::newRow("another host") << "self\nAPP\nsome-other-host.example\n" << true;
        QTest::newRow("a process that is gone") << "gone\nAPP\nHOST\n" << true;
        QTest::newRow("a process of another program") << "sleep\nAPP\nHOST\n" << true;
        QTest::newRow("another application's name") << "self\nSomething Else\nHOST\n" << true;
        QTest::newRow("a living holder") << "" << false;
    }
    void lockNamingNoLivingHolderIsStale()
    {
        QFETCH(QString, holder);
        QFETCH(bool, stale);
        QTemporaryDir folder;
        const QString lock = QDir(folder.path()).filePath(QStringLiteral(".Quillmark.json.lock"));
        std::optional<SingleInstance> living;
        QProcess gone, sleeping;
        if (!stale) {
            living.emplace(folder.path());
            QCOMPARE(living->claim({}), SingleInstance::Outcome::first);
        } else {
            gone.start(QStringLiteral("true"));
            QVERIFY(gone.waitForStarted());
            const qint64 gonePid = gone.processId();
            QVERIFY(gone.waitForFinished());
            sleeping.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(sleeping.waitForStarted());
            holder.replace(QStringLiteral("self"), QString::number(QCoreApplication::applicationPid()))
                .replace(QStringLiteral("gone"), QString::number(gonePid))
                .replace(QStringLiteral("sleep"), QString::number(sleeping.processId()))
                .replace(QStringLiteral("APP"), QCoreApplication::applicationName())
                .replace(QStringLiteral("HOST"), QSysInfo::machineHostName());
            QVERIFY(writeFile(lock, holder.toUtf8()));
            // Written a while ago, not by a start that is still writing it.
            QFile file(lock);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        SingleInstance next(folder.path());
        QCOMPARE(next.claim({}, 500), stale ? SingleInstance::Outcome::first : SingleInstance::Outcome::noAnswer);
        if (stale)
            QCOMPARE(lockHolder(folder.path()), QCoreApplication::applicationPid());
        sleeping.kill();
        sleeping.waitForFinished();
    }

    // Two real programs on one data folder.
    void secondStartOfTheApplication()
    {
        const QByteArray lenient = R"({"rows":[{"code":4006381333931,"quantity":"3"}],"start":50})";
        QVERIFY(writeFile(document(), lenient));
        QVERIFY(writeFile(home.filePath(QStringLiteral("list.csv")), "A,Apple\n"));
        QProcess first;
        startApp(first);
        waitUntilAnswering(first);

        QProcess second;
        startApp(second, {home.filePath(QStringLiteral("list.csv"))});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        // The running program imports the handed-over list, and saves it.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(document()).contains("\"text\":\"Apple\""), 30000);
        const QByteArray imported = readFile(document());

        // A holder that does not answer: the later start says so and leaves the list alone.
        ::kill(pid_t(first.processId()), SIGSTOP);
        const QStringList before = QDir(data()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QProcess third;
        startApp(third);
        third.setReadChannel(QProcess::StandardError);
        QTRY_VERIFY_WITH_TIMEOUT(third.canReadLine(), 30000);
        QCOMPARE(QString::fromUtf8(third.readLine()).trimmed(),
                 QStringLiteral("quillmark: ") + SingleInstance::noAnswerMessage());
        // Its message box waits for the person; the test ends it.
        third.kill();
        third.waitForFinished();
        QCOMPARE(readFile(document()), imported);
        QCOMPARE(QDir(data()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

        ::kill(pid_t(first.processId()), SIGCONT);
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(readFile(document()), imported);
    }

    // A long saved list is read while the window appears. A list named at start is added after
    // its rows, never in place of them; a kill while it is read leaves the file as it was.
    void longSavedListComesFirst()
    {
        LabelDoc doc;
        for (int i = 0; i < 50; ++i) {
            LabelRow row;
            row.code = QStringLiteral("SAVED-%1").arg(i);
            row.text = QString(400000, QLatin1Char('x'));
            doc.rows.append(row);
        }
        const QByteArray saved = DocFile::encode(doc);
        QVERIFY(writeFile(document(), saved));

        QProcess killed;
        startApp(killed);
        // Killed while the list is read: after the program holds the folder, under sanitizers too.
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(data()), killed.processId(), 30000);
        QTest::qWait(200);
        ::kill(pid_t(killed.processId()), SIGTERM);
        QVERIFY(killed.waitForFinished(30000));
        QCOMPARE(killed.exitStatus(), QProcess::NormalExit);
        QCOMPARE(killed.exitCode(), 0);
        QCOMPARE(readFile(document()), saved);

        QVERIFY(writeFile(home.filePath(QStringLiteral("list.csv")), "A,Apple\n"));
        QProcess app;
        startApp(app, {home.filePath(QStringLiteral("list.csv"))});
        QTRY_VERIFY_WITH_TIMEOUT(readFile(document()).contains("\"text\":\"Apple\""), 30000);
        const std::optional<LabelDoc> written = DocFile::decode(readFile(document()));
        QVERIFY(written);
        QCOMPARE(written->rows.size(), doc.rows.size() + 1);
        for (qsizetype i = 0; i < doc.rows.size(); ++i)
            QCOMPARE(written->rows[i], doc.rows[i]);
        QCOMPARE(written->rows.constLast().code, QStringLiteral("A"));
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(30000));
        QCOMPARE(app.exitCode(), 0);
    }

    // A lock left by a program that crashed is taken over by the next start.
    void lockOfACrashedRunIsRecovered()
    {
        QProcess crashed;
        startApp(crashed);
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(data()), crashed.processId(), 30000);
        crashed.kill();
        QVERIFY(crashed.waitForFinished());
        QVERIFY(QFile::exists(QDir(data()).filePath(QStringLiteral(".Quillmark.json.lock"))));

        QProcess next;
        startApp(next);
        waitUntilAnswering(next);
        ::kill(pid_t(next.processId()), SIGTERM);
        QVERIFY(next.waitForFinished(30000));
        QCOMPARE(next.exitCode(), 0);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
