// QR mask choice: the penalty rules N1 to N4 with qrcodegen's weights and its reading of the
// finder-like pattern rule, over rows and columns packed 64 modules to a word.
#include "barcode/qrmask.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

// The dark modules of a word. The package must run on x86-64 processors without POPCNT, where
// std::popcount is a call into libgcc; this inline count is the faster of the two there.
int ones(uint64_t w)
{
    w -= (w >> 1) & 0x5555555555555555;
    w = (w & 0x3333333333333333) + ((w >> 2) & 0x3333333333333333);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return int((w * 0x0101010101010101) >> 56);
}

const int maxSide = 177; // version 40
const int words = 3;

const long penaltyN1 = 3, penaltyN2 = 3, penaltyN3 = 40, penaltyN4 = 10;

// One row or column; bit i is module i, dark = 1, and nothing beyond the symbol's side is set.
struct Line {
    std::array<uint64_t, words> w{};

    bool test(int i) const { return (w[i >> 6] >> (i & 63)) & 1; }
    void set(int i) { w[i >> 6] |= uint64_t(1) << (i & 63); }
    void assign(int i, bool dark)
    {
        if (test(i) != dark)
            w[i >> 6] ^= uint64_t(1) << (i & 63);
    }
    void setRange(int from, int to)
    {
        for (int i = std::max(from, 0); i < to; ++i)
            set(i);
    }
    friend Line operator^(Line a, const Line &b)
    {
        for (int i = 0; i < words; ++i)
            a.w[i] ^= b.w[i];
        return a;
    }
    friend Line operator&(Line a, const Line &b)
    {
        for (int i = 0; i < words; ++i)
            a.w[i] &= b.w[i];
        return a;
    }
    Line operator~() const
    {
        Line result;
        for (int i = 0; i < words; ++i)
            result.w[i] = ~w[i];
        return result;
    }
    // Bit i becomes module i + 1.
    Line next() const
    {
        Line result;
        for (int i = 0; i < words; ++i)
            result.w[i] = (w[i] >> 1) | (i + 1 < words ? w[i + 1] << 63 : 0);
        return result;
    }
    int count() const
    {
        int result = 0;
        for (const uint64_t word : w)
            result += ones(word);
        return result;
    }
};

Line firstModules(int n)
{
    Line result;
    result.setRange(0, n);
    return result;
}

