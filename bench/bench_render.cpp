// Rendering: the preview picture of one full A4 sheet of 21 labels (what the preview pane waits
// for after each edit), and a whole PDF document of 50000 labels on the A4 65-up sheet.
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
    for (int i = 0; i < count; ++i) {
        LabelRow row;
        // Codes that scan on the smallest labels benchmarked (38.1 x 21.2 mm).
        row.code = type == Symbology::qr ? QStringLiteral("https://example.com/p/%1").arg(i, 5, 10, QLatin1Char('0'))
                                         : QStringLiteral("SKU-%1").arg(i, 5, 10, QLatin1Char('0'));
        row.text = QStringLiteral("Blue mug, no. %1").arg(i);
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

// 50000 different codes: most miss the encoding cache, as for a freshly imported list.
void pdf50000(benchmark::State &state, Symbology type, bool showText)
{
    const SheetSpec sheet = preset(QStringLiteral("a4-65"));
    const QList<LabelRow> list = rows(LabelRenderer::maxLabels, type);
    qint64 bytes = 0;
    for (auto _ : state) {
        const RenderResult result = LabelRenderer::pdf({.rows = list, .sheet = sheet, .start = 1,
            .symbology = type, .showText = showText, .borders = false});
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
    benchmark::RegisterBenchmark("pdf50000_A4_65/Code 128 with text", pdf50000, Symbology::code128, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf50000_A4_65/Code 128", pdf50000, Symbology::code128, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RegisterBenchmark("pdf50000_A4_65/QR with text", pdf50000, Symbology::qr, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
