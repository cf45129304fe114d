// The document records: the label list, the chosen sheet, the default barcode type and the
// print options. Plain values compared field by field.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>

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

struct LabelRow {
    QUuid id = QUuid::createUuid();
    QString code;
    QString text;
    int quantity = 1;
    std::optional<Symbology> symbology;

    bool operator==(const LabelRow &) const = default;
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

struct LabelDoc {
    QList<LabelRow> rows;
    Symbology symbology = Symbology::code128;
    QString sheetID = QStringLiteral("a4-21");
    SheetSpec custom;
    int start = 1;
    bool showText = true;
    bool borders = false;

    bool operator==(const LabelDoc &) const = default;

    // The sheet in force: the custom sheet, a built-in one, or "a4-21" for an unknown id.
    SheetSpec sheet() const;
    // The start position the document may use: 1 ... labels per sheet.
    int clampedStart() const;
};
