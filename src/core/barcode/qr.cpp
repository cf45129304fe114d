// QR code (ISO/IEC 18004): byte mode, level M exactly (never raised), the smallest version that
// holds the bytes and the mask the penalty rules choose.
#include "barcode/qr.h"
#include "barcode/codetext.h"
#include "barcode/qrlayout.h"
#include "barcode/qrmask.h"
#include "barcode/reedsolomon.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

const qsizetype maxBytes = 2000;
const size_t quietZone = 4;
const int maxCodewords = 3706; // version 40

// The data codewords: mode, byte count, the bytes, a terminator of up to four zero bits, then
// the pad codewords 0xEC and 0x11 in turn.
void putData(const QR::Layout &layout, const QByteArray &bytes, uint8_t *out)
{
    const int countBits = layout.version < 10 ? 8 : 16;
    std::fill_n(out, layout.dataCodewords, 0);
    int at = 0; // in bits
    const auto put = [&](unsigned value, int bits) {
        for (int i = bits - 1; i >= 0; --i, ++at)
            if ((value >> i) & 1)
                out[at >> 3] |= uint8_t(0x80 >> (at & 7));
    };
    put(0b0100, 4);
    put(unsigned(bytes.size()), countBits);
    for (const char byte : bytes)
        put(uint8_t(byte), 8);
    at += std::min(4, layout.dataCodewords * 8 - at);
    for (int i = (at + 7) / 8, pad = 0xec; i < layout.dataCodewords; ++i, pad ^= 0xec ^ 0x11)
        out[i] = uint8_t(pad);
}

// Data split into blocks (the short ones first), each block's error correction appended, then
// the codewords of all blocks taken in turn: data first, error correction after.
void interleave(const QR::Layout &layout, const uint8_t *data, uint8_t *out)
{
    std::array<uint8_t, maxCodewords> ecc;
    std::array<int, 49> starts; // of each block's data; version 40 has the most blocks
    int at = 0;
    for (int block = 0; block < layout.blocks; ++block) {
        const int length = layout.shortBlockData + (block < layout.shortBlocks ? 0 : 1);
        starts[size_t(block)] = at;
        ReedSolomon::remainder(data + at, length, layout.eccPerBlock, ecc.data() + block * layout.eccPerBlock);
        at += length;
    }
    int next = 0;
    for (int i = 0; i <= layout.shortBlockData; ++i)
        for (int block = i < layout.shortBlockData ? 0 : layout.shortBlocks; block < layout.blocks; ++block)
            out[next++] = data[starts[size_t(block)] + i];
    for (int i = 0; i < layout.eccPerBlock; ++i)
        for (int block = 0; block < layout.blocks; ++block)
            out[next++] = ecc[size_t(block * layout.eccPerBlock + i)];
}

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
    // Version 40 holds 2331 bytes, so there always is one.
    const Layout &l = layout(versionFor(int(utf8.size())));

    std::array<uint8_t, maxCodewords> data, codewords;
    putData(l, utf8, data.data());
    interleave(l, data.data(), codewords.data());

    std::array<Line, maxSide> rows, columns;
    std::copy(l.patternRows.begin(), l.patternRows.end(), rows.begin());
    std::copy(l.patternColumns.begin(), l.patternColumns.end(), columns.begin());
    for (int i = 0; i < l.totalCodewords; ++i)
        for (int bit = 0; bit < 8; ++bit)
            if ((codewords[size_t(i)] << bit) & 0x80) {
                const auto [x, y] = l.dataModules[size_t(i * 8 + bit)];
                rows[y].set(x);
                columns[x].set(y);
            }
    // The finder patterns reach every edge of a symbol, so its quiet zone frames it as drawn.
    return withBestMask(l, rows.data(), columns.data(), int(quietZone));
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
