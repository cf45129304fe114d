// The store's checking costs: one code edit in a long list (main thread), full background
// check runs of distinct rows, the memory of a full check cache, and the memory of a checked
// 100000-row list as the window holds it.
#include "store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

LabelDoc distinctRows(int count, const QString &prefix)
{
    LabelDoc doc;
    doc.rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        LabelRow row;
        row.code = prefix + QString::number(i);
        row.text = QStringLiteral("Item %1").arg(i);
        doc.rows.append(row);
    }
    return doc;
}

void settle(Store &store)
{
    while (store.checking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void BM_EditOneCodeIn5000Rows(benchmark::State &state)
{
    Store store(std::nullopt);
    store.setDoc(distinctRows(5000, QStringLiteral("SKU-")));
    settle(store);
    int edit = 0;
    for (auto _ : state) {
        LabelDoc doc = store.doc();
        doc.rows[2500].code = QStringLiteral("EDIT-%1").arg(edit++);
        store.setDoc(std::move(doc));
        benchmark::DoNotOptimize(store.stats());
    }
}
BENCHMARK(BM_EditOneCodeIn5000Rows)->Unit(benchmark::kMillisecond);

// From the change to the published complete result, with a cold check cache.
void BM_BackgroundCheck(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Store store(std::nullopt);
        const LabelDoc doc = distinctRows(rows, QStringLiteral("R%1-").arg(round++));
        state.ResumeTiming();
        store.setDoc(doc);
        settle(store);
        benchmark::DoNotOptimize(store.stats());
    }
}
BENCHMARK(BM_BackgroundCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FullCheckCacheMemory(benchmark::State &state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        auto cache = std::make_unique<StoreChecks::Cache>(StoreChecks::cacheLimit);
        const LabelDoc doc = distinctRows(StoreChecks::cacheLimit, QStringLiteral("M-"));
        StoreChecks::Context context{doc.sheet(), true, Symbology::code128, true, std::nullopt};
        const size_t withRows = mallinfo2().uordblks;
        for (const LabelRow &row : doc.rows)
            cache->insert(StoreChecks::Key::of(row, context), Checks::row(row, context.type, context.sheet, true));
        const size_t after = mallinfo2().uordblks;
        state.counters["cacheMB"] = double(after - withRows) / (1024 * 1024);
        state.counters["rowsMB"] = double(withRows - before) / (1024 * 1024);
        benchmark::DoNotOptimize(cache->size());
    }
}
BENCHMARK(BM_FullCheckCacheMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heap in use, large blocks (which come straight from the system) included.
double heapMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// A checked list of distinct rows in the store: "rowsMB" the list alone, "storeMB" everything the
// store holds for it (the list, the check results, the check cache, the encodings).
void BM_CheckedListMemory(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        malloc_trim(0);
        const double before = heapMB();
        auto store = std::make_unique<Store>(std::nullopt);
        {
            LabelDoc doc = distinctRows(rows, QStringLiteral("SKU-"));
            state.counters["rowsMB"] = heapMB() - before;
            store->setDoc(std::move(doc));
        }
        settle(*store);
        state.counters["storeMB"] = heapMB() - before;
        benchmark::DoNotOptimize(store->stats());
    }
}
BENCHMARK(BM_CheckedListMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
