// Atomic replacement through a temporary named ".<file>.saving-XXXXXX" beside the file: the dot
// and the word keep it apart from any copy a person would make ("Quillmark.json.backup"), so a
// clean-up can remove these and nothing else.
#include "files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString temporaryPrefix(const QFileInfo &file) { return QStringLiteral(".") + file.fileName() + QStringLiteral(".saving-"); }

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

QString reasonOf(int error, const QFile &file)
{
    if (error)
        return qt_error_string(error);
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? QStringLiteral("the file could not be written")
                                                                       : reason;
}

// Flushing is part of the write, so a full disk is an error. A device or pipe gets each write
// as it comes; a temporary file is written in large blocks.
bool writeTo(int fd, const AtomicFile::Writer &writer, QString &reason, QIODevice::OpenMode mode)
{
    QFile file;
    errno = 0;
    if (file.open(fd, mode, QFileDevice::DontCloseHandle) && writer(file) && file.flush())
        return true;
    reason = reasonOf(errno, file);
    return false;
}

bool appendTo(const QString &path, const AtomicFile::Writer &writer, QString &reason)
{
    // Appending leaves alone what the other end already holds, as a shell's ">>" does.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    bool written = writeTo(fd, writer, reason, QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (::close(fd) != 0 && written) {
        written = false;
        reason = qt_error_string(errno);
    }
    return written;
}

bool replace(QFileInfo info, const AtomicFile::Writer &writer, QString &reason)
{
    // Like a saved copy in any editor, the link stays and its target is replaced.
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    struct stat old = {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = temporaryPrefix(info);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QByteArray temporary = QFile::encodeName(info.dir().filePath(name));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            reason = qt_error_string(errno);
            return false;
        }
        // An existing file keeps its permissions; a new one gets the usual ones. The bytes reach
        // the disk before the rename, so a crash leaves the old file or the whole new one.
        bool written = (!existed || ::fchmod(fd, mode) == 0 || (reason = qt_error_string(errno), false))
                       && writeTo(fd, writer, reason, QIODevice::WriteOnly);
        if (written && ::fsync(fd) != 0) {
            written = false;
            reason = qt_error_string(errno);
        }
        if (::close(fd) != 0 && written) {
            written = false;
            reason = qt_error_string(errno);
        }
        if (written && ::rename(temporary.constData(), target.constData()) == 0)
            return true;
        if (written)
            reason = qt_error_string(errno);
        ::unlink(temporary.constData());
        return false;
    }
    reason = qt_error_string(EEXIST);
    return false;
}

} // namespace

namespace AtomicFile {

QString write(const QString &path, const Writer &writer)
{
    QString reason;
    struct stat info = {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    const bool written = (!exists || S_ISREG(info.st_mode)) && !namesDescriptor(path)
                             ? replace(QFileInfo(path), writer, reason)
                             : appendTo(path, writer, reason);
    return written ? QString() : reason;
}

QString writeThrough(int fd, const Writer &writer)
{
    QString reason;
    return writeTo(fd, writer, reason, QIODevice::WriteOnly | QIODevice::Unbuffered) ? QString() : reason;
}

QString write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression temporary(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(temporaryPrefix(info))));
    const QDir dir = info.dir();
    const QStringList candidates =
        dir.entryList({temporaryPrefix(info) + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates)
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
}

} // namespace AtomicFile
