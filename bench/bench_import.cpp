// Importing a large CSV list as the Labels tab does: decoding the file's bytes, then reading the
// rows. The target is 100 000 rows in under 0.3 s.
#include "import/rows.h"
#include "import/textfile.h"

#include <QStringEncoder>

#include <benchmark/benchmark.h>

namespace {

constexpr int rowCount = 100'000;

// A list as spreadsheets write it: a heading, EAN-13 and stock codes, texts with accents,
// commas and quotes, whole and decimal quantities, type names and empty type cells.
QString list()
{
    QString text = QStringLiteral("Code,Description,Quantity,Type\r\n");
    for (int i = 0; i < rowCount; ++i) {
        switch (i % 4) {
        case 0: text += QStringLiteral("%1,Crème brûlée %2,3,EAN-13\r\n").arg(4006381000000LL + i).arg(i); break;
        case 1: text += QStringLiteral("SKU-%1,\"Box, large \"\"XL\"\"\",\"2,5\",Code 128\r\n").arg(i, 6, 10, QChar(u'0')); break;
        case 2: text += QStringLiteral("%1,Façade panel,1 000,\r\n").arg(i, 8, 10, QChar(u'0')); break;
        default: text += QStringLiteral("https://example.com/item/%1,Scan me,12,QR code\r\n").arg(i); break;
        }
    }
    return text;
}

void import(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        const auto text = TextFile::decode(bytes);
        const Rows::Import result = Rows::read(*text);
        if (result.rows.size() != rowCount)
            state.SkipWithError("wrong number of rows");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void utf8(benchmark::State &state) { import(state, list().toUtf8()); }

// UTF-8 is tried and fails before Windows-1252 decodes.
void windows1252(benchmark::State &state)
{
    QStringEncoder encoder("windows-1252");
    import(state, encoder.encode(list()));
}

void utf16(benchmark::State &state)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    import(state, encoder.encode(list()));
}

} // namespace

BENCHMARK(utf8)->Name("import 100 000 rows, UTF-8")->Unit(benchmark::kMillisecond);
BENCHMARK(windows1252)->Name("import 100 000 rows, Windows-1252")->Unit(benchmark::kMillisecond);
BENCHMARK(utf16)->Name("import 100 000 rows, UTF-16")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
