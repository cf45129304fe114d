// Label text: fitting the bold text wrapped beside a QR code, as the row checks and the drawing
// of 50000 labels do, each text new to the fit cache. The texts are the 65-up QR labels' ones.
#include "labeltext.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The text area beside a QR code on an A4 65-up label, in points.
constexpr double width = 55.0, height = 48.6;

void fitWrapped(benchmark::State &state, const char *format)
{
    int next = 0; // new texts in every iteration: the cache must not answer
    for (auto _ : state) {
        for (int i = 0; i < 50000; ++i, ++next) {
            const LabelRenderer::WrappedFit fit
                = LabelRenderer::fitWrapped(QString::fromUtf8(format).arg(next), width, height);
            benchmark::DoNotOptimize(fit);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the label fonts need it
    benchmark::RegisterBenchmark("fitWrapped50000/Latin text", fitWrapped, "Blue ceramic mug, 350 ml, no. %1")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // A ligature ("fi") is not covered by the wrap measure: laid out at each size tried.
    benchmark::RegisterBenchmark("fitWrapped50000/text with a ligature", fitWrapped,
                                 "Blue ceramic mug with filter, no. %1")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
