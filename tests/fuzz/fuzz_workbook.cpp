// A workbook's bytes as the Labels tab imports them: a ZIP archive read by Workbook::read. It is
// refused with a sentence, or read to rows the list can hold, never both.
#include "expect.h"

#include "import/workbook.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Workbook::Result> book = Workbook::read(bytes, {});
    if (!book)
        return 0;
    if (book->refusal) {
        FUZZ_EXPECT(!book->refusal->isEmpty());
        FUZZ_EXPECT(book->imported.rows.isEmpty());
        return 0;
    }
    FUZZ_EXPECT(book->worksheets.contains(book->worksheet));
    for (const LabelRow &row : book->imported.rows) {
        FUZZ_EXPECT(!row.code.isEmpty());
        FUZZ_EXPECT(row.quantity >= 1 && row.quantity <= 1000);
    }
    return 0;
}
