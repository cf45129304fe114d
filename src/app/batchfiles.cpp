#include "batchfiles.h"

#include "import/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// /dev/stdout, /dev/fd/N and /proc/self/fd/N name an open descriptor: replacing what they lead to
// would replace a file the shell opened (a log appended to), so they are written through.
bool namesDescriptor(const QString &path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int step = 0; step < 40; ++step) {
        const QFileInfo info(at);
        if (QFileInfo(info.absolutePath()).canonicalFilePath().startsWith(QLatin1String("/proc/")))
            return true;
        if (!info.isSymLink())
            return false;
        const QString target = QFile::symLinkTarget(at);
        if (target.isEmpty())
            return false;
        at = QDir(info.absolutePath()).absoluteFilePath(target);
        if (at.startsWith(QLatin1String("/proc/")))
            return true;
    }
    return false;
}

// Replaced in one step, so a reader never sees half a file and a failure keeps the old one.
bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString &reason)
{
    QSaveFile file(path);
    errno = 0;
    // Qt 6.4's commit() puts the file in place even when its own flush fails, as on a full disk
    // that takes only part of the bytes; flushing first keeps the previous file then.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit())
        return true;
    const int error = errno;
    reason = error ? qt_error_string(error) : file.errorString();
    file.cancelWriting();
    return false;
}

bool writeThrough(int fd, const std::function<bool(QIODevice &)> &write, QString &reason)
{
    QFile file;
    errno = 0;
    if (file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) && write(file)
        && file.flush())
        return true;
    const int error = errno;
    reason = error ? qt_error_string(error) : file.errorString();
    return false;
}

} // namespace

namespace BatchFiles {

Input read(const QString &path)
{
    const RegularFile::Read read =
        path == u"-" ? RegularFile::readStream(STDIN_FILENO) : RegularFile::read(path);
    if (read.problem)
        return {{}, RegularFile::message(path == u"-" ? QStringLiteral("Standard input") : path, read)};
    return {read.bytes, {}};
}

bool isStandardOutput(const QString &path)
{
    if (path == u"-")
        return true;
    struct stat target = {}, out = {}, link = {};
    return ::stat(native(path).constData(), &target) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           sameFile(target, out) && (::lstat(native(path).constData(), &link) != 0 || !S_ISREG(link.st_mode));
}

QString write(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QString reason;
    bool written = false;
    struct stat info = {};
    const bool exists = ::stat(native(path).constData(), &info) == 0;
    if (isStandardOutput(path)) {
        written = writeThrough(STDOUT_FILENO, write, reason);
    } else if ((!exists || S_ISREG(info.st_mode)) && !namesDescriptor(path)) {
        written = writeAtomically(path, write, reason);
    } else {
        // Appending leaves alone what the other end already holds, as a shell's ">>" does.
        const int fd = ::open(native(path).constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            reason = qt_error_string(errno);
        } else {
            written = writeThrough(fd, write, reason);
            if (::close(fd) != 0 && written) {
                written = false;
                reason = qt_error_string(errno);
            }
        }
    }
    return written ? QString() : QStringLiteral("%1 could not be written: %2").arg(path == u"-" ? QStringLiteral("Standard output") : path, reason);
}

} // namespace BatchFiles
