// Row checks. Sizes are judged on the label exactly as it will be drawn: the same geometry,
// the same text sizes and the same cut-off rule as drawing.
#include "checks.h"

#include "barcode/barcode.h"
#include "barcode/gtin.h"
#include "fontcoverage.h"
#include "labelgeometry.h"
#include "labeltext.h"
#include "sheet/geometry.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

using Geometry::pointsPerMM;
constexpr double minimumBarMM = 0.19;
constexpr double minimumSquareMM = 0.30;
// Fewer dots cannot keep the ratios of bars and spaces: one dot more or less, as a printer's dots
// fall, is half the module.
constexpr long minimumDots = 2;

LabelGeometry geometryOf(const Encoded &encoded, QSizeF labelMM, bool hasText, const DotGrid &grid = {})
{
    return LabelRenderer::geometry(encoded, QRectF(QPointF(), labelMM * pointsPerMM), hasText, grid);
}

// Millimetres rounded down or up at the given decimals. Rounding up allows for the binary error
// of a size that is already round (0.30 × 100 is a little over 30).
double millimetres(double value, int decimals, bool up)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = (value < 0 || std::isnan(value) ? 0 : value) * scale;
    return (up ? std::ceil(scaled - 1e-9) : std::floor(scaled)) / scale;
}

// The measured size rounded down and the needed size rounded up, so that the one never reads
// as the other; a third decimal when the measured size rounded as usual would read as the needed.
// Both as the user's locale writes numbers.
std::pair<QString, QString> measuredAndNeeded(double measured, double needed)
{
    const double neededMM = millimetres(needed, 2, true);
    const int decimals = QString::number(measured, 'f', 2) == QString::number(neededMM, 'f', 2) ? 3 : 2;
    return {QLocale().toString(millimetres(measured, decimals, false), 'f', decimals),
            QLocale().toString(neededMM, 'f', 2)};
}

QString dots(long count)
{
    return QCoreApplication::translate("Checks", "%n dot(s)", "a size in a printer's dots, within a sentence", int(count));
}

// The warning in the printer's dots: a module is whole dots, and it needs two of them and the
// size a scanner needs. For bars, the label width that would give them.
std::optional<QString> dotsProblem(const Encoded &encoded, QSizeF labelMM, bool hasText, int dpi)
{
    const DotGrid grid = DotGrid::ofPrinter(dpi);
    const double module = geometryOf(encoded, labelMM, hasText, grid).module;
    const long count = grid.dots(module);
    const double minimumMM = encoded.isLinear() ? minimumBarMM : minimumSquareMM;
    const long needed = std::max(minimumDots, long(std::ceil(minimumMM * pointsPerMM / grid.dot - 1e-9)));
    if (count >= needed)
        return std::nullopt;
    // Both sizes as usual, with more decimals where they would read the same.
    const double measuredMM = module / pointsPerMM, neededMM = double(needed) * grid.dot / pointsPerMM;
    int decimals = 2;
    while (decimals < 4 && QString::number(measuredMM, 'f', decimals) == QString::number(neededMM, 'f', decimals))
        ++decimals;
    const QString mm = QLocale().toString(measuredMM, 'f', decimals);
    const QString neededText = QLocale().toString(neededMM, 'f', decimals);
    if (!encoded.isLinear()) {
        return QCoreApplication::translate("Checks",
                                           "Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi "
                                           "printer, and at least %4 (%5 mm) are needed. It will still print, but use "
                                           "bigger labels or shorter text.")
            .arg(dots(count), mm, QString::number(dpi), dots(needed), neededText);
    }
    const double width = LabelRenderer::labelWidthFor(encoded.linear(), double(needed) * grid.dot,
                                                      labelMM.height() * pointsPerMM);
    const QString widthMM = QLocale().toString(std::ceil(width / pointsPerMM - 1e-9), 'f', 0);
    return QCoreApplication::translate("Checks",
                                       "Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi "
                                       "printer, and at least %4 (%5 mm) are needed. It will still print, but use "
                                       "labels at least %6 mm wide or a shorter code.")
        .arg(dots(count), mm, QString::number(dpi), dots(needed), neededText, widthMM);
}

// The characters one after another, at most eight of them; one no font draws anywhere (private
// use, unassigned) by its code point, as it would show as nothing.
QString listed(const QString &characters)
{
    const QList<uint> codes = characters.toUcs4();
    constexpr qsizetype shown = 8;
    QStringList each;
    for (qsizetype i = 0; i < std::min(codes.size(), shown); ++i) {
        const QChar::Category category = QChar::category(codes[i]);
        const bool invisible = category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned;
        each.append(invisible ? QStringLiteral("U+%1").arg(codes[i], 4, 16, QLatin1Char('0')).toUpper()
                              : QString::fromUcs4(reinterpret_cast<const char32_t *>(&codes[i]), 1));
    }
    if (codes.size() > shown)
        each.append(QStringLiteral("…"));
    return each.join(u' ');
}

QString unprintableSentence(const QString &characters)
{
    const QStringList packages = Fonts::packagesFor(characters);
    const QString shown = listed(characters);
    if (packages.isEmpty())
        return QCoreApplication::translate("Checks", "No font on this computer can show %1, which will print as blanks.")
            .arg(shown);
    if (packages.size() == 1)
        return QCoreApplication::translate("Checks", "No font on this computer can show %1, which will print as blanks: "
                                                     "install the package %2.")
            .arg(shown, packages.first());
    return QCoreApplication::translate("Checks", "No font on this computer can show %1, which will print as blanks: "
                                                 "install the packages %2 and %3.")
        .arg(shown, packages.sliced(0, packages.size() - 1).join(QStringLiteral(", ")), packages.last());
}

} // namespace

