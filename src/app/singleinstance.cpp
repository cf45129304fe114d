#include "singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

const QByteArray accepted = "ok\n";

// Private to the user (the runtime folder is theirs alone) and one per data folder, short
// enough for a socket path.
QString serverName(const QString &folder)
{
    const QByteArray id = QCryptographicHash::hash(QFileInfo(folder).absoluteFilePath().toUtf8(),
                                                   QCryptographicHash::Sha256).toHex().left(16);
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("quillmark-%1-%2").arg(::getuid()).arg(QString::fromLatin1(id)));
}

// The program a process runs, by the name of its file; empty when it cannot be told.
QString programOf(const QString &process)
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(process))).fileName();
}

// A lock only just made may not hold its contents yet.
constexpr qint64 contentsDelayMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent),
      m_serverName(serverName(folder)),
      m_lockPath(QDir(folder).filePath(QStringLiteral(".Quillmark.json.lock"))),
      m_lock(m_lockPath)
{
    // Only a lock whose process is gone is stale, however old it is.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::Outcome SingleInstance::claim(const QStringList &files, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (m_lock.tryLock(0)) {
            // A socket left by a crashed run would make listening fail.
            QLocalServer::removeServer(m_serverName);
            m_server.listen(m_serverName);
            return Outcome::first;
        }
        // A folder where no lock can be made at all cannot be saved to either; the store
        // reports that when it saves.
        if (m_lock.error() != QLockFile::LockFailedError)
            return Outcome::first;
        // Only a lock that a living holder keeps (QLockFile's own check) is ever removed.
        if (lockIsStale() && m_lock.removeStaleLockFile())
            continue;
        // The holder may still be starting and not yet listening: ask again until the deadline.
        if (handOver(files, int(deadline.remainingTime())))
            return Outcome::handedOver;
        if (deadline.hasExpired())
            return Outcome::noAnswer;
        QThread::msleep(100);
    }
}

bool SingleInstance::lockIsStale() const
{
    qint64 pid = 0;
    QString host, program;
    if (!m_lock.getLockInfo(&pid, &host, &program)) {
        const QFileInfo file(m_lockPath);
        return file.exists() && file.lastModified().msecsTo(QDateTime::currentDateTime()) > contentsDelayMs;
    }
    if (host != QSysInfo::machineHostName() || program != QCoreApplication::applicationName())
        return true;
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return true;
    // A process number used again since, by another program.
    const QString running = programOf(QString::number(pid));
    return !running.isEmpty() && running != programOf(QStringLiteral("self"));
}

bool SingleInstance::handOver(const QStringList &files, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(files)).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        reply += socket.readAll();
    }
    return reply == accepted;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, request] {
            *request += socket->readAll();
            // A request of more than a megabyte is no list of file names.
            if (request->size() > 1024 * 1024) {
                socket->abort();
                return;
            }
            if (!request->contains('\n'))
                return;
            const QJsonDocument json = QJsonDocument::fromJson(request->left(request->indexOf('\n')));
            QStringList paths;
            for (const QJsonValue &path : json.array())
                if (path.isString())
                    paths.append(path.toString());
            socket->write(accepted);
            socket->flush();
            socket->disconnectFromServer();
            if (!paths.isEmpty())
                Q_EMIT filesReceived(paths);
            Q_EMIT raiseRequested();
        });
    }
}

QString SingleInstance::noAnswerMessage()
{
    return QCoreApplication::translate("SingleInstance",
                                       "Quillmark is already open with this list but does not answer. Close it, or end it, "
                                       "and start Quillmark again; the list was not touched.");
}

void SingleInstance::raise(QWindow *window)
{
    if (!window)
        return;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}
