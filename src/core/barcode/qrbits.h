// A row or column of a QR symbol packed 64 modules to a word: bit i is module i, dark = 1, and
// nothing beyond the symbol's side is set, so whatever lies beyond reads as the light border.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace QR {

// The dark modules of a word. The package must run on x86-64 processors without POPCNT, where
// std::popcount is a call into libgcc; this inline count is the faster of the two there.
inline int ones(uint64_t w)
{
    w -= (w >> 1) & 0x5555555555555555;
    w = (w & 0x3333333333333333) + ((w >> 2) & 0x3333333333333333);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return int((w * 0x0101010101010101) >> 56);
}

template <int Words>
struct Bits {
    std::array<uint64_t, Words> w{};

    static Bits first(int n)
    {
        Bits result;
        for (int i = 0; i < Words; ++i)
            result.w[i] = n >= (i + 1) * 64 ? ~uint64_t(0) : n > i * 64 ? (uint64_t(1) << (n - i * 64)) - 1 : 0;
        return result;
    }

    bool test(int i) const { return (w[i >> 6] >> (i & 63)) & 1; }
    void set(int i) { w[i >> 6] |= uint64_t(1) << (i & 63); }
    void assign(int i, bool dark)
    {
        const uint64_t bit = uint64_t(1) << (i & 63);
        w[i >> 6] = dark ? w[i >> 6] | bit : w[i >> 6] & ~bit;
    }

    friend Bits operator^(Bits a, const Bits &b)
    {
        for (int i = 0; i < Words; ++i)
            a.w[i] ^= b.w[i];
        return a;
    }
    friend Bits operator&(Bits a, const Bits &b)
    {
        for (int i = 0; i < Words; ++i)
            a.w[i] &= b.w[i];
        return a;
    }
    friend Bits operator|(Bits a, const Bits &b)
    {
        for (int i = 0; i < Words; ++i)
            a.w[i] |= b.w[i];
        return a;
    }
    Bits operator~() const
    {
        Bits result;
        for (int i = 0; i < Words; ++i)
            result.w[i] = ~w[i];
        return result;
    }

    // Bit i becomes module i + k; past the last word come light modules.
    Bits ahead(int k) const
    {
        Bits result;
        const int q = k >> 6, r = k & 63;
        for (int i = 0; i + q < Words; ++i) {
            result.w[i] = w[i + q] >> r;
            if (r && i + q + 1 < Words)
                result.w[i] |= w[i + q + 1] << (64 - r);
        }
        return result;
    }
    // Bit i becomes module i - k; before module 0 come light modules.
    Bits behind(int k) const
    {
        Bits result;
        const int q = k >> 6, r = k & 63;
        for (int i = q; i < Words; ++i) {
            result.w[i] = w[i - q] << r;
            if (r && i - q - 1 >= 0)
                result.w[i] |= w[i - q - 1] >> (64 - r);
        }
        return result;
    }

    bool any() const
    {
        uint64_t all = 0;
        for (const uint64_t word : w)
            all |= word;
        return all != 0;
    }
    int count() const
    {
        int result = 0;
        for (const uint64_t word : w)
            result += ones(word);
        return result;
    }

    template <int Fewer>
    Bits<Fewer> narrowed() const
    {
        Bits<Fewer> result;
        for (int i = 0; i < Fewer; ++i)
            result.w[i] = w[i];
        return result;
    }
};

const int maxSide = 177; // version 40
using Line = Bits<(maxSide + 63) / 64>;

} // namespace QR
