// ITF-14 (ISO/IEC 16390 Interleaved 2 of 5; GS1 General Specs, section 5.3).
#include "barcode/itf14.h"
#include "barcode/bars.h"
#include "barcode/gtin.h"

namespace {

// The five elements of each digit, 0 first: n narrow, w wide.
const char *const itf[10] = {
    "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
    "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn",
};

// Wide to narrow 3 : 1.
char width(char element) { return element == 'w' ? '3' : '1'; }

// Bar and space widths: four narrow elements to start, a wide bar, a space and a bar to stop.
constexpr const char *start = "1111";
constexpr const char *stop = "311";

} // namespace

namespace GTIN {

LinearCode encodeITF14(const QString &code)
{
    const Digits digits = complete(code, 14);
    std::vector<bool> modules;
    modules.reserve(135);
    Bars::appendWidths(modules, start);
    // Each pair interleaves: the first digit makes the bars, the second the spaces between them.
    for (size_t pair = 0; pair < digits.size(); pair += 2) {
        const char *bars = itf[digits[pair]];
        const char *spaces = itf[digits[pair + 1]];
        char widths[10];
        for (int i = 0; i < 5; ++i) {
            widths[2 * i] = width(bars[i]);
            widths[2 * i + 1] = width(spaces[i]);
        }
        Bars::appendWidths(modules, std::string_view(widths, 10));
    }
    Bars::appendWidths(modules, stop);
    return {std::move(modules), text(digits)};
}

} // namespace GTIN
