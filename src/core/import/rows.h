// Reading label rows out of the text of a CSV list as spreadsheets save it, without questions:
// the separator is worked out, quoted fields are honoured, a heading line is recognised and
// skipped, and up to four columns are read: code, text, quantity, barcode type.
#pragma once

#include "doc/model.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Rows {

struct Import {
    QList<LabelRow> rows = {}; // in file order
    // The fields of the line taken as the table's heading and skipped, and its row number.
    std::optional<QStringList> heading = {};
    // The lines above the table, a cell alone on each, skipped as its title.
    QStringList title = {};
    // How the table was read, for a preview to show and let the user change: the separator
    // (none: one column), whether Excel's "sep=" line named it, the row numbers of the title
    // lines and of the heading (0 for none), as a spreadsheet numbers the rows from 1.
    std::optional<QChar> separator = {};
    bool separatorLine = false;
    QList<qsizetype> titleRows = {};
    qsizetype headingRow = 0;
    // The rows whose quantity could not be read and became 1, was over Quantity::most and
    // became the most, had a fraction and was rounded, or was 0 and became 1.
    QList<qsizetype> unreadQuantities = {};
    QList<qsizetype> cappedQuantities = {};
    QList<qsizetype> roundedQuantities = {};
    QList<qsizetype> zeroQuantities = {};
    // Rows read after `enough` said so: counted, with the labels they ask for, but not kept.
    qsizetype rowsLeftOut = 0;
    qint64 labelsLeftOut = 0;

    bool operator==(const Import &) const = default;
};

// What the user chose where the reader would otherwise decide (an import's preview offers it).
struct Layout {
    // The separator; unset: worked out; set to none: every line is one field.
    std::optional<std::optional<QChar>> separator = {};
    // The table's first row (its heading or first label), as a spreadsheet numbers the rows
    // from 1; the rows above it with content are its title. 0: worked out.
    qsizetype firstRow = 0;
    // The columns, from 0, of the code, the text, the quantity and the barcode type; -1 for none.
    std::array<int, 4> columns = {0, 1, 2, 3};

    bool operator==(const Layout &) const = default;
};

// Whether the rows kept so far are all that will be used; asked before each row is kept.
using Enough = std::function<bool(const QList<LabelRow> &rows)>;

// The rows of a decoded CSV text, each with a fresh id. Once `enough` answers true the rows
// after are only counted, so a list of millions costs the memory of the rows that are used.
Import read(QStringView text, const Enough &enough = {}, const Layout &layout = {});

// The same reading of a text handed over in pieces, so that a list of millions need never be
// held whole: a line, a quoted field or a line end cut between two pieces reads as if it were
// not. The first lines are held until they tell where the table starts.
class Reader {
public:
    explicit Reader(Enough enough = {}, Layout layout = {});
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    void add(QStringView piece);
    // After the last piece.
    Import finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
    friend Import read(QStringView text, const Enough &enough, const Layout &layout);
};

} // namespace Rows
