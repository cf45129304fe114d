/*
 * Reads and writes paths where "-" stands for a standard stream, and hands back failures as
 * translated sentences, with an empty one meaning success. write asks isStandardOutput whether to
 * use the open descriptor or AtomicFile. replaces rests on the same test and compares file
 * identities, so it can be asked before anything is written.
 */
#include "batchfiles.h"

#include <QCoreApplication>

#include "files/atomicfile.h"
#include "files/nativename.h"
#include "import/regularfile.h"

#include <QFileInfo>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path) { return NativeName::encode(path); }

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What a name leads to: an existing file, or a name in a folder for one not made yet.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    QString name; // empty for an existing file
    mode_t type = 0;
    // type is left out: it describes the file but does not tell two apart.
    bool operator==(const Identity &other) const
    {
        return device == other.device && inode == other.inode && name == other.name;
    }
};

std::optional<Identity> identity(const QString &path)
{
    if (path == u"-")
        return std::nullopt;
    struct stat info = {};
    if (::stat(native(path).constData(), &info) == 0)
        return Identity{info.st_dev, info.st_ino, {}, info.st_mode & S_IFMT};
    // The file cannot be reached, so its folder stands in: with out/ present and a.pdf missing,
    // out/a.pdf and ./out/a.pdf both give out's device and inode plus "a.pdf".
    const QFileInfo file(path);
    if (::stat(native(file.absolutePath()).constData(), &info) != 0)
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino, file.fileName(), S_IFREG};
}

} // namespace

namespace BatchFiles {

Input read(const QString &path)
{
    const RegularFile::Read read =
        path == u"-" ? RegularFile::readStream(STDIN_FILENO) : RegularFile::read(path);
    if (read.problem)
        return {{}, RegularFile::message(path == u"-" ? QCoreApplication::translate("Batch", "Standard input") : path, read)};
    return {read.bytes, {}};
}

List readList(const QString &path, const Rows::Enough &enough, const ListReading::Choices &choices)
{
    if (path == u"-") {
        const Input input = read(path);
        if (!input.failure.isEmpty())
            return {{}, input.failure};
        return {ListReading::read(input.bytes, path, enough, choices), {}};
    }
    ListReading::File file = ListReading::readFile(path, enough, choices);
    if (file.file.problem)
        return {{}, RegularFile::message(path, file.file)};
    return {std::move(file.list), {}};
}

bool isStandardOutput(const QString &path)
{
    if (path == u"-")
        return true;
    // stat follows links and lstat does not. /dev/stdout is a link and counts as standard output,
    // while a regular file named directly does not, even when output is redirected to it.
    struct stat target = {}, out = {}, link = {};
    return ::stat(native(path).constData(), &target) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           sameFile(target, out) && (::lstat(native(path).constData(), &link) != 0 || !S_ISREG(link.st_mode));
}

bool replaces(const QString &output, const QString &other)
{
    const auto target = identity(output);
    // target is tested first because two empty optionals compare equal, which would make "-"
    // replace "-".
    return target && target->type == S_IFREG && !isStandardOutput(output) && target == identity(other);
}

QString write(const QString &path, const AtomicFile::Writer &write)
{
    const QString reason =
        isStandardOutput(path) ? AtomicFile::writeThrough(STDOUT_FILENO, write) : AtomicFile::write(path, write);
    if (reason.isEmpty())
        return {};
    return QCoreApplication::translate("Batch", "%1 could not be written: %2").arg(path == u"-" ? QCoreApplication::translate("Batch", "Standard output") : path, reason);
}

} // namespace BatchFiles
