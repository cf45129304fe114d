// One window per data folder: two windows on one list would each save over the other's changes.
// The first start holds a lock file in the folder and listens on a local socket; a later start
// hands its command-line files to it, which raises its window.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

class QWindow;

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        first,      // this process has the folder
        handedOver, // the running program took the files; this one ends
        noAnswer,   // a program holds the folder but did not answer in time
    };

    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);

    // Claims the folder, or gives the files to the program that has it, waiting at most
    // timeoutMs for its answer.
    Outcome claim(const QStringList &files, int timeoutMs = 5000);

    // The sentence for a running program that does not answer.
    static QString noAnswerMessage();
    // Brings the window to the front, out of the minimised state.
    static void raise(QWindow *window);

Q_SIGNALS:
    // Files a later start was given, to be imported.
    void filesReceived(const QStringList &paths);
    // A later start asked for the window.
    void raiseRequested();

private:
    // The lock names no living Quillmark on this host: it is empty, holds other text, comes from
    // another host, or names a process that is gone or runs another program. Such a lock was
    // left by a crash, a copy or another machine and would shut the user out for good.
    bool lockIsStale() const;
    bool handOver(const QStringList &files, int timeoutMs);
    void answer();

    QString m_serverName;
    QString m_lockPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
