// Number text as people type it into the editing fields and spreadsheets write it into the
// quantity column: NumberText and Rows::number on any text, in locales with either decimal
// mark; and NumberText::show of any double, whose text must read back as the value shown.
#include "expect.h"

#include "import/numbertext.h"
#include "import/quantitynumber.h"
#include "import/rows.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::Switzerland),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto whole = NumberText::whole(text))
        FUZZ_EXPECT(*whole >= 0 && *whole <= 999999999);
    if (const auto quantity = NumberText::quantity(text))
        FUZZ_EXPECT(*quantity >= 1 && *quantity <= 1000);
    for (const bool decimalComma : {false, true})
        if (const auto number = Rows::number(text, decimalComma))
            FUZZ_EXPECT(*number >= 0);

    double value = 0;
    if (size >= sizeof value)
        std::memcpy(&value, data, sizeof value);
    for (const QLocale &locale : locales) {
        if (const auto mm = NumberText::millimetres(text, locale))
            FUZZ_EXPECT(std::isfinite(*mm));
        const QString shown = NumberText::show(value, locale);
        if (!std::isfinite(value)) {
            FUZZ_EXPECT(shown.isEmpty());
            continue;
        }
        // Qt 6.4 cannot read back the negative numbers it writes in Arabic locales (the minus
        // sign comes after a letter mark); lengths that matter are not negative.
        if (value < 0 && locale.language() == QLocale::Arabic)
            continue;
        // Two fraction digits at most, so the text is within half a hundredth of the value.
        const auto back = NumberText::millimetres(shown, locale);
        FUZZ_EXPECT(back.has_value());
        FUZZ_EXPECT(std::abs(*back - value) <= 0.005 + std::abs(value) * 1e-15);
    }
    return 0;
}
