// Writing a file so that a reader, a crash or a full disk never leaves half of it: the bytes go
// to a temporary beside the file, are flushed to the disk, and only then take its place. The one
// writer of the document saves, the exported PDF and the batch command's outputs.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace AtomicFile {

// Gives the target to write; true when every byte went out.
using Writer = std::function<bool(QIODevice &)>;

// Replaces the file at `path` in one step, or makes it. An existing file keeps its permissions; a
// link keeps pointing where it did and its target is replaced. A device, a FIFO or a name for an
// open descriptor (/dev/stdout) is written straight through instead, appending, never replaced.
// Gives the system's reason when it failed (the old file then untouched), empty when written.
QString write(const QString &path, const Writer &writer);
QString write(const QString &path, const QByteArray &bytes);

// Writes into an open descriptor (standard output), which is never replaced. Gives the system's
// reason when it failed, empty when written.
QString writeThrough(int fd, const Writer &writer);

// What a write killed before its rename leaves beside the file at `path`, and only that, is
// removed.
void removeStaleTemporaries(const QString &path);

} // namespace AtomicFile
