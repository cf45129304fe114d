// Code 128 (ISO/IEC 15417).
#include "barcode/code128.h"
#include "barcode/bars.h"
#include "barcode/codetext.h"

namespace {

// Bar and space widths of each symbol value, bar first (ISO/IEC 15417, table 1); the stop
// pattern includes its termination bar.
const char *const patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", //   0
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", //  10
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", //  20
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313", //  30
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331", //  40
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111", //  50
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214", //  60
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", //  70
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141", //  80
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141", //  90
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",                              // 100
};

enum Value { codeB = 100, startB = 104, startC = 105, stop = 106 };

const qsizetype maxCharacters = 80;

// Code set B carries U+0020 to U+007E as the character's code - 32.
int setB(QChar c) { return c.unicode() - 32; }

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Some character is not printable ASCII: counts the text and names the first offender.
[[noreturn]] void reject(QStringView text)
{
    const QList<QStringView> characters = CodeText::characters(text);
    if (characters.size() > maxCharacters)
        throw BarcodeError::tooLong();
    for (const QStringView character : characters)
        if (character.size() != 1 || !CodeText::isPrintableAscii(character))
            throw BarcodeError::unsupportedCharacter(character.toString(), Symbology::code128);
    Q_UNREACHABLE();
}

} // namespace

namespace Code128 {

std::vector<int> values(const QString &typed)
{
    // Spaces are encoded as typed; only the invisible characters around a pasted code go.
    const QStringView code = CodeText::withoutInvisibleEnds(typed);
    if (code.isEmpty())
        throw BarcodeError::empty();
    // Printable ASCII characters never combine, so each code unit is one character.
    if (!CodeText::isPrintableAscii(code))
        reject(code);
    if (code.size() > maxCharacters)
        throw BarcodeError::tooLong();

    std::vector<int> result;
    result.reserve(code.size() + 4);
    if (code.size() >= 4 && allDigits(code)) {
        result.push_back(startC);
        qsizetype i = 0;
        for (; i + 1 < code.size(); i += 2)
            result.push_back((code[i].unicode() - u'0') * 10 + (code[i + 1].unicode() - u'0'));
        if (i < code.size()) {
            result.push_back(codeB);
            result.push_back(setB(code[i]));
        }
    } else {
        result.push_back(startB);
        for (const QChar c : code)
            result.push_back(setB(c));
    }

    int sum = result[0];
    for (size_t position = 1; position < result.size(); ++position)
        sum += result[position] * static_cast<int>(position);
    result.push_back(sum % 103);
    result.push_back(stop);
    return result;
}

LinearCode encode(const QString &code)
{
    const std::vector<int> symbolValues = values(code);
    std::vector<bool> modules;
    modules.reserve(11 * symbolValues.size() + 2);
    for (const int value : symbolValues)
        Bars::appendWidths(modules, patterns[value]);
    return {std::move(modules), CodeText::withoutInvisibleEnds(code).toString()};
}

} // namespace Code128
