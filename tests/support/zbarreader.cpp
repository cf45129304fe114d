// zbar's C interface on an 8-bit grey copy of the image.
#include "zbarreader.h"

#include <zbar.h>

#include <memory>

namespace {

// ITF-14 is an Interleaved 2 of 5 code, so it maps to zbar's I25 decoder.
zbar::zbar_symbol_type_t zbarType(Symbology type)
{
    switch (type) {
    case Symbology::code128:
        return zbar::ZBAR_CODE128;
    case Symbology::ean13:
        return zbar::ZBAR_EAN13;
    case Symbology::upca:
        return zbar::ZBAR_UPCA;
    case Symbology::qr:
        return zbar::ZBAR_QRCODE;
    case Symbology::ean8:
        return zbar::ZBAR_EAN8;
    case Symbology::code39:
        return zbar::ZBAR_CODE39;
    case Symbology::itf14:
        return zbar::ZBAR_I25;
    }
    return zbar::ZBAR_NONE;
}

} // namespace

namespace TestSupport {

QStringList zbarTexts(const QImage &image, Symbology type)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // zbar reads rows without padding.
    QByteArray pixels;
    pixels.reserve(qsizetype(grey.width()) * grey.height());
    // QImage aligns each scan line to 4 bytes: a row 101 pixels wide occupies 104, of which only
    // the first 101 are copied.
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());

    const std::unique_ptr<zbar::zbar_image_scanner_t, decltype(&zbar::zbar_image_scanner_destroy)> scanner(
        zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    // ZBAR_NONE addresses every symbology here, so this switches all decoders off; it has to come
    // before the wanted one is enabled, or it would switch that off too.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbarType(type), zbar::ZBAR_CFG_ENABLE, 1);
    // zbar reads UPC-A only through its EAN-13 decoder.
    if (type == Symbology::upca)
        zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_EAN13, zbar::ZBAR_CFG_ENABLE, 1);
    const std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> frame(zbar::zbar_image_create(),
                                                                                        zbar::zbar_image_destroy);
    // Y800 is one grey byte per pixel, the layout packed above.
    zbar::zbar_image_set_format(frame.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(frame.get(), unsigned(grey.width()), unsigned(grey.height()));
    // With no cleanup handler zbar does not free the data: the byte array keeps ownership and,
    // declared before the frame, outlives it.
    zbar::zbar_image_set_data(frame.get(), pixels.constData(), unsigned(pixels.size()), nullptr);

    // A scan gives 0 when nothing is found and a negative number on failure; both return an empty
    // list.
    QStringList result;
    if (zbar::zbar_scan_image(scanner.get(), frame.get()) <= 0)
        return result;
    // The symbols and their texts belong to the frame, so each text is copied into a QString
    // before the frame is destroyed on return.
    for (const zbar::zbar_symbol_t *symbol = zbar::zbar_image_first_symbol(frame.get()); symbol;
         symbol = zbar::zbar_symbol_next(symbol))
        result << QString::fromUtf8(zbar::zbar_symbol_get_data(symbol));
    return result;
}

} // namespace TestSupport