namespace Checks {

RowCheck row(const LabelRow &row, Symbology sheetType, const SheetSpec &sheet, bool showText,
             std::optional<int> printerDPI)
{
    const Symbology type = row.symbology.value_or(sheetType);
    const Encoding encoding = EncodingCache::shared().encoded(row.code, type);
    RowCheck check;
    if (const auto *error = std::get_if<BarcodeError>(&encoding)) {
        const QString message = error->errorDescription();
        check.error = message.isEmpty() ? QCoreApplication::translate("Checks", "This code cannot be made.") : message;
        return check;
    }
    const Encoded &encoded = std::get<Encoded>(encoding);
    if (const auto dropped = EAN::droppedZero(row.code, type))
        check.notes.append(Note(*dropped == EAN::DroppedZero::leadingZero ? Note::leadingZero : Note::completeEAN13));
    // Code 39 carries "1.23457E+12" as well; the other types refuse it with this sentence.
    if ((type == Symbology::code128 || type == Symbology::qr || type == Symbology::code39)
        && ExcelHints::isScientific(row.code))
        check.notes.append(Note::excelShortened);
    // Last of the notes, whatever the sheet: the characters that will not print on any.
    const QString missing = LabelRenderer::hasText(row.text, showText) ? Fonts::missing(row.text) : QString();
    const auto withMissing = [&]() -> RowCheck & {
        if (!missing.isEmpty())
            check.notes.append(Note(Note::unprintable, missing));
        return check;
    };
    if (!Geometry::isSane(sheet))
        return withMissing();
    const QSizeF labelMM(sheet.labelWidth, sheet.labelHeight);
    check.tooSmall = sizeProblem(encoded, labelMM, LabelRenderer::hasText(row.text, showText), printerDPI);
    check.notes.append(LabelRenderer::textNotes(encoded, row, labelMM, showText));
    return withMissing();
}

QString sentence(const Note &note)
{
    switch (note.kind) {
    case Note::leadingZero: return EAN::hint(EAN::DroppedZero::leadingZero);
    case Note::completeEAN13: return EAN::hint(EAN::DroppedZero::completeEAN13);
    // The same words as the error of a type that refuses such a number.
    case Note::excelShortened: return BarcodeError::excelShortened().errorDescription();
    case Note::digitsHidden:
        return QCoreApplication::translate("Checks", "The numbers under the barcode will not print on labels this small.");
    case Note::textHidden: return QCoreApplication::translate("Checks", "The text line will not print on labels this small.");
    case Note::textCut:
        return QCoreApplication::translate("Checks", "Some text does not fit on the label and will be cut off.");
    case Note::unprintable: return unprintableSentence(note.characters);
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<QString> sizeProblem(const Encoded &encoded, QSizeF labelMM, bool hasText,
                                   std::optional<int> printerDPI)
{
    if (printerDPI)
        return dotsProblem(encoded, labelMM, hasText, *printerDPI);
    const double moduleMM = geometryOf(encoded, labelMM, hasText).module / pointsPerMM;
    if (!encoded.isLinear() && moduleMM < minimumSquareMM) {
        const auto [measured, needed] = measuredAndNeeded(moduleMM, minimumSquareMM);
        return QCoreApplication::translate("Checks", "Too small to scan: the QR code squares would be %1 mm (at least "
                                                     "%2 mm is needed). It will still print, but use bigger labels or "
                                                     "shorter text.")
            .arg(measured, needed);
    }
    if (encoded.isLinear() && moduleMM < minimumBarMM) {
        const auto [measured, needed] = measuredAndNeeded(moduleMM, minimumBarMM);
        return QCoreApplication::translate("Checks", "Too small to scan: the thinnest bars would be %1 mm wide (at "
                                                     "least %2 mm is needed). It will still print, but use bigger "
                                                     "labels or a shorter code.")
            .arg(measured, needed);
    }
    return std::nullopt;
}

} // namespace Checks

namespace LabelRenderer {

QList<Checks::Note> textNotes(const Encoded &encoded, const LabelRow &row, QSizeF labelMM, bool showText)
{
    const LabelGeometry g = geometryOf(encoded, labelMM, hasText(row.text, showText));
    QList<Checks::Note> notes;
    bool digitsCut = false;
    if (g.digitsRect) {
        const QString digits = oneLine(encoded.linear().text);
        if (!digits.isEmpty()) {
            if (!lineRoom(g.digitsRect->size()))
                notes.append(Checks::Note::digitsHidden);
            else
                digitsCut = lineCut(digits, g.digitsRect->size(), false);
        }
    }
    if (g.textRect && g.textBeside) {
        const WrappedFit fit = fitWrapped(row.text, g.textRect->width(), g.textRect->height());
        if (fit.cut && fit.size != 0) {
            notes.append(Checks::Note::textCut);
            return notes;
        }
        if (fit.cut)
            notes.append(Checks::Note::textHidden);
    } else if (g.textRect) {
        const QString text = oneLine(row.text);
        if (!text.isEmpty()) {
            if (!lineRoom(g.textRect->size())) {
                notes.append(Checks::Note::textHidden);
            } else if (lineCut(text, g.textRect->size(), true)) {
                notes.append(Checks::Note::textCut);
                return notes;
            }
        }
    }
    if (digitsCut)
        notes.append(Checks::Note::textCut);
    return notes;
}

} // namespace LabelRenderer
