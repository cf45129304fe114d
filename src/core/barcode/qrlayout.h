// What every level-M QR symbol of one version shares: its block structure, its function
// patterns and the order in which its data modules take the codeword bits.
#pragma once

#include "barcode/qrbits.h"

#include <cstdint>
#include <vector>

namespace QR {

struct Layout {
    int version = 0;
    int size = 0;
    int dataCodewords = 0;  // bytes the symbol carries before error correction
    int totalCodewords = 0; // data and error correction together
    int blocks = 0;
    int eccPerBlock = 0;
    int shortBlocks = 0;   // the first blocks, one data codeword shorter than the rest
    int shortBlockData = 0; // data codewords in each short block
    std::vector<Line> functions;       // the modules masks leave alone; symmetric, so rows and columns alike
    std::vector<Line> patternRows;     // the dark function modules but the format bits, by row
    std::vector<Line> patternColumns;  // the same by column
    std::vector<std::pair<uint8_t, uint8_t>> dataModules; // (x, y) of codeword bit i, most significant bit first
};

const int maxVersion = 40;

// The width of byte mode's character count in bits (ISO/IEC 18004 table 3).
constexpr int countBits(int version) { return version < 10 ? 8 : 16; }

// Made once per version, on first use from any thread.
const Layout &layout(int version);

// The smallest version whose byte mode holds `bytes` bytes, or 0 when none does.
int versionFor(int bytes);

} // namespace QR
