// Barcode::make on any code: the first byte picks the barcode type, the rest is the code as
// UTF-8. The encoders give a symbol or throw a BarcodeError, nothing else; a symbol is drawable
// and a message is one line.
#include "expect.h"

#include "barcode/barcode.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Symbology type = Symbologies::all[data[0] % Symbologies::all.size()];
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        const Encoded encoded = Barcode::make(code, type);
        FUZZ_EXPECT(encoded.isLinear() == (type != Symbology::qr));
        if (encoded.isLinear()) {
            const auto &modules = encoded.linear().modules;
            // Bars begin and end dark; the quiet zone is the renderer's.
            FUZZ_EXPECT(!modules.empty() && modules.front() && modules.back());
        } else {
            const ModuleMatrix &matrix = encoded.matrix();
            // Versions 1 to 40 with the quiet zone: 21 + 8 to 177 + 8 modules, square.
            FUZZ_EXPECT(matrix.size() >= 29 && matrix.size() <= 185 && (matrix.size() - 29) % 4 == 0);
        }
    } catch (const BarcodeError &error) {
        const QString message = error.errorDescription();
        FUZZ_EXPECT(!message.isEmpty());
        // A character that breaks the line is named, so the message stays one line.
        for (const QChar c : message)
            FUZZ_EXPECT(c != u'\n' && c != u'\r' && c != u'\u2028' && c != u'\u2029' && c != u'\u0085');
    }
    return 0;
}
