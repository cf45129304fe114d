// Row checks: can the row's code be made, has a spreadsheet damaged it, will its bars or QR
// squares be big enough to scan on the sheet's labels, and will its digits and text fit. The
// checks measure with the same label geometry and text rules that drawing uses.
#pragma once

#include "barcode/encoded.h"
#include "doc/model.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

struct RowCheck {
    std::optional<QString> error;    // the code cannot be made; the row is left out of printing
    std::optional<QString> tooSmall; // it prints, but is too small to scan reliably
    QStringList notes;               // further hints, in a fixed order
    bool operator==(const RowCheck &) const = default;
};

namespace Checks {

// Note texts; the statistics count rows by these exact words.
namespace Note {
// The same words as the error of a type that refuses such a number.
inline const QString excelShortened = BarcodeError::excelShortened().errorDescription();
inline const QString digitsHidden =
    QStringLiteral("The numbers under the barcode will not print on labels this small.");
inline const QString textHidden = QStringLiteral("The text line will not print on labels this small.");
inline const QString textCut = QStringLiteral("Some text does not fit on the label and will be cut off.");
} // namespace Note

// Checks one row with the document's barcode type (for rows without their own), sheet and
// text option. Encodes through the shared encoding cache; safe on any thread.
RowCheck row(const LabelRow &row, Symbology sheetType, const SheetSpec &sheet, bool showText);

// The scan-size warning for the symbol on a label of labelMM millimetres, or none.
std::optional<QString> sizeProblem(const Encoded &encoded, QSizeF labelMM, bool hasText);

} // namespace Checks

namespace LabelRenderer {

// The notes on digits and text that will not print or will be cut off, measured exactly as
// the label is drawn: the digits note, the text-area note, then at most one cut-off note.
QStringList textNotes(const Encoded &encoded, const LabelRow &row, QSizeF labelMM, bool showText);

} // namespace LabelRenderer
