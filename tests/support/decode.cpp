// Symbol pictures and the zxing-cpp reader for tests.
#include "decode.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>

namespace {

// The switch has no default, so a compiler can warn when a new type lacks its case. None is
// returned only for a value outside the cases.
ZXing::BarcodeFormat zxingFormat(Symbology type)
{
    using ZXing::BarcodeFormat;
    switch (type) {
    case Symbology::code128:
        return BarcodeFormat::Code128;
    case Symbology::ean13:
        return BarcodeFormat::EAN13;
    case Symbology::upca:
        return BarcodeFormat::UPCA;
    case Symbology::qr:
        return BarcodeFormat::QRCode;
    case Symbology::ean8:
        return BarcodeFormat::EAN8;
    case Symbology::code39:
        return BarcodeFormat::Code39;
    // The reader's format is the general Interleaved 2 of 5, not one limited to 14 digits.
    case Symbology::itf14:
        return BarcodeFormat::ITF;
    }
    return BarcodeFormat::None;
}

// Counted in modules. The picture of a linear symbol has this margin above and below the bars too.
const int linearQuietZone = 10;

} // namespace

namespace TestSupport {

// Uses the same mapping and naming as decodeAll, so the result can be compared directly with
// Decoded::format.
QString formatName(Symbology type) { return QString::fromLatin1(ZXing::ToString(zxingFormat(type))); }

QImage image(const Encoded &symbol, int pixelsPerModule, int barHeight)
{
    const int p = pixelsPerModule;
    if (symbol.isLinear()) {
        const std::vector<bool> &modules = symbol.linear().modules;
        // For 95 modules at 3 pixels each and a bar height of 30, the picture is (95 + 20) * 3 =
        // 345 pixels wide and (30 + 20) * 3 = 150 high.
        const int width = static_cast<int>(modules.size()) + 2 * linearQuietZone;
        QImage result(width * p, (barHeight + 2 * linearQuietZone) * p, QImage::Format_Grayscale8);
        result.fill(Qt::white);
        QPainter painter(&result);
        for (size_t x = 0; x < modules.size(); ++x)
            if (modules[x])
                painter.fillRect((linearQuietZone + static_cast<int>(x)) * p, linearQuietZone * p, p,
                                 barHeight * p, Qt::black);
        return result;
    }
    const ModuleMatrix &matrix = symbol.matrix();
    // The matrix is taken as square: its size serves as width and height, and no margin is added.
    const int side = static_cast<int>(matrix.size());
    QImage result(side * p, side * p, QImage::Format_Grayscale8);
    result.fill(Qt::white);
    QPainter painter(&result);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (matrix.at(size_t(y), size_t(x)))
                painter.fillRect(x * p, y * p, p, p, Qt::black);
    return result;
}

QList<Decoded> decodeAll(const QImage &image, const QList<Symbology> &types, bool downscale)
{
    // The view below only points at these pixels, so this image has to live until reading is done.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads each line to a multiple of four bytes, so the reader needs the real line length:
    // 345 grey pixels take 348 bytes.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::BarcodeFormats formats;
    for (const Symbology type : types.isEmpty() ? QList<Symbology>(Symbologies::all.begin(), Symbologies::all.end())
                                                : types)
        formats |= zxingFormat(type);
    // Our QR codes carry UTF-8 without saying so.
    const auto hints = ZXing::DecodeHints().setFormats(formats).setCharacterSet("UTF-8").setTryDownscale(downscale);

    QList<Decoded> result;
    for (const ZXing::Result &found : ZXing::ReadBarcodes(view, hints)) {
        QPolygon corners;
        for (const ZXing::PointI &corner : found.position())
            corners << QPoint(corner.x, corner.y);
        const ZXing::ByteArray &bytes = found.bytes();
        // The values follow the order of the fields in Decoded. The QByteArray copies the bytes,
        // which belong to the reader's result.
        result.append({QString::fromLatin1(ZXing::ToString(found.format())), QString::fromStdWString(found.text()),
                       QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                       QString::fromStdWString(found.ecLevel()), corners});
    }
    return result;
}

} // namespace TestSupport