// ISO/IEC 18004 table 10: module (x, y) is inverted by the mask when its condition holds.
bool inverted(int mask, int x, int y)
{
    switch (mask) {
    case 0:
        return (x + y) % 2 == 0;
    case 1:
        return y % 2 == 0;
    case 2:
        return x % 3 == 0;
    case 3:
        return (x + y) % 3 == 0;
    case 4:
        return (x / 3 + y / 2) % 2 == 0;
    case 5:
        return x * y % 2 + x * y % 3 == 0;
    case 6:
        return (x * y % 2 + x * y % 3) % 2 == 0;
    default:
        return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

// Every mask condition repeats after 12 modules in either direction, so 12 lines per mask
// serve the rows (indexed by y mod 12) and the columns (by x mod 12) of every version.
struct MaskLines {
    std::array<std::array<Line, 12>, 8> rows, columns;
};

const MaskLines &maskLines()
{
    static const MaskLines lines = [] {
        MaskLines result;
        for (int mask = 0; mask < 8; ++mask)
            for (int r = 0; r < 12; ++r)
                for (int i = 0; i < maxSide; ++i) {
                    if (inverted(mask, i, r))
                        result.rows[mask][r].set(i);
                    if (inverted(mask, r, i))
                        result.columns[mask][r].set(i);
                }
        return result;
    }();
    return lines;
}

// The function modules (finders with separators, timing, alignment, format and version areas),
// which masks leave alone. The set is symmetric, so the lines serve as rows and as columns.
std::vector<Line> functionModules(int version, int size)
{
    std::vector<Line> lines(size);
    const auto square = [&](int cx, int cy, int radius) {
        for (int y = std::max(cy - radius, 0); y <= std::min(cy + radius, size - 1); ++y)
            lines[y].setRange(cx - radius, std::min(cx + radius + 1, size));
    };
    for (int i = 0; i < size; ++i) {
        lines[6].set(i);
        lines[i].set(6);
    }
    square(3, 3, 4);
    square(size - 4, 3, 4);
    square(3, size - 4, 4);
    if (version > 1) {
        const int count = version / 7 + 2;
        const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
        std::vector<int> positions{6};
        for (int i = 0; i < count - 1; ++i)
            positions.insert(positions.begin() + 1, size - 7 - i * step);
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j)
                if (!((i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0)))
                    square(positions[i], positions[j], 2);
    }
    for (int i = 0; i <= 8; ++i) {
        lines[8].set(i);
        lines[i].set(8);
    }
    for (int i = 0; i < 8; ++i) {
        lines[8].set(size - 1 - i);
        lines[size - 1 - i].set(8);
    }
    if (version >= 7)
        for (int i = 0; i < 18; ++i) {
            lines[i / 3].set(size - 11 + i % 3);
            lines[size - 11 + i % 3].set(i / 3);
        }
    return lines;
}

// The 15 format bits of level M and the mask, with the positions of their two copies.
int formatBits(int mask)
{
    const int data = 0 << 3 | mask; // level M is 00
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    return (data << 10 | rem) ^ 0x5412;
}

template <class Draw>
void drawFormat(int mask, int size, Draw draw)
{
    const int bits = formatBits(mask);
    const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    for (int i = 0; i <= 5; ++i)
        draw(8, i, bit(i));
    draw(8, 7, bit(6));
    draw(8, 8, bit(7));
    draw(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        draw(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i)
        draw(size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        draw(8, size - 15 + i, bit(i));
}

// Dark 1, light 1, dark 3, light 1, dark 1 with light 4 on one side and 1 on the other, the
// newest run at runs[0] and older ones at negative indices.
int finderLike(const int *runs)
{
    const int n = runs[-1];
    const bool core = n > 0 && runs[-2] == n && runs[-3] == n * 3 && runs[-4] == n && runs[-5] == n;
    return (core && runs[0] >= n * 4 && runs[-6] >= n ? 1 : 0) + (core && runs[-6] >= n * 4 && runs[0] >= n ? 1 : 0);
}

// Rules N1 (runs of five or more) and N3 (finder-like patterns) along one line, read as
// qrcodegen reads them: runs alternate from a light one (perhaps empty), the light border
// beyond the symbol lengthens the first and the last light run, and every light run that ends
// is looked at with the six runs before it.
long linePenalty(const Line &line, int size)
{
    const int before = 6; // room for the runs before the first, all of length 0
    std::array<int, before + maxSide + 2> lengths;
    std::fill_n(lengths.begin(), before, 0);
    int *runs = lengths.data() + before;
    int count = 0;
    long result = 0;
    const auto endRun = [&](int length) {
        runs[count++] = length;
        if (length >= 5)
            result += penaltyN1 + length - 5;
    };
    int previous = 0;
    uint64_t carry = 0;
    for (int word = 0; word < words && word * 64 < size; ++word) {
        const uint64_t w = line.w[word];
        uint64_t changes = w ^ ((w << 1) | carry);
        carry = w >> 63;
        if (size - word * 64 < 64)
            changes &= (uint64_t(1) << (size - word * 64)) - 1;
        for (; changes; changes &= changes - 1) {
            const int position = word * 64 + std::countr_zero(changes);
            endRun(position - previous);
            previous = position;
        }
    }
    endRun(size - previous);

    runs[0] += size;
    if (count % 2 == 0)
        runs[count++] = size; // the line ends dark: the border is a light run of its own
    else
        runs[count - 1] += size;
    for (int i = 0; i < count; i += 2)
        result += finderLike(runs + i) * penaltyN3;
    return result;
}

long penalty(const std::vector<Line> &rows, const std::vector<Line> &columns, int size)
{
    long result = 0;
    for (int i = 0; i < size; ++i)
        result += linePenalty(rows[i], size) + linePenalty(columns[i], size);

    // Rule N2: 2 x 2 blocks of one colour.
    const Line pairs = firstModules(size - 1);
    for (int y = 0; y + 1 < size; ++y) {
        const Line &a = rows[y];
        const Line &b = rows[y + 1];
        const Line same = ~(a ^ b) & ~(a ^ a.next()) & ~(b ^ b.next()) & pairs;
        result += same.count() * penaltyN2;
    }

    // Rule N4: the share of dark modules away from one half, in steps of 5 %.
    long dark = 0;
    for (const Line &row : rows)
        dark += row.count();
    const long total = long(size) * size;
    const long k = (std::labs(dark * 20 - total * 10) + total - 1) / total - 1;
    return result + k * penaltyN4;
}

} // namespace

namespace QR {

ModuleMatrix withBestMask(const qrcodegen::QrCode &symbol, int margin)
{
    const int size = symbol.getSize();
    const int version = symbol.getVersion();
    const int drawn = symbol.getMask();

    std::vector<Line> rows(size), columns(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (symbol.getModule(x, y)) {
                rows[y].set(x);
                columns[x].set(y);
            }

    const std::vector<Line> functions = functionModules(version, size);
    std::vector<Line> data(size);
    const Line inside = firstModules(size);
    for (int i = 0; i < size; ++i)
        data[i] = ~functions[i] & inside;

    const MaskLines &masks = maskLines();
    long lowest = 0;
    // The rows under the best mask so far and under the one being scored, swapped when it wins.
    std::vector<Line> bestRows(size), maskedRows(size), maskedColumns(size);
    for (int mask = 0; mask < 8; ++mask) {
        // XOR with both masks takes the drawn one off and puts this one on.
        for (int i = 0; i < size; ++i) {
            maskedRows[i] = rows[i] ^ ((masks.rows[drawn][i % 12] ^ masks.rows[mask][i % 12]) & data[i]);
            maskedColumns[i] = columns[i] ^ ((masks.columns[drawn][i % 12] ^ masks.columns[mask][i % 12]) & data[i]);
        }
        drawFormat(mask, size, [&](int x, int y, bool dark) {
            maskedRows[y].assign(x, dark);
            maskedColumns[x].assign(y, dark);
        });
        const long score = penalty(maskedRows, maskedColumns, size);
        if (mask == 0 || score < lowest) {
            lowest = score;
            bestRows.swap(maskedRows);
        }
    }

    const size_t side = size_t(size + 2 * margin);
    ModuleMatrix result(side, std::vector<bool>(side));
    for (int y = 0; y < size; ++y) {
        std::vector<bool> &row = result[size_t(y + margin)];
        for (int x = 0; x < size; ++x)
            if (bestRows[y].test(x))
                row[size_t(x + margin)] = true;
    }
    return result;
}

} // namespace QR
