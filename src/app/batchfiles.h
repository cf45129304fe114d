// The files quillmark-batch reads and writes: "-" is standard input or output; a regular file
// (or a new one) is replaced atomically; a device, FIFO or a path to one of the process's own
// descriptors (/dev/stdout) is written straight through, never replaced.
#pragma once

#include "files/atomicfile.h"
#include "import/listreading.h"

#include <QByteArray>
#include <QString>

namespace BatchFiles {

struct Input {
    QByteArray bytes;
    QString failure; // one sentence naming the file; empty when it was read
};

// A document or list: a regular file of at most 256 MB, or standard input for "-".
Input read(const QString &path);

// A CSV list read to rows: a regular file in pieces, so that its size costs no memory, or
// standard input for "-", whole. `failure` is read's sentence for a file that could not be
// read; a list refused or in no known encoding is told by the result.
struct List {
    ListReading::Result read;
    QString failure;
};
List readList(const QString &path, const Rows::Enough &enough, const ListReading::Choices &choices = {});

// Writes "-" or the command's own standard output through, anything else as AtomicFile::write.
// Returns the failure sentence, naming the system's reason, or an empty text.
QString write(const QString &path, const AtomicFile::Writer &write);

// The target is the command's own standard output, where its report lines would mix in.
bool isStandardOutput(const QString &path);

// Writing `output` would replace the file at `other`: the same file (by device and inode, after
// links), or one name for a file not made yet. Standard input and output, devices and FIFOs are
// written through, never replaced, so they replace nothing.
bool replaces(const QString &output, const QString &other);

} // namespace BatchFiles
