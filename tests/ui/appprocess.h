// The program itself, started as the desktop starts it, with its list and settings in a folder of
// the test's own, and stopped with a signal. For the tests built with QUILLMARK_APP.
#pragma once

#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace AppProcess {

// Starts the program with `arguments`, gives it time to set up its window and to import what it
// was given, and sends it `signal`: it must still be running then, and end by itself with 0.
inline void runAndStop(const QString &data, const QStringList &arguments, int signal)
{
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), data);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(QUILLMARK_APP), arguments);
    QVERIFY(app.waitForStarted());
    QTest::qWait(3000);
    QCOMPARE(app.state(), QProcess::Running);
    ::kill(pid_t(app.processId()), signal);
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

} // namespace AppProcess
