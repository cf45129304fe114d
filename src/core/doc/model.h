// The document records: the label list, the chosen sheet, the default barcode type and the
// print options. Plain values compared field by field.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <array>
#include <optional>

enum class Symbology { code128, ean13, upca, qr, ean8, code39, itf14 };

namespace Symbologies {
// All cases in menu order.
inline constexpr std::array<Symbology, 7> all = {Symbology::code128, Symbology::ean13,
                                                 Symbology::upca,    Symbology::qr,
                                                 Symbology::ean8,    Symbology::code39,
                                                 Symbology::itf14};
// The name written in the document file.
QString storedName(Symbology type);
// Exact, case-sensitive reading of a stored name.
std::optional<Symbology> fromStoredName(const QString &name);
} // namespace Symbologies

// How many labels one row may ask for: a quantity read, typed or stepped beyond the most becomes
// the most, one below 1 becomes 1. The one place the limit is written; the window's fields read it.
namespace Quantity {
inline constexpr int least = 1;
inline constexpr int most = 1000;
inline int clamped(qint64 quantity) { return int(std::clamp<qint64>(quantity, least, most)); }
} // namespace Quantity

struct LabelRow {
    QUuid id = QUuid::createUuid();
    QString code;
    QString text;
    int quantity = 1;
    std::optional<Symbology> symbology;

    // Field by field; texts shared with the other row (as they are between two versions of a
    // list) are equal without being read, so comparing versions of a long list stays cheap.
    bool operator==(const LabelRow &other) const
    {
        return id == other.id && quantity == other.quantity && symbology == other.symbology &&
               (code.isSharedWith(other.code) || code == other.code) &&
               (text.isSharedWith(other.text) || text == other.text);
    }
};

// Where two versions of a list differ, as one run: before's `removed` rows from `at` became
// after's `inserted` rows there. The same shared list, or equal rows, give an empty run.
struct RowsDifference {
    qsizetype at = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;

    static RowsDifference between(const QList<LabelRow> &before, const QList<LabelRow> &after);
    // The same, when every difference is known to lie in this run: only its rows are compared.
    RowsDifference narrowed(const QList<LabelRow> &before, const QList<LabelRow> &after) const;
};

struct SheetSpec {
    QString id = QStringLiteral("custom");
    QString name = QStringLiteral("Custom sheet");
    double pageWidth = 210;
    double pageHeight = 297;
    int columns = 2;
    int rows = 5;
    double labelWidth = 99;
    double labelHeight = 55;
    double top = 10;
    double left = 6;
    double gapX = 0;
    double gapY = 0;

    // Field-by-field; doubles compare by value, so a NaN field never equals itself.
    bool operator==(const SheetSpec &) const = default;
};

// The printer resolutions a document keeps, in dots per inch: from a coarse label printer to a
// fine office printer.
namespace PrinterResolution {
inline constexpr int lowest = 72;
inline constexpr int highest = 4800;
inline bool valid(qint64 dpi) { return dpi >= lowest && dpi <= highest; }
} // namespace PrinterResolution

struct LabelDoc {
    QList<LabelRow> rows;
    Symbology symbology = Symbology::code128;
    QString sheetID = QStringLiteral("a4-21");
    SheetSpec custom;
    int start = 1;
    bool showText = true;
    bool borders = false;
    // The printer's dots per inch, when known: symbols are then built from whole dots. None: any
    // printer, the symbols at their exact size.
    std::optional<int> printerDPI;

    bool operator==(const LabelDoc &) const = default;

    // The sheet in force: the custom sheet, a built-in one, or "a4-21" for an unknown id.
    SheetSpec sheet() const;
    // The start position the document may use: 1 ... labels per sheet.
    int clampedStart() const;
};
