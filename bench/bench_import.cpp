// Importing a large CSV list as the Labels tab does: decoding the file's bytes, then reading the
// rows. The target is 100 000 rows in under 0.3 s. A list of a million rows made into a PDF is
// read from its file in pieces, twice (surveyed, then decoded and read only as far as the rows
// that fill the document; the rows after are counted). Its target, with the PDF, is 4 s and
// 250 MB.
#include "import/listreading.h"
#include "import/regularfile.h"
#include "import/rows.h"
#include "import/textfile.h"

#include <QStringEncoder>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int rowCount = 100'000;
constexpr int millionRows = 1'000'000;
// The rows one PDF can hold at one label each.
constexpr int documentRows = 50'000;

// A list as spreadsheets write it: a heading, EAN-13 and stock codes, texts with accents,
// commas and quotes, whole and decimal quantities, type names and empty type cells.
QString list(int rows)
{
    QString text = QStringLiteral("Code,Description,Quantity,Type\r\n");
    for (int i = 0; i < rows; ++i) {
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

void utf8(benchmark::State &state) { import(state, list(rowCount).toUtf8()); }

// UTF-8 is tried and fails before Windows-1252 decodes.
void windows1252(benchmark::State &state)
{
    QStringEncoder encoder("windows-1252");
    import(state, encoder.encode(list(rowCount)));
}

// Every code page is surveyed, and Shift-JIS decodes through ICU: the list as a Japanese
// desktop saves it.
void shiftJis(benchmark::State &state)
{
    QString text = list(rowCount);
    text.replace(QStringLiteral("Crème brûlée"), QStringLiteral("牛乳")).replace(QStringLiteral("Façade panel"), QStringLiteral("商品名"));
    QStringEncoder encoder("windows-31j");
    import(state, encoder.encode(text));
}

void utf16(benchmark::State &state)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    import(state, encoder.encode(list(rowCount)));
}

// A million-row list as a file, read in pieces into the rows of one document; the rest only
// counted, as quillmark-batch does for a PDF.
void millionToDocument(benchmark::State &state)
{
    QTemporaryFile file;
    if (!file.open() || file.write(list(millionRows).toUtf8()) < 0 || !file.flush()) {
        state.SkipWithError("the list could not be written");
        return;
    }
    const Rows::Enough enough = [](const QList<LabelRow> &rows) { return rows.size() >= documentRows; };
    for (auto _ : state) {
        RegularFile::Pieces pieces(file.fileName());
        const auto each = [&](const ListReading::OnPiece &onPiece) {
            return pieces.each(ListReading::pieceSize, onPiece);
        };
        const Rows::Import result = ListReading::read(each, file.fileName(), enough).imported;
        if (result.rows.size() != documentRows || result.rowsLeftOut != millionRows - documentRows)
            state.SkipWithError("wrong number of rows");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

} // namespace

BENCHMARK(utf8)->Name("import 100 000 rows, UTF-8")->Unit(benchmark::kMillisecond);
BENCHMARK(windows1252)->Name("import 100 000 rows, Windows-1252")->Unit(benchmark::kMillisecond);
BENCHMARK(utf16)->Name("import 100 000 rows, UTF-16")->Unit(benchmark::kMillisecond);
BENCHMARK(shiftJis)->Name("import 100 000 rows, Shift-JIS")->Unit(benchmark::kMillisecond);
BENCHMARK(millionToDocument)
    ->Name("a 1 000 000-row file read into the 50 000 rows of one document")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
