// Rendering: the preview picture of one full A4 sheet of 21 labels (what the preview pane waits
// for after each edit), whole PDF documents of 50000 labels on A4 65-up and 21-up sheets (QR
// codes with their text wrapped beside them on 65-up), at exact sizes and on a printer's dots,
// and a list of a million rows, of which a document takes the first 50000.
//
// Targets on the 2-core reference machine: 50000 Code 128 labels with text, 65-up, 1.2 s and
// 21-up 1.6 s; 50000 QR labels with text beside them, 4 s of CPU; the million rows 4 s. Time is
// the wall clock, CPU that of all the process's threads.
#include "pdf.h"
#include "preview.h"

#include "doc/sheets.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

SheetSpec preset(const QString &id)
{
    for (const SheetSpec &sheet : Sheets::presets())
        if (sheet.id == id)
            return sheet;
    return {};
}

QList<LabelRow> rows(int count, Symbology type)
{
    QList<LabelRow> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        LabelRow row;
        // Codes that scan on the smallest labels benchmarked (38.1 x 21.2 mm); the QR codes
        // are 38-character web addresses.
        row.code = type == Symbology::qr
                       ? QStringLiteral("https://example.com/product/item-%1").arg(i, 5, 10, QLatin1Char('0'))
                       : QStringLiteral("SKU-%1").arg(i, 7, 10, QLatin1Char('0'));
        row.text = QStringLiteral("Blue ceramic mug, no. %1").arg(i);
        result.append(row);
    }
    return result;
}

// With the symbols in the shared cache, as after the store's checks.
void previewA4(benchmark::State &state, Symbology type)
{
    const SheetSpec sheet = preset(QStringLiteral("a4-21"));
    const QList<LabelRow> list = rows(21, type);
    for (auto _ : state) {
        const auto image = LabelRenderer::pageImage({.rows = list, .sheet = sheet, .start = 1,
            .symbology = type, .showText = true, .bad = QSet<QUuid>{}}, 0, 4);
        benchmark::DoNotOptimize(image);
    }
}

// Different codes: the first document misses the encoding cache, as for a freshly imported
// list; later ones find the symbols there, as after the store's checks.
void pdfOf(benchmark::State &state, int count, const QString &sheetID, Symbology type, bool showText,
           std::optional<int> printerDPI)
{
    const SheetSpec sheet = preset(sheetID);
    const QList<LabelRow> list = rows(count, type);
    qint64 bytes = 0;
    for (auto _ : state) {
        const RenderResult result = LabelRenderer::pdf({.rows = list, .sheet = sheet, .start = 1,
            .symbology = type, .showText = showText, .borders = false, .printerDPI = printerDPI});
        bytes = result.data.size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the label fonts need it
    benchmark::RegisterBenchmark("previewA4_21/Code 128", previewA4, Symbology::code128)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("previewA4_21/QR", previewA4, Symbology::qr)->Unit(benchmark::kMillisecond);
    const QString a4x65 = QStringLiteral("a4-65"), a4x21 = QStringLiteral("a4-21");
    const int labels = LabelRenderer::maxLabels;
    const std::optional<int> anyPrinter;
    benchmark::RegisterBenchmark("pdf50000_A4_65/Code 128 with text", pdfOf, labels, a4x65, Symbology::code128, true, anyPrinter)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(2);
    // On a label printer's dots: every symbol built from whole dots, as fast as at exact sizes.
    benchmark::RegisterBenchmark("pdf50000_A4_65/Code 128 with text at 203 dpi", pdfOf, labels, a4x65,
                                 Symbology::code128, true, 203)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf50000_A4_65/Code 128", pdfOf, labels, a4x65, Symbology::code128, false, anyPrinter)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf50000_A4_21/Code 128 with text", pdfOf, labels, a4x21, Symbology::code128, true, anyPrinter)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf50000_A4_65/QR with text beside", pdfOf, labels, a4x65, Symbology::qr, true, anyPrinter)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf50000_A4_65/QR with text beside at 300 dpi", pdfOf, labels, a4x65, Symbology::qr,
                                 true, 300)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf1000000rows_A4_65/Code 128 with text", pdfOf, 1'000'000, a4x65,
                                 Symbology::code128, true, anyPrinter)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
