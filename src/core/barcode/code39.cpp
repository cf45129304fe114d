// Code 39 (ISO/IEC 16388).
#include "barcode/code39.h"
#include "barcode/bars.h"
#include "barcode/codetext.h"

#include <array>

namespace {

// Each character's nine elements, bars and spaces in turn from a bar: n narrow, w wide, three of
// them wide (ISO/IEC 16388, table 1). "*" is start and stop.
const struct {
    char character;
    const char *elements;
} table[44] = {
    {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"},
    {'4', "nnnwwnnnw"}, {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"},
    {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"}, {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"},
    {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"}, {'F', "nnwnwwnnn"},
    {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
    {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"},
    {'O', "wnnnwnnwn"}, {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"},
    {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"}, {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"},
    {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"}, {'Z', "nwwnwnnnn"},
    {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'$', "nwnwnwnnn"},
    {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}, {'*', "nwnnwnwnn"},
};

const qsizetype maxCharacters = 40;

// Wide to narrow 3 : 1.
char width(char element) { return element == 'w' ? '3' : '1'; }

// The elements of each ASCII character; none for characters outside the table.
using ByCharacter = std::array<const char *, 128>;

const ByCharacter &byCharacter()
{
    static const ByCharacter elements = [] {
        ByCharacter result{};
        for (const auto &entry : table)
            result[static_cast<size_t>(entry.character)] = entry.elements;
        return result;
    }();
    return elements;
}

// The elements of a character, or none when it cannot go in the symbol.
const char *elementsOf(QStringView character)
{
    if (character.size() != 1 || character[0].unicode() >= 128 || character[0] == u'*')
        return nullptr;
    return byCharacter()[character[0].unicode()];
}

// Appends a character's 15 modules and, unless it ends the symbol, the narrow gap after it.
void append(std::vector<bool> &modules, const char *elements, bool gap)
{
    char widths[10];
    for (int i = 0; i < 9; ++i)
        widths[i] = width(elements[i]);
    widths[9] = '1';
    Bars::appendWidths(modules, std::string_view(widths, gap ? 10 : 9));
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

    const char *frame = byCharacter()['*'];
    std::vector<bool> modules;
    modules.reserve(16 * characters.size() + 31);
    append(modules, frame, true);
    for (const QStringView character : characters) {
        const char *elements = elementsOf(character);
        if (!elements)
            throw BarcodeError::unsupportedCharacter(character.toString(), Symbology::code39);
        append(modules, elements, true);
    }
    append(modules, frame, false);
    return {std::move(modules), text};
}

} // namespace Code39
