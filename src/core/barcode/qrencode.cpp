// Byte-mode QR symbols at level M: codewords, error correction, interleaving and placement,
// the mask left to the penalty rules.
#include "barcode/qrencode.h"
#include "barcode/qrlayout.h"
#include "barcode/qrmask.h"
#include "barcode/reedsolomon.h"

#include <algorithm>
#include <array>

namespace {

const int maxCodewords = 3706; // version 40

// The data codewords: mode, byte count, the bytes, a terminator of up to four zero bits, then
// the pad codewords 0xEC and 0x11 in turn.
void putData(const QR::Layout &layout, const QByteArray &bytes, uint8_t *out)
{
    const int countBits = QR::countBits(layout.version);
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

ModuleMatrix encodeBytes(const QByteArray &bytes)
{
    const int version = versionFor(int(bytes.size()));
    if (version == 0)
        throw BarcodeError::tooLong();
    const Layout &l = layout(version);

    std::array<uint8_t, maxCodewords> data, codewords;
    putData(l, bytes, data.data());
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
    return withBestMask(l, rows.data(), columns.data(), quietZone);
}

} // namespace QR
