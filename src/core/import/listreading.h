// Taking in a list file: a workbook read from its worksheet; a CSV list refused when it is
// clearly not a list, decoded in the encoding its bytes tell, read to rows. The bytes come in pieces, twice over (the encoding depends on all of
// them before the first character can be decoded), so a list of millions of rows is never held
// whole, neither as bytes nor as text.
#pragma once

#include "import/regularfile.h"
#include "import/rows.h"
#include "import/textfile.h"

#include <QByteArrayView>

#include <functional>
#include <optional>

namespace ListReading {

// The size of the pieces a list file is read in: large enough that a piece's overhead is lost in
// its reading, small enough that its bytes and text stay in the processor's caches between
// decoding and splitting them.
inline constexpr qsizetype pieceSize = 2 * 1024 * 1024;

using OnPiece = std::function<void(QByteArrayView)>;
// Hands the file's bytes to onPiece from its start, each time it is called; false when they
// could not be read.
using Pieces = std::function<bool(const OnPiece &onPiece)>;

enum class Problem { unreadable, refused, noEncoding };

// What the user chose about the reading, where the file leaves a choice.
struct Choices {
    QString worksheet = {}; // of a workbook; empty: the first
    std::optional<TextFile::Encoding> encoding = {}; // of a text list; none: its bytes choose
    Rows::Layout layout = {};
};

struct Result {
    Rows::Import imported = {};
    // The encoding the file was read in, once its bytes chose one.
    std::optional<TextFile::Reading> reading = {};
    TextFile::Repairs repairs = {};
    std::optional<Problem> problem = {};
    QString refusal = {}; // ListFile's or the workbook's sentence, when refused
    // Of a workbook: the worksheet read, and all of them.
    QString worksheet = {};
    QStringList worksheets = {};
};

// The list the pieces hold; `name` is the file's name, for ListFile's test.
Result read(const Pieces &pieces, const QString &name, const Rows::Enough &enough = {},
            const Choices &choices = {});

// The same of bytes already in memory, in one piece.
Result read(const QByteArray &bytes, const QString &name, const Rows::Enough &enough = {},
            const Choices &choices = {});

// The list in the file at path, as the window and the batch take one in: a regular file of at
// most RegularFile::sizeLimit, read in pieces. `file` says why it could not be opened or read,
// as RegularFile::read would (the list's problem is then `unreadable`).
struct File {
    Result list;
    RegularFile::Read file;
};
File readFile(const QString &path, const Rows::Enough &enough = {}, const Choices &choices = {});

// How much of a text list a preview reads: enough for its rows, little enough to be at once.
inline constexpr qsizetype previewBytes = 256 * 1024;

// The first `rows` rows of the list in the file at path, as readFile reads them with the same
// choices: of a text list only its first previewBytes (cut at a line's end) are read and
// surveyed, of a workbook only the rows shown.
File previewFile(const QString &path, qsizetype rows, const Choices &choices = {});

} // namespace ListReading
