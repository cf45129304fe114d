// Display names, help texts and the alias table of type names.
#include "barcode/symbology.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct Names {
    const char *display; // the name and the help are translated as they are shown
    const char *help;
    std::initializer_list<const char16_t *> aliases; // after lower-casing and keeping letters and numbers
};

// Indexed by the enumeration's value, in menu order.
const Names names[] = {
    {QT_TRANSLATE_NOOP("Symbologies", "Code 128"),
     QT_TRANSLATE_NOOP("Symbologies", "Letters, numbers and symbols, up to 80 characters. Good for SKUs and stock codes."),
     {u"code128", u"128", u"c128"}},
    {QT_TRANSLATE_NOOP("Symbologies", "EAN-13"),
     QT_TRANSLATE_NOOP("Symbologies", "12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products."),
     {u"ean13", u"ean", u"gtin13"}},
    {QT_TRANSLATE_NOOP("Symbologies", "UPC-A"),
     QT_TRANSLATE_NOOP("Symbologies", "11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America."),
     {u"upca", u"upc", u"gtin12"}},
    {QT_TRANSLATE_NOOP("Symbologies", "QR code"),
     QT_TRANSLATE_NOOP("Symbologies", "Any text or web link. Phones can scan it."), {u"qr", u"qrcode"}},
    {QT_TRANSLATE_NOOP("Symbologies", "EAN-8"),
     QT_TRANSLATE_NOOP("Symbologies", "7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs."),
     {u"ean8", u"gtin8"}},
    {QT_TRANSLATE_NOOP("Symbologies", "Code 39"),
     QT_TRANSLATE_NOOP("Symbologies", "Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices."),
     {u"code39", u"39", u"c39", u"code3of9"}},
    {QT_TRANSLATE_NOOP("Symbologies", "ITF-14 (cartons)"),
     QT_TRANSLATE_NOOP("Symbologies", "13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases."),
     {u"itf14", u"itf", u"gtin14", u"carton", u"outercarton"}},
};

const Names &of(Symbology type) { return names[static_cast<size_t>(type)]; }

} // namespace

namespace Symbologies {

QString displayName(Symbology type) { return QCoreApplication::translate("Symbologies", of(type).display); }

QString helpText(Symbology type) { return QCoreApplication::translate("Symbologies", of(type).help); }

std::optional<Symbology> named(const QString &text)
{
    // Letters and numbers are judged per code point, so characters outside the BMP count too.
    QString key;
    for (const char32_t c : text.toLower().toUcs4()) {
        if (QChar::isLetter(c) || QChar::isNumber(c))
            key.append(QString::fromUcs4(&c, 1));
    }
    for (const Symbology type : all)
        for (const char16_t *alias : of(type).aliases)
            if (key == QStringView(alias))
                return type;
    return std::nullopt;
}

} // namespace Symbologies
