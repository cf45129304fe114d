// Reading label rows out of the text of a CSV list as spreadsheets save it, without questions:
// the separator is worked out, quoted fields are honoured, a heading line is recognised and
// skipped, and up to four columns are read: code, text, quantity, barcode type.
#pragma once

#include "doc/model.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace Rows {

struct Import {
    QList<LabelRow> rows; // in file order
    // The fields of the first line when it was taken as a heading and skipped.
    std::optional<QStringList> heading;

    bool operator==(const Import &) const = default;
};

// The rows of a decoded CSV text, each with a fresh id.
Import read(QStringView text);

// Tab, ";" or ",": the one most frequent outside quotes on the first line with content (ties
// in that order); none when that line has none of them.
std::optional<QChar> separator(QStringView text);

// The records of the text, each an array of trimmed fields, empty lines included.
QList<QStringList> records(QStringView text, std::optional<QChar> separator);

// Whether a first record is a line of column headings rather than a label.
bool looksLikeHeading(const QStringList &cells, const std::optional<QStringList> &next,
                      bool decimalComma);

// Single words that mark a heading cell, and whole cell texts that are headings (lower case).
const QSet<QString> &headingWords();
const QSet<QString> &headingPhrases();

// A whole number read from a quantity cell as spreadsheets write it ("1,000", "2,5", "3 pcs"):
// a decimal is capped at 1 000 000 and rounded, halves away from zero; none when the cell holds
// no such number.
std::optional<qint64> number(QStringView text, bool decimalComma);

} // namespace Rows
