// The document file as the store reads it at start. Whatever DocFile::decode accepts must write
// back and read again to the same bytes, so that saving never changes what was read.
#include "expect.h"

#include "doc/docfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto doc = DocFile::decode(bytes);
    if (!doc)
        return 0;
    for (const LabelRow &row : doc->rows)
        FUZZ_EXPECT(row.quantity >= 1 && row.quantity <= 1000);
    const QByteArray written = DocFile::encode(*doc);
    const auto again = DocFile::decode(written);
    FUZZ_EXPECT(again.has_value());
    FUZZ_EXPECT(DocFile::encode(*again) == written);
    return 0;
}
