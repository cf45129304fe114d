// Reading a document or list from outside: only regular files (a FIFO or device would
// block or never end), and at most 256 MB, so an unexpected file costs a sentence, never the
// machine's memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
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

// A regular file of at most the limit, read from its start in pieces as often as asked, so that
// it is never held whole. The file stays open until the object goes.
class Pieces {
public:
    explicit Pieces(const QString &path);
    ~Pieces();
    Pieces(const Pieces &) = delete;
    Pieces &operator=(const Pieces &) = delete;

    // Why the file could not be opened or read, as `read` tells it, with no bytes.
    const Read &status() const { return m_status; }
    // Hands the file from its start to onPiece, `size` bytes at a time (the last piece may be
    // shorter); false, with the status saying why, when it could not be read or outgrew the limit.
    // Only the first `most` bytes when told so.
    bool each(qsizetype size, const std::function<void(QByteArrayView)> &onPiece, qint64 most = sizeLimit + 1);

private:
    int m_fd = -1;
    Read m_status;
    QByteArray m_piece;
};

// One sentence naming the file for a read that failed.
QString message(const QString &name, const Read &read);

} // namespace RegularFile
