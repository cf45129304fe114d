// QR::withQuietZone on arbitrary module pictures, ragged lines included. The first two bytes give
// the number of lines and the length of the first; then each line, from a whole byte, is its
// length in one byte (but the first line's) and its modules as bits. The dark modules within the
// first line's width must come out whole, framed in a light margin of 4.
#include "expect.h"

#include "barcode/qr.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The modules begin at byte 2; every line starts on a whole byte.
    const uint8_t *const bytes = data + 2;
    const size_t count = size - 2;
    size_t bit = 0;
    auto nextBit = [&] {
        const bool dark = bit / 8 < count && (bytes[bit / 8] >> (bit % 8) & 1);
        ++bit;
        return dark;
    };
    QR::ModulePicture picture(data[0]);
    size_t dark = 0;
    for (size_t y = 0; y < picture.size(); ++y) {
        bit = (bit + 7) / 8 * 8;
        size_t length = data[1];
        if (y > 0 && bit / 8 < count) {
            length = bytes[bit / 8];
            bit += 8;
        }
        picture[y].resize(length);
        for (size_t x = 0; x < length; ++x) {
            picture[y][x] = nextBit();
            // Columns count over the first line's width only.
            dark += picture[y][x] && x < data[1];
        }
    }
    try {
        const ModuleMatrix framed = QR::withQuietZone(picture);
        FUZZ_EXPECT(dark > 0);
        FUZZ_EXPECT(framed.size() >= 9);
        size_t framedDark = 0;
        for (size_t y = 0; y < framed.size(); ++y) {
            for (size_t x = 0; x < framed.size(); ++x) {
                const bool margin = y < 4 || x < 4 || y >= framed.size() - 4 || x >= framed.size() - 4;
                FUZZ_EXPECT(!(margin && framed[y][x]));
                framedDark += framed[y][x];
            }
        }
        FUZZ_EXPECT(framedDark == dark);
    } catch (const BarcodeError &error) {
        FUZZ_EXPECT(dark == 0 && error.kind == BarcodeError::Kind::tooLong);
    }
    return 0;
}
