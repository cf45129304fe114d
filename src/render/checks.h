// Row checks: can the row's code be made, has a spreadsheet damaged it, will its bars or QR
// squares be big enough to scan on the sheet's labels, and will its digits and text fit. The
// checks measure with the same label geometry and text rules that drawing uses.
#pragma once

#include "barcode/encoded.h"
#include "doc/model.h"

#include <QSizeF>
#include <QString>
#include <QList>

#include <optional>

namespace Checks {

// The further hints on a row; the statistics count rows by them, and sentence() words them
// where they are shown.
struct Note {
    enum Kind {
        leadingZero,    // a spreadsheet probably dropped the code's leading 0
        completeEAN13,  // an ITF-14 code given as the 13 digits of a complete EAN-13
        excelShortened, // a spreadsheet wrote the number as "1.23457E+12"
        digitsHidden,   // the digits under the bars will not print
        textHidden,     // the text line will not print
        textCut,        // some text will be cut off
        unprintable,    // characters of the text that no installed font has
    };
    // A kind alone is a note, so that lists of notes read as lists of kinds.
    Note(Kind kind, const QString &characters = {}) : kind(kind), characters(characters) {}
    Kind kind;
    QString characters; // of unprintable: which
    bool operator==(const Note &) const = default;
};
QString sentence(const Note &note);

} // namespace Checks

struct RowCheck {
    std::optional<QString> error;    // the code cannot be made; the row is left out of printing
    std::optional<QString> tooSmall; // it prints, but is too small to scan reliably
    QList<Checks::Note> notes;       // further hints, in a fixed order
    bool operator==(const RowCheck &) const = default;
};

namespace Checks {

// Checks one row with the document's barcode type (for rows without their own), sheet, text
// option and printer resolution. Encodes through the shared encoding cache; safe on any thread.
RowCheck row(const LabelRow &row, Symbology sheetType, const SheetSpec &sheet, bool showText,
             std::optional<int> printerDPI = std::nullopt);

// The scan-size warning for the symbol on a label of labelMM millimetres, or none. With the
// printer's resolution, sizes are counted in its dots: a module needs two of them at least.
std::optional<QString> sizeProblem(const Encoded &encoded, QSizeF labelMM, bool hasText,
                                   std::optional<int> printerDPI = std::nullopt);

} // namespace Checks

namespace LabelRenderer {

// The notes on digits and text that will not print or will be cut off, measured exactly as
// the label is drawn: the digits note, the text-area note, then at most one cut-off note.
QList<Checks::Note> textNotes(const Encoded &encoded, const LabelRow &row, QSizeF labelMM, bool showText);

} // namespace LabelRenderer
