// A CSV file's bytes as the Labels tab imports them: decoded by TextFile::decoded, read by
// Rows::read and reported by Rows::importNote. Every row that comes out is one the list can
// hold, and every changed quantity is named by a row of the file, once, in order.
#include "expect.h"

#include "import/blanks.h"
#include "import/importnote.h"
#include "import/rows.h"
#include "import/textfile.h"

#include <QSet>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto decoded = TextFile::decoded(bytes);
    if (!decoded)
        return 0;
    FUZZ_EXPECT(!decoded->text.contains(QChar(0)));
    const Rows::Import result = Rows::read(decoded->text);
    FUZZ_EXPECT(result.title.size() <= 3);
    for (const QList<qsizetype> *numbers : {&result.unreadQuantities, &result.cappedQuantities})
        for (qsizetype i = 0; i < numbers->size(); ++i)
            FUZZ_EXPECT((*numbers)[i] >= 1 && (i == 0 || (*numbers)[i] > (*numbers)[i - 1]));
    FUZZ_EXPECT(result.unreadQuantities.size() + result.cappedQuantities.size() <= result.rows.size());
    FUZZ_EXPECT(!Rows::importNote(result, decoded->repairs).isEmpty());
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
