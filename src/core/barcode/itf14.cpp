// ITF-14 (ISO/IEC 16390 Interleaved 2 of 5; GS1 General Specs, section 5.3).
#include "barcode/itf14.h"
#include "barcode/gtin.h"

namespace {

// The five elements of each digit, 0 first: n narrow, w wide.
const char *const itf[10] = {
    "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
    "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn",
};

// Wide to narrow 3 : 1.
int width(char element) { return element == 'w' ? 3 : 1; }

void append(std::vector<bool> &modules, int count, bool dark)
{
    for (int i = 0; i < count; ++i)
        modules.push_back(dark);
}

const bool start[] = {true, false, true, false};
const bool stop[] = {true, true, true, false, true};

} // namespace

namespace GTIN {

LinearCode encodeITF14(const QString &code)
{
    const Digits digits = complete(code, 14);
    std::vector<bool> modules;
    modules.reserve(135);
    modules.insert(modules.end(), std::begin(start), std::end(start));
    // Each pair interleaves: the first digit makes the bars, the second the spaces between them.
    for (size_t pair = 0; pair < digits.size(); pair += 2) {
        const char *bars = itf[digits[pair]];
        const char *spaces = itf[digits[pair + 1]];
        for (int i = 0; i < 5; ++i) {
            append(modules, width(bars[i]), true);
            append(modules, width(spaces[i]), false);
        }
    }
    modules.insert(modules.end(), std::begin(stop), std::end(stop));
    return {std::move(modules), text(digits)};
}

} // namespace GTIN
