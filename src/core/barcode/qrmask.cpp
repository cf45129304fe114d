// QR mask choice: the penalty rules N1 to N4 with their usual weights and the common reading of
// the finder-like pattern rule, counted a whole packed line at a time.
#include "barcode/qrmask.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using QR::Bits;
using QR::Line;
using QR::maxSide;

const long penaltyN1 = 3, penaltyN2 = 3, penaltyN3 = 40, penaltyN4 = 10;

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

// The 15 format bits of level M and the mask, drawn at their two copies.
template <class Draw>
void drawFormat(int mask, int size, Draw draw)
{
    const int data = 0 << 3 | mask; // level M is 00
    int remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    const int bits = (data << 10 | remainder) ^ 0x5412;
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

// Bit i tells whether modules i .. i + k - 1 are all dark (allDark) or hold a dark one
// (anyDark), or whether modules i - k .. i - 1 hold one (anyDarkBefore). Shifts bring in light
// modules from beyond the symbol, so each direction needs its own windows. These are shifted
// module by module, which for the short lengths known where they are asked for unrolls into
// a few fixed shifts.
template <int W>
struct ShortWindows {
    const Bits<W> &dark;

    Bits<W> allDark(int k) const
    {
        Bits<W> result = dark;
        for (int i = 1; i < k; ++i)
            result = result & dark.ahead(i);
        return result;
    }
    Bits<W> anyDark(int k) const
    {
        Bits<W> result = dark;
        for (int i = 1; i < k; ++i)
            result = result | dark.ahead(i);
        return result;
    }
    Bits<W> anyDarkBefore(int k) const
    {
        Bits<W> result = dark.behind(1);
        for (int i = 2; i <= k; ++i)
            result = result | dark.behind(i);
        return result;
    }
};

// The same windows for any length, joined from windows of powers of two made once a line.
template <int W>
class Windows {
public:
    explicit Windows(const Bits<W> &dark)
    {
        all[0] = some[0] = dark;
        before[0] = dark.behind(1);
    }

    Bits<W> allDark(int k)
    {
        return window(k, all, allMade, [](const Bits<W> &a, int shift) { return a & a.ahead(shift); });
    }
    Bits<W> anyDark(int k)
    {
        return window(k, some, someMade, [](const Bits<W> &a, int shift) { return a | a.ahead(shift); });
    }
    Bits<W> anyDarkBefore(int k)
    {
        return window(k, before, beforeMade, [](const Bits<W> &a, int shift) { return a | a.behind(shift); });
    }

private:
    // Two windows of the largest power of two not above k, overlapping to cover k.
    template <class Join>
    static Bits<W> window(int k, std::array<Bits<W>, 8> &powers, int &made, Join join)
    {
        int level = 0;
        while (2 << level <= k)
            ++level;
        for (; made <= level; ++made)
            powers[made] = join(powers[made - 1], 1 << (made - 1));
        return join(powers[level], k - (1 << level));
    }

    std::array<Bits<W>, 8> all, some, before;
    int allMade = 1, someMade = 1, beforeMade = 1; // levels made
};

// Finder-like patterns (rule N3) n modules wide along one line, given where its dark runs of 3n
// start: dark n, light n, dark 3n, light n, dark n, exactly, with light on one side over 4n
// modules and on the other over n; the light border beyond the symbol counts as light, and a
// pattern with 4n light modules on both sides counts twice. This is the reading of the rule
// that scans the line run by run, looking at the six runs before each light run that ends.
template <int W, class Windows>
long finderLike(const Bits<W> &dark, int n, const Bits<W> &centres, Windows &windows)
{
    using B = Bits<W>;
    const B darkN = windows.allDark(n), anyN = windows.anyDark(n);
    const B core = darkN & ~dark.behind(1) & ~anyN.ahead(n) & centres.ahead(2 * n) & ~anyN.ahead(5 * n)
                   & darkN.ahead(6 * n) & ~dark.ahead(7 * n);
    if (!core.any())
        return 0;
    const B leftNarrow = ~windows.anyDarkBefore(n), rightNarrow = ~anyN.ahead(7 * n);
    const B leftWide = ~windows.anyDarkBefore(4 * n), rightWide = ~windows.anyDark(4 * n).ahead(7 * n);
    return (core & leftWide & rightNarrow).count() + (core & rightWide & leftNarrow).count();
}

// Rules N1 (runs of five or more alike, not counting the border) and N3 along one line;
// `pairs` marks the modules that have a next one in the symbol.
template <int W>
long linePenaltyOf(const Bits<W> &dark, const Bits<W> &pairs, int size)
{
    using B = Bits<W>;
    const B same = ~(dark ^ dark.ahead(1)) & pairs;
    const B sameTwice = same & same.ahead(1);
    const B fives = sameTwice & sameTwice.ahead(2);
    long result = fives.count() + (penaltyN1 - 1) * (fives & ~fives.behind(1)).count(); // l - 2 for a run of l

    // Patterns one and two modules wide, the common ones, with every shift known here; wider
    // ones need a dark run of 9.
    long patterns = 0;
    const ShortWindows<W> unrolled{dark};
    if (const B centres = unrolled.allDark(3); centres.any())
        patterns += finderLike(dark, 1, centres, unrolled);
    if (const B centres = unrolled.allDark(6); centres.any()) {
        patterns += finderLike(dark, 2, centres, unrolled);
        if (const B longer = centres & centres.ahead(3); longer.any()) {
            Windows<W> windows(dark);
            for (int n = 3; 7 * n <= size; ++n) {
                const B wide = windows.allDark(3 * n);
                if (!wide.any())
                    break; // no longer dark run either
                patterns += finderLike(dark, n, wide, windows);
            }
        }
    }
    return result + patterns * penaltyN3;
}

template <int W>
long penalty(const Bits<W> *rows, const Bits<W> *columns, int size)
{
    const Bits<W> pairs = Bits<W>::first(size - 1);
    long result = 0;
    for (int i = 0; i < size; ++i)
        result += linePenaltyOf(rows[i], pairs, size) + linePenaltyOf(columns[i], pairs, size);

    // Rule N2: 2 x 2 blocks of one colour.
    for (int y = 0; y + 1 < size; ++y) {
        const Bits<W> &a = rows[y];
        const Bits<W> &b = rows[y + 1];
        const Bits<W> same = ~(a ^ b) & ~(a ^ a.ahead(1)) & ~(b ^ b.ahead(1)) & pairs;
        result += same.count() * penaltyN2;
    }

    long dark = 0;
    for (int y = 0; y < size; ++y)
        dark += rows[y].count();
    return result + QR::balancePenalty(dark, long(size) * size);
}

template <int W>
ModuleMatrix choose(const QR::Layout &layout, const Line *rows, const Line *columns, int margin)
{
    using B = Bits<W>;
    const int size = layout.size;
    const B inside = B::first(size);
    std::array<B, maxSide> data, maskedRows, maskedColumns, bestRows;
    for (int i = 0; i < size; ++i)
        data[i] = ~layout.functions[i].template narrowed<W>() & inside;

    const MaskLines &masks = maskLines();
    long lowest = 0;
    for (int mask = 0; mask < 8; ++mask) {
        for (int i = 0; i < size; ++i) {
            maskedRows[i] = rows[i].template narrowed<W>() ^ (masks.rows[mask][i % 12].template narrowed<W>() & data[i]);
            maskedColumns[i] =
                columns[i].template narrowed<W>() ^ (masks.columns[mask][i % 12].template narrowed<W>() & data[i]);
        }
        drawFormat(mask, size, [&](int x, int y, bool dark) {
            maskedRows[y].assign(x, dark);
            maskedColumns[x].assign(y, dark);
        });
        const long score = penalty(maskedRows.data(), maskedColumns.data(), size);
        if (mask == 0 || score < lowest) {
            lowest = score;
            std::copy_n(maskedRows.begin(), size, bestRows.begin());
        }
    }

    ModuleMatrix result(size_t(size + 2 * margin));
    for (int y = 0; y < size; ++y)
        for (int word = 0; word < W; ++word)
            for (uint64_t bits = bestRows[y].w[word]; bits; bits &= bits - 1)
                result.setDark(size_t(margin + y), size_t(margin + word * 64 + std::countr_zero(bits)));
    return result;
}

} // namespace

namespace QR {

long balancePenalty(long dark, long total)
{
    const long k = (std::labs(dark * 20 - total * 10) + total - 1) / total - 1;
    return k * penaltyN4;
}

long linePenalty(const Line &modules, int size)
{
    if (size <= 64)
        return linePenaltyOf(modules.narrowed<1>(), Bits<1>::first(size - 1), size);
    if (size <= 128)
        return linePenaltyOf(modules.narrowed<2>(), Bits<2>::first(size - 1), size);
    return linePenaltyOf(modules, Line::first(size - 1), size);
}

ModuleMatrix withBestMask(const Layout &layout, const Line *rows, const Line *columns, int margin)
{
    if (layout.size <= 64)
        return choose<1>(layout, rows, columns, margin);
    if (layout.size <= 128)
        return choose<2>(layout, rows, columns, margin);
    return choose<3>(layout, rows, columns, margin);
}

} // namespace QR
