/*
 * Paths are sorted into standard streams and named files, and the work goes to RegularFile,
 * ListReading or AtomicFile. A problem they report comes back as a sentence in the failure text.
 * Callers test that text before they use the bytes or rows.
 */
#include "batchfiles.h"

#include "files/atomicfile.h"
#include "import/regularfile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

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

List readList(const QString &path, const Rows::Enough &enough)
{
    if (path == u"-") {
        const Input input = read(path);
        if (!input.failure.isEmpty())
            return {{}, input.failure};
        return {ListReading::read(input.bytes, path, enough), {}};
    }
    RegularFile::Pieces file(path);
    if (file.status().problem)
        return {{}, RegularFile::message(path, file.status())};
    const auto each = [&](const ListReading::OnPiece &onPiece) { return file.each(ListReading::pieceSize, onPiece); };
    // Opening can succeed and a later piece still fail, so the status is asked again after
    // reading.
    List list{ListReading::read(each, path, enough), {}};
    if (list.read.problem == ListReading::Problem::unreadable)
        list.failure = RegularFile::message(path, file.status());
    return list;
}

bool isStandardOutput(const QString &path)
{
    if (path == u"-")
        return true;
    // stat follows links, so device and inode match whatever the path's spelling. lstat then looks
    // at the name itself: with output redirected to out.pdf, /dev/stdout is a link and counts as
    // standard output, while out.pdf, a regular file, does not and goes to AtomicFile::write.
    struct stat target = {}, out = {}, link = {};
    return ::stat(native(path).constData(), &target) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           sameFile(target, out) && (::lstat(native(path).constData(), &link) != 0 || !S_ISREG(link.st_mode));
}

QString write(const QString &path, const AtomicFile::Writer &write)
{
    const QString reason =
        isStandardOutput(path) ? AtomicFile::writeThrough(STDOUT_FILENO, write) : AtomicFile::write(path, write);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("%1 could not be written: %2").arg(path == u"-" ? QStringLiteral("Standard output") : path, reason);
}

} // namespace BatchFiles
