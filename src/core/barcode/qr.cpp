// QR code (ISO/IEC 18004) through the qrcodegen library: byte mode, level M exactly (never
// raised), the library choosing the version and its rule choosing the mask.
#include "barcode/qr.h"
#include "barcode/codetext.h"
#include "barcode/qrmask.h"

#include <qrcodegen.hpp>

#include <optional>

namespace {

const qsizetype maxBytes = 2000;
const size_t quietZone = 4;

} // namespace

namespace QR {

ModuleMatrix matrix(const QString &typed)
{
    // A zero-width space pasted before a web address would break the link on a phone.
    const QStringView text = CodeText::withoutInvisibleEnds(typed);
    if (text.isEmpty())
        throw BarcodeError::empty();
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > maxBytes)
        throw BarcodeError::tooLong();

    using qrcodegen::QrCode;
    const std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    std::optional<QrCode> symbol;
    try {
        // Drawn with mask 0 and re-masked with the mask the library would choose itself
        // (QrCode::encodeSegments(segments, Ecc::MEDIUM, 1, 40, -1, false)), which is the
        // same symbol at a tenth of the cost.
        symbol = QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)}, QrCode::Ecc::MEDIUM,
                                        QrCode::MIN_VERSION, QrCode::MAX_VERSION, 0, false);
    } catch (const qrcodegen::data_too_long &) {
        throw BarcodeError::tooLong();
    }
    // The finder patterns reach every edge of a symbol, so its quiet zone frames it as drawn.
    return withBestMask(*symbol, int(quietZone));
}

ModuleMatrix withQuietZone(const ModuleMatrix &picture)
{
    // The bounding box of the dark modules, columns over the first row's width.
    const size_t width = picture.empty() ? 0 : picture.front().size();
    std::optional<size_t> top;
    size_t bottom = 0, left = width, right = 0;
    for (size_t y = 0; y < picture.size(); ++y) {
        const std::vector<bool> &row = picture[y];
        const size_t end = std::min(width, row.size());
        size_t first = 0;
        while (first < end && !row[first])
            ++first;
        if (first == end)
            continue;
        size_t last = end - 1;
        while (!row[last])
            --last;
        if (!top)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (!top)
        throw BarcodeError::tooLong();

    const size_t rows = bottom - *top + 1;
    const size_t n = std::max(rows, right - left + 1);
    ModuleMatrix result(n + 2 * quietZone, std::vector<bool>(n + 2 * quietZone));
    for (size_t y = 0; y < rows; ++y) {
        const std::vector<bool> &row = picture[*top + y];
        std::vector<bool> &framed = result[quietZone + y];
        for (size_t x = left; x <= right && x < row.size(); ++x)
            if (row[x])
                framed[quietZone + x - left] = true;
    }
    return result;
}

} // namespace QR
