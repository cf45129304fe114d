// Code 39 (ISO/IEC 16388).
#include "barcode/code39.h"
#include "barcode/codetext.h"

#include <array>
#include <cstdint>

namespace {

// Each character's nine elements (bar first and last, three wide) as modules, a wide element
// written 2 modules and a narrow one 1 (ISO/IEC 16388, table 1). "*" is start and stop.
const struct {
    char character;
    const char *pattern;
} table[44] = {
    {'0', "101001101101"}, {'1', "110100101011"}, {'2', "101100101011"}, {'3', "110110010101"},
    {'4', "101001101011"}, {'5', "110100110101"}, {'6', "101100110101"}, {'7', "101001011011"},
    {'8', "110100101101"}, {'9', "101100101101"}, {'A', "110101001011"}, {'B', "101101001011"},
    {'C', "110110100101"}, {'D', "101011001011"}, {'E', "110101100101"}, {'F', "101101100101"},
    {'G', "101010011011"}, {'H', "110101001101"}, {'I', "101101001101"}, {'J', "101011001101"},
    {'K', "110101010011"}, {'L', "101101010011"}, {'M', "110110101001"}, {'N', "101011010011"},
    {'O', "110101101001"}, {'P', "101101101001"}, {'Q', "101010110011"}, {'R', "110101011001"},
    {'S', "101101011001"}, {'T', "101011011001"}, {'U', "110010101011"}, {'V', "100110101011"},
    {'W', "110011010101"}, {'X', "100101101011"}, {'Y', "110010110101"}, {'Z', "100110110101"},
    {'-', "100101011011"}, {'.', "110010101101"}, {' ', "100110101101"}, {'$', "100100100101"},
    {'/', "100100101001"}, {'+', "100101001001"}, {'%', "101001001001"}, {'*', "100101101101"},
};

const qsizetype maxCharacters = 40;

// The 15 printed modules of each ASCII character, first module in the highest bit (every
// 2-module run widened to 3, so wide to narrow is 3 : 1); 0 for characters outside the table.
using Patterns = std::array<uint16_t, 128>;

const Patterns &patterns()
{
    static const Patterns widened = [] {
        Patterns result{};
        for (const auto &entry : table) {
            uint16_t &modules = result[static_cast<size_t>(entry.character)];
            for (const char *p = entry.pattern; *p; ++p) {
                const int run = p[1] == *p ? 3 : 1;
                modules = static_cast<uint16_t>(modules << run | (*p == '1' ? (1 << run) - 1 : 0));
                if (run == 3)
                    ++p;
            }
        }
        return result;
    }();
    return widened;
}

// The printed modules of a character, or 0 when it cannot go in the symbol.
uint16_t patternOf(QStringView character)
{
    if (character.size() != 1 || character[0].unicode() >= 128 || character[0] == u'*')
        return 0;
    return patterns()[character[0].unicode()];
}

// Draws a character at module `at` of light modules and moves past it and the narrow gap
// that follows every character.
void draw(std::vector<bool> &modules, size_t &at, uint16_t pattern)
{
    for (int bit = 14; bit >= 0; --bit, ++at)
        if ((pattern >> bit) & 1)
            modules[at] = true;
    ++at;
}

} // namespace

namespace Code39 {

LinearCode encode(const QString &code)
{
    const QStringView trimmed = CodeText::trimmed(code);
    if (trimmed.isEmpty())
        throw BarcodeError::empty();
    const QString text = trimmed.toString().toUpper();

    QList<QStringView> characters;
    // Printable ASCII never combines: one code unit is one character.
    if (CodeText::isPrintableAscii(text)) {
        characters.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            characters.append(QStringView(text).sliced(i, 1));
    } else {
        characters = CodeText::characters(text);
    }
    if (characters.size() > maxCharacters)
        throw BarcodeError::tooLong();

    const uint16_t frame = patterns()['*'];
    std::vector<bool> modules(16 * characters.size() + 31);
    size_t at = 0;
    draw(modules, at, frame);
    for (const QStringView character : characters) {
        const uint16_t pattern = patternOf(character);
        if (!pattern)
            throw BarcodeError::unsupportedCharacter(character.toString(), Symbology::code39);
        draw(modules, at, pattern);
    }
    draw(modules, at, frame);
    return {std::move(modules), text};
}

} // namespace Code39
