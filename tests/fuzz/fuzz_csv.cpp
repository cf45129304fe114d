// A CSV file's bytes as the Labels tab imports them: decoded by TextFile::decode, then read by
// Rows::read. Every row that comes out is one the list can hold.
#include "expect.h"

#include "import/blanks.h"
#include "import/rows.h"
#include "import/textfile.h"

#include <QSet>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto text = TextFile::decode(bytes);
    if (!text)
        return 0;
    const Rows::Import result = Rows::read(*text);
    QSet<QUuid> ids;
    for (const LabelRow &row : result.rows) {
        FUZZ_EXPECT(!row.code.isEmpty());
        FUZZ_EXPECT(Blanks::trimmed(row.code).size() == row.code.size());
        FUZZ_EXPECT(Blanks::trimmed(row.text).size() == row.text.size());
        FUZZ_EXPECT(row.quantity >= 1 && row.quantity <= 1000);
        FUZZ_EXPECT(!row.id.isNull() && !ids.contains(row.id));
        ids.insert(row.id);
    }
    return 0;
}
