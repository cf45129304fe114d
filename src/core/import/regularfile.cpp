#include "import/regularfile.h"

#include <QCoreApplication>

#include "files/hugepages.h"
#include "files/nativename.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RegularFile::Read failed(RegularFile::Problem problem, int error = 0)
{
    return {{}, problem, error ? qt_error_string(error) : QString()};
}

// The room a stream of unknown length starts with; it doubles as the stream goes on.
constexpr qsizetype firstRoom = 65536;

void grow(QByteArray &bytes, qsizetype size)
{
    bytes.resize(size);
    HugePages::advise(bytes.data(), bytes.size());
}

// Reads until the end, or one byte past the limit, which is how a file that grew is caught. The
// bytes go straight into the buffer returned, sized for the length expected.
RegularFile::Read readAll(int fd, qint64 expected)
{
    QByteArray bytes;
    grow(bytes, expected > 0 ? std::min(expected, RegularFile::sizeLimit) + 1 : firstRoom);
    qsizetype size = 0;
    while (true) {
        if (size == bytes.size()) {
            if (size > RegularFile::sizeLimit)
                return failed(RegularFile::Problem::tooLarge);
            grow(bytes, std::min(std::max(2 * size, firstRoom), RegularFile::sizeLimit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(RegularFile::Problem::unreadable, errno);
        }
        if (n == 0) {
            bytes.truncate(size);
            return {bytes, std::nullopt, {}};
        }
        size += n;
    }
}

struct Opened {
    int fd = -1;
    qint64 size = 0;
    RegularFile::Read failure; // when fd is -1
};

// The file opened for reading once it is known to be a regular file within the limit.
Opened opened(const QString &path)
{
    using RegularFile::Problem;
    // Non-blocking, so that opening a FIFO does not wait for a writer; the type is asked of the
    // opened file itself, so it cannot be swapped in between.
    const QByteArray native = NativeName::encode(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // No such file, also when a folder on the way is a file.
        if (error == ENOENT || error == ENOTDIR)
            return {-1, 0, failed(Problem::missing, error)};
        // A socket cannot be opened at all; it is still a file of the wrong kind.
        struct stat info = {};
        if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return {-1, 0, failed(Problem::notRegular)};
        return {-1, 0, failed(Problem::unreadable, error)};
    }
    struct stat info = {};
    Opened result{fd, 0, {}};
    if (::fstat(fd, &info) != 0)
        result.failure = failed(Problem::unreadable, errno);
    else if (!S_ISREG(info.st_mode))
        result.failure = failed(Problem::notRegular);
    else if (info.st_size > RegularFile::sizeLimit)
        result.failure = failed(Problem::tooLarge);
    else
        result.size = info.st_size;
    if (result.failure.problem) {
        ::close(fd);
        result.fd = -1;
    }
    return result;
}

} // namespace

namespace RegularFile {

Read read(const QString &path)
{
    const auto [fd, size, failure] = opened(path);
    if (fd < 0)
        return failure;
    Read result = readAll(fd, size);
    ::close(fd);
    return result;
}

Pieces::Pieces(const QString &path)
{
    const auto [fd, size, failure] = opened(path);
    m_fd = fd;
    m_status = failure;
}

Pieces::~Pieces()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Pieces::each(qsizetype size, const std::function<void(QByteArrayView)> &onPiece, qint64 most)
{
    if (m_fd < 0)
        return false;
    if (::lseek(m_fd, 0, SEEK_SET) != 0) {
        m_status = failed(Problem::unreadable, errno);
        return false;
    }
    m_piece.resize(size);
    qint64 total = 0;
    bool ended = false;
    while (!ended && total < most) {
        qsizetype filled = 0;
        while (filled < size) {
            const ssize_t n = ::read(m_fd, m_piece.data() + filled, size_t(size - filled));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_status = failed(Problem::unreadable, errno);
                return false;
            }
            if (n == 0) {
                ended = true;
                break;
            }
            filled += n;
        }
        // A file that grew past the limit since it was opened.
        total += filled;
        if (total > sizeLimit) {
            m_status = failed(Problem::tooLarge);
            return false;
        }
        if (filled > 0)
            onPiece(QByteArrayView(m_piece.constData(), filled));
    }
    return true;
}

Read readStream(int descriptor) { return readAll(descriptor, 0); }

QString message(const QString &name, const Read &read)
{
    switch (read.problem.value_or(Problem::unreadable)) {
    case Problem::tooLarge:
        return QCoreApplication::translate("RegularFile", "%1 is larger than 256 MB; split it.").arg(name);
    case Problem::notRegular:
        return QCoreApplication::translate("RegularFile", "%1 could not be read: it is not a regular file.").arg(name);
    case Problem::missing:
    case Problem::unreadable:
        break;
    }
    return QCoreApplication::translate("RegularFile", "%1 could not be read: %2").arg(name, read.reason);
}

} // namespace RegularFile
