// Polynomial division by the generator, one data codeword at a time, with every product taken
// from logarithm tables.
#include "barcode/reedsolomon.h"

#include <algorithm>
#include <array>

namespace {

// exp[log a + log b] is a * b; the logarithm of 0 is large enough that any sum with it lands in
// the zero tail of exp.
struct Field {
    std::array<uint8_t, 1025> exp{};
    std::array<int, 256> log{};
};

const Field &field()
{
    static const Field f = [] {
        Field result;
        int x = 1;
        for (int i = 0; i < 255; ++i) {
            result.exp[i] = result.exp[i + 255] = uint8_t(x);
            result.log[x] = i;
            x = x << 1 ^ (x & 0x80 ? 0x11d : 0);
        }
        result.log[0] = 512;
        return result;
    }();
    return f;
}

int multiply(int a, int b)
{
    const Field &f = field();
    return f.exp[f.log[a] + f.log[b]];
}

// The generator of each degree without its leading 1, highest power first, as logarithms.
struct Generators {
    std::array<std::array<int, ReedSolomon::maxDegree>, ReedSolomon::maxDegree + 1> logs{};
};

const Generators &generators()
{
    static const Generators g = [] {
        Generators result;
        for (int degree = 1; degree <= ReedSolomon::maxDegree; ++degree) {
            // Multiplied out as (x - 2^0)(x - 2^1)...; coefficients[i] goes with x^(degree - 1 - i).
            std::array<int, ReedSolomon::maxDegree> coefficients{};
            coefficients[degree - 1] = 1;
            int root = 1;
            for (int i = 0; i < degree; ++i) {
                for (int j = 0; j < degree; ++j) {
                    coefficients[j] = multiply(coefficients[j], root);
                    if (j + 1 < degree)
                        coefficients[j] ^= coefficients[j + 1];
                }
                root = multiply(root, 2);
            }
            for (int i = 0; i < degree; ++i)
                result.logs[degree][i] = field().log[coefficients[i]];
        }
        return result;
    }();
    return g;
}

} // namespace

namespace ReedSolomon {

void remainder(const uint8_t *data, int length, int degree, uint8_t *ecc)
{
    const Field &f = field();
    const int *generator = generators().logs[degree].data();
    std::fill_n(ecc, degree, 0);
    for (int i = 0; i < length; ++i) {
        const int factor = f.log[data[i] ^ ecc[0]];
        for (int j = 0; j + 1 < degree; ++j)
            ecc[j] = ecc[j + 1] ^ f.exp[generator[j] + factor];
        ecc[degree - 1] = f.exp[generator[degree - 1] + factor];
    }
}

} // namespace ReedSolomon
