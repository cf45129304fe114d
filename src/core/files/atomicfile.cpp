// Atomic replacement through a temporary named ".<file>.saving-XXXXXX" beside the file: the dot
// and the word keep it apart from any copy a person would make ("Quillmark.json.backup"), so a
// clean-up can remove these and nothing else. A writer holds a lock on its temporary while it
// writes, so the clean-up removes only what no living writer holds. Names go to the system as
// the user's bytes (NativeName), never through Qt's file names, which would change them.
#include "files/atomicfile.h"

#include "files/nativename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

QString temporaryPrefix(const QFileInfo &file) { return QStringLiteral(".") + file.fileName() + QStringLiteral(".saving-"); }

bool isSymLink(const QString &path)
{
    struct stat info = {};
    return ::lstat(NativeName::encode(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Where a symbolic link points, as an absolute path; none when it is no link.
std::optional<QString> linkTarget(const QString &path)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(NativeName::encode(path).constData(), target, sizeof target);
    if (length <= 0 || size_t(length) == sizeof target)
        return std::nullopt;
    return QDir::cleanPath(QFileInfo(path).absoluteDir().absoluteFilePath(NativeName::decode({target, length})));
}

QString canonicalPath(const QString &path)
{
    char *resolved = ::realpath(NativeName::encode(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString canonical = NativeName::decode(resolved);
    std::free(resolved);
    return canonical;
}

// /dev/stdout, /dev/fd/N and /proc/self/fd/N name an open descriptor: replacing what they lead to
// would replace a file the shell opened (a log appended to), so they are written through.
bool namesDescriptor(const QString &path)
{
    QString at = NativeName::absolute(path);
    for (int step = 0; step < 40; ++step) {
        if (canonicalPath(QFileInfo(at).absolutePath()).startsWith(QLatin1String("/proc/")))
            return true;
        const auto target = linkTarget(at);
        if (!target)
            return false;
        at = *target;
        if (at.startsWith(QLatin1String("/proc/")))
            return true;
    }
    return false;
}

QString reasonOf(int error, const QFile &file)
{
    if (error)
        return qt_error_string(error);
    // A writer that stopped on its own leaves the file without an error of its own to tell.
    return file.error() == QFileDevice::NoError
               ? QCoreApplication::translate("AtomicFile", "the file could not be written",
                                             "why a file could not be saved: \"Could not save labels.pdf: …\"")
               : file.errorString();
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
    const int fd = ::open(NativeName::encode(path).constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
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
    if (const auto target = isSymLink(info.absoluteFilePath()) ? linkTarget(info.absoluteFilePath()) : std::nullopt)
        info = QFileInfo(*target);
    // What a write killed before its rename left beside the file would otherwise stay for good.
    AtomicFile::removeStaleTemporaries(info.absoluteFilePath());
    const QByteArray target = NativeName::encode(info.absoluteFilePath());
    struct stat old = {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = temporaryPrefix(info);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QByteArray temporary = NativeName::encode(info.dir().filePath(name));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            reason = qt_error_string(errno);
            return false;
        }
        // Marks the temporary as being written until it is closed or the writer dies.
        ::flock(fd, LOCK_EX | LOCK_NB);
        // An existing file keeps its permissions; a new one gets the usual ones. The bytes reach
        // the disk before the rename, so a crash leaves the old file or the whole new one.
        bool written = (!existed || ::fchmod(fd, mode) == 0 || (reason = qt_error_string(errno), false))
                       && writeTo(fd, writer, reason, QIODevice::WriteOnly);
        if (written && ::fsync(fd) != 0) {
            written = false;
            reason = qt_error_string(errno);
        }
        // Renamed while still open and held, so that no clean-up takes it for a dead writer's. The
        // bytes are on the disk by now, so closing has nothing left to fail on.
        const bool renamed = written && ::rename(temporary.constData(), target.constData()) == 0;
        if (written && !renamed)
            reason = qt_error_string(errno);
        ::close(fd);
        if (renamed)
            return true;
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
    const bool exists = ::stat(NativeName::encode(path).constData(), &info) == 0;
    const bool written = (!exists || S_ISREG(info.st_mode)) && !namesDescriptor(path)
                             ? replace(QFileInfo(NativeName::absolute(path)), writer, reason)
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
    const QFileInfo info(NativeName::absolute(path));
    const QString prefix = temporaryPrefix(info);
    const QByteArray folder = NativeName::encode(info.absolutePath());
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const auto isTemporary = [&](const QString &name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        return std::all_of(name.cend() - 6, name.cend(), [](QChar c) {
            return c.unicode() < 128 && QChar::isLetterOrNumber(c.unicode());
        });
    };
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTemporary(NativeName::decode(entry->d_name)))
            continue;
        // A regular file that no writer holds; never a link, never waited on.
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status = {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace AtomicFile
