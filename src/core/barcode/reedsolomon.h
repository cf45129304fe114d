// Reed-Solomon error correction over GF(256) with the QR code's field (x^8 + x^4 + x^3 + x^2 + 1)
// and generator roots 2^0 .. 2^(degree - 1).
#pragma once

#include <cstdint>

namespace ReedSolomon {
const int maxDegree = 30;
// The `degree` error-correction codewords of `length` data codewords.
void remainder(const uint8_t *data, int length, int degree, uint8_t *ecc);
} // namespace ReedSolomon
