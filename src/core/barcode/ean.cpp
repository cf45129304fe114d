// EAN-13, UPC-A and EAN-8 symbols (ISO/IEC 15420; GS1 General Specs, section 5.2).
#include "barcode/ean.h"

#include "barcode/bars.h"

namespace {

// Number set A: the left-hand, odd-parity pattern of each digit, 0 first. Number set C (right
// hand) exchanges every 0 and 1; number set B (here G, left-hand even parity) is set C backwards.
const char *const L[10] = {
    "0001101", "0011001", "0010011", "0111101", "0100011",
    "0110001", "0101111", "0111011", "0110111", "0001011",
};

// The parity of the six left-hand digits of EAN-13, chosen by the first digit, 0 first.
const char *const parity[10] = {
    "LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL",
};

const char *const guard = "101";
const char *const centre = "01010";

enum class Set { L, G, R };

void append(std::vector<bool> &modules, int digit, Set set)
{
    const char *pattern = L[digit];
    for (int i = 0; i < 7; ++i) {
        const char module = pattern[set == Set::G ? 6 - i : i];
        modules.push_back((module == '1') == (set == Set::L));
    }
}

} // namespace

namespace EAN {

std::vector<bool> modules(const Digits &digits)
{
    std::vector<bool> result;
    result.reserve(95);
    Bars::appendModules(result, guard);
    const char *parities = parity[digits[0]];
    for (int i = 1; i <= 6; ++i)
        append(result, digits[i], parities[i - 1] == 'L' ? Set::L : Set::G);
    Bars::appendModules(result, centre);
    for (int i = 7; i <= 12; ++i)
        append(result, digits[i], Set::R);
    Bars::appendModules(result, guard);
    return result;
}

LinearCode encode13(const QString &code)
{
    const Digits digits = GTIN::complete(code, 13);
    return {modules(digits), GTIN::text(digits)};
}

LinearCode encodeUPCA(const QString &code)
{
    // UPC-A is an EAN-13 with a leading 0; the 0 adds nothing to the GS1 check digit.
    const Digits digits = GTIN::complete(code, 12);
    Digits asEAN13{0};
    asEAN13.insert(asEAN13.end(), digits.begin(), digits.end());
    return {modules(asEAN13), GTIN::text(digits)};
}

} // namespace EAN

namespace GTIN {

LinearCode encodeEAN8(const QString &code)
{
    const Digits digits = complete(code, 8);
    std::vector<bool> modules;
    modules.reserve(67);
    Bars::appendModules(modules, guard);
    for (int i = 0; i < 4; ++i)
        append(modules, digits[i], Set::L);
    Bars::appendModules(modules, centre);
    for (int i = 4; i < 8; ++i)
        append(modules, digits[i], Set::R);
    Bars::appendModules(modules, guard);
    return {std::move(modules), text(digits)};
}

} // namespace GTIN
