// Level-M block tables and module placement of ISO/IEC 18004 for versions 1 to 40.
#include "barcode/qrlayout.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

// Error-correction codewords per block and number of blocks at level M, by version.
const std::array<int, QR::maxVersion + 1> eccPerBlockM = {
    0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
    26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28};
// Entry 0 is a filler, so that a version number indexes both tables directly.
const std::array<int, QR::maxVersion + 1> blocksM = {
    0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
    17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49};

// Modules left for codewords once the function patterns are drawn.
int rawDataModules(int version)
{
    int result = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int alignments = version / 7 + 2;
        // Of the n x n alignment grid three places fall under finders, and the 2(n - 2) patterns
        // on the timing lines share 5 modules each with them. Version 7 has n = 3: 1744 - 140 - 36
        // = 1568 modules, or 196 codewords.
        result -= (25 * alignments - 10) * alignments - 55;
        if (version >= 7)
            result -= 36;
    }
    return result;
}

int dataCodewords(int version)
{
    // The division drops modules that fill no whole codeword: version 2 has 359, giving 44
    // codewords and 7 modules over.
    return rawDataModules(version) / 8 - eccPerBlockM[version] * blocksM[version];
}

std::vector<int> alignmentPositions(int version, int size)
{
    if (version == 1)
        return {};
    const int count = version / 7 + 2;
    // Version 7 gives 35 / 4 * 2 = 16 in integer arithmetic, hence centres 6, 22 and 38. For
    // version 32 the formula would give 28, not 26.
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    std::vector<int> result{6};
    for (int i = 0; i < count - 1; ++i)
        result.insert(result.begin() + 1, size - 7 - i * step);
    return result;
}

QR::Layout make(int version)
{
    QR::Layout l;
    l.version = version;
    l.size = version * 4 + 17;
    l.dataCodewords = dataCodewords(version);
    l.totalCodewords = rawDataModules(version) / 8;
    l.blocks = blocksM[version];
    l.eccPerBlock = eccPerBlockM[version];
    // Version 8 has 242 codewords in 4 blocks: 242 % 4 = 2 long blocks, so 2 short ones of 60 - 22
    // = 38 data codewords and 2 of 39.
    l.shortBlocks = l.blocks - l.totalCodewords % l.blocks;
    l.shortBlockData = l.totalCodewords / l.blocks - l.eccPerBlock;

    const int size = l.size;
    l.functions.assign(size, {});
    l.patternRows.assign(size, {});
    l.patternColumns.assign(size, {});
    // Later drawing replaces earlier, dark or light, so the order of the steps below matters. Rows
    // and columns must be written together, since the mask scoring reads both.
    const auto draw = [&](int x, int y, bool dark) {
        l.functions[y].set(x);
        l.patternRows[y].assign(x, dark);
        l.patternColumns[x].assign(y, dark);
    };
    for (int i = 0; i < size; ++i) {
        draw(6, i, i % 2 == 0);
        draw(i, 6, i % 2 == 0);
    }
    // Finders with their separators, cut off at the edges.
    for (const auto &[cx, cy] : {std::pair{3, 3}, {size - 4, 3}, {3, size - 4}})
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int distance = std::max(std::abs(dx), std::abs(dy));
                if (cx + dx >= 0 && cx + dx < size && cy + dy >= 0 && cy + dy < size)
                    draw(cx + dx, cy + dy, distance != 2 && distance != 4);
            }
    const std::vector<int> alignments = alignmentPositions(version, size);
    const int last = int(alignments.size()) - 1;
    for (int i = 0; i <= last; ++i)
        for (int j = 0; j <= last; ++j) {
            if ((i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0))
                continue; // under a finder
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    draw(alignments[i] + dx, alignments[j] + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
        }
    // The format areas, drawn with each mask later, and the module beside them that is always dark.
    for (int i = 0; i <= 8; ++i)
        if (i != 6) { // the timing patterns cross there
            // Light for now, but marked as function modules, which keeps codeword bits and masks
            // out of them.
            draw(8, i, false);
            draw(i, 8, false);
        }
    for (int i = 0; i < 8; ++i) {
        draw(size - 1 - i, 8, false);
        draw(8, size - 1 - i, false);
    }
    // Must follow the loop above, which draws this same module light at i = 7.
    draw(8, size - 8, true);
    if (version >= 7) {
        int remainder = version;
        // Long division in binary, leaving 12 check bits below the version number; version 7
        // leaves 0xc94, so bits is 0x7c94.
        for (int i = 0; i < 12; ++i)
            remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1f25);
        const int bits = version << 12 | remainder;
        for (int i = 0; i < 18; ++i) {
            const bool dark = (bits >> i) & 1;
            draw(size - 11 + i % 3, i / 3, dark);
            draw(i / 3, size - 11 + i % 3, dark);
        }
    }

    // Two columns at a time from the right, up and down in turn, skipping the vertical timing
    // pattern; the modules past the last codeword stay light.
    const int bits = l.totalCodewords * 8;
    l.dataModules.reserve(size_t(bits));
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        // The size is 1 more than a multiple of 4, so the first pair runs upward. The turns still
        // alternate across the skipped column: 8 goes up, 5 down.
        const bool upward = ((right + 1) & 2) == 0;
        for (int vertical = 0; vertical < size; ++vertical)
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                const int y = upward ? size - 1 - vertical : vertical;
                // Leftover modules are not marked as functions, so a mask can still darken them.
                if (!l.functions[y].test(x) && int(l.dataModules.size()) < bits)
                    l.dataModules.emplace_back(uint8_t(x), uint8_t(y));
            }
    }
    return l;
}

} // namespace

namespace QR {

// The version must be 1 to 40, as it is not checked here; 0 from versionFor has to be caught
// first. The reference stays valid until the program's static objects are destroyed.
const Layout &layout(int version)
{
    static std::array<std::once_flag, maxVersion + 1> made;
    static std::array<std::unique_ptr<const Layout>, maxVersion + 1> layouts;
    std::call_once(made[version], [version] { layouts[version] = std::make_unique<const Layout>(make(version)); });
    return *layouts[version];
}

int versionFor(int bytes)
{
    for (int version = 1; version <= maxVersion; ++version) {
        const int bits = countBits(version);
        // The count test comes first and also keeps bytes * 8 from overflowing. Version 9 holds
        // 182 codewords: 180 bytes need 4 + 8 + 1440 = 1452 of 1456 bits, while 181 go on to
        // version 10 with its 16-bit count.
        if (bytes < (1 << bits) && 4 + bits + bytes * 8 <= dataCodewords(version) * 8)
            return version;
    }
    return 0;
}

} // namespace QR
