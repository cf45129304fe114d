// QR codes of typed text: the bytes it is sent as and their limit, and the framing of module
// pictures.
#include "barcode/qr.h"
#include "barcode/codetext.h"
#include "barcode/qrencode.h"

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
    return encodeBytes(utf8);
}

ModuleMatrix withQuietZone(const ModulePicture &picture)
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
    ModuleMatrix result(n + 2 * quietZone);
    for (size_t y = 0; y < rows; ++y) {
        const std::vector<bool> &row = picture[*top + y];
        for (size_t x = left; x <= right && x < row.size(); ++x)
            if (row[x])
                result.setDark(quietZone + y, quietZone + x - left);
    }
    return result;
}

} // namespace QR
