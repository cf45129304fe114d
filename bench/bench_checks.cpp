// Checking one row, per barcode type, on a 63.5 × 38.1 mm label with a text line and the
// encoding already in the shared cache: the cost of re-checking a list after a change.
#include "barcode/symbology.h"
#include "checks.h"
#include "doc/sheets.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

QString sampleCode(Symbology type)
{
    switch (type) {
    case Symbology::code128:
        return QStringLiteral("SKU-4711-BLUE-350");
    case Symbology::ean13:
        return QStringLiteral("4006381333931");
    case Symbology::upca:
        return QStringLiteral("036000291452");
    case Symbology::qr:
        return QStringLiteral("https://example.com/products/4711-blue-mug");
    case Symbology::ean8:
        return QStringLiteral("96385074");
    case Symbology::code39:
        return QStringLiteral("PART-4711");
    case Symbology::itf14:
        return QStringLiteral("15400141288763");
    }
    return {};
}

void checkRow(benchmark::State &state, Symbology type)
{
    const SheetSpec sheet = Sheets::presets().front(); // A4, 21 labels, 63.5 x 38.1 mm
    LabelRow row;
    row.code = sampleCode(type);
    row.text = QStringLiteral("Blue ceramic mug, 350 ml");
    const RowCheck first = Checks::row(row, type, sheet, true);
    if (first.error) {
        state.SkipWithError(qPrintable(*first.error));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Checks::row(row, type, sheet, true));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the label fonts need it
    for (Symbology type : Symbologies::all)
        benchmark::RegisterBenchmark(qPrintable("checkRow/" + Symbologies::displayName(type)), checkRow, type)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
