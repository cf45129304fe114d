// Reading a whole document or list from outside: only regular files (a FIFO or device would
// block or never end), and at most 256 MB, so an unexpected file costs a sentence, never the
// machine's memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace RegularFile {

inline constexpr qint64 sizeLimit = qint64(256) * 1024 * 1024;

enum class Problem { missing, notRegular, tooLarge, unreadable };

struct Read {
    QByteArray bytes;
    std::optional<Problem> problem;
    QString reason; // the system's words for a missing or unreadable file
};

// The whole file at path, without ever waiting for a writer at its other end.
Read read(const QString &path);
// Everything on a descriptor that is already open (standard input), up to the limit.
Read readStream(int descriptor);

// One sentence naming the file for a read that failed.
QString message(const QString &name, const Read &read);

} // namespace RegularFile
