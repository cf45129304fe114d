// Reading the installed sheet catalogue (about 1 750 templates in 35 files), which the Sheet tab
// and quillmark-batch do once per run; and narrowing the picker's list as one key is typed. The
// targets: the whole catalogue in under 0.2 s, one narrowing in under 10 ms.
#include "sheetchoices.h"

#include "doc/catalogue.h"

#include <benchmark/benchmark.h>

namespace {

void readCatalogue(benchmark::State &state)
{
    for (auto _ : state) {
        const Catalogue::Contents contents = Catalogue::read(Catalogue::folders());
        if (contents.entries.empty())
            state.SkipWithError("no sheet catalogue is installed (glabels-data)");
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(readCatalogue)->Unit(benchmark::kMillisecond);

void narrowThePicker(benchmark::State &state)
{
    SheetChoices choices(Catalogue::installed());
    const QStringList typed = {QStringLiteral("5"), QStringLiteral("51"), QStringLiteral("516"), QStringLiteral("5160"),
                               QStringLiteral("63.5 x 38.1"), QString()};
    qsizetype i = 0;
    for (auto _ : state) {
        choices.setQuery(typed[i++ % typed.size()]);
        benchmark::DoNotOptimize(choices.count());
    }
}
BENCHMARK(narrowThePicker)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
