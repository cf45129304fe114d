// Display names, help texts and the alias table of type names.
#include "barcode/symbology.h"

#include <QStringList>

namespace {

struct Names {
    const char16_t *display;
    const char16_t *help;
    std::initializer_list<const char16_t *> aliases; // after lower-casing and keeping letters and numbers
};

// Indexed by the enumeration's value, in menu order.
const Names names[] = {
    {u"Code 128", u"Letters, numbers and symbols, up to 80 characters. Good for SKUs and stock codes.",
     {u"code128", u"128", u"c128"}},
    {u"EAN-13", u"12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.",
     {u"ean13", u"ean", u"gtin13"}},
    {u"UPC-A", u"11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.",
     {u"upca", u"upc", u"gtin12"}},
    {u"QR code", u"Any text or web link. Phones can scan it.", {u"qr", u"qrcode"}},
    {u"EAN-8", u"7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.",
     {u"ean8", u"gtin8"}},
    {u"Code 39", u"Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.",
     {u"code39", u"39", u"c39", u"code3of9"}},
    {u"ITF-14 (cartons)", u"13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.",
     {u"itf14", u"itf", u"gtin14", u"carton", u"outercarton"}},
};

const Names &of(Symbology type) { return names[static_cast<size_t>(type)]; }

} // namespace

namespace Symbologies {

QString displayName(Symbology type) { return QString::fromUtf16(of(type).display); }

QString helpText(Symbology type) { return QString::fromUtf16(of(type).help); }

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
