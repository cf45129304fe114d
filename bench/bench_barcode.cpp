// Encoding speed of each barcode type and of the shared encoding cache.
#include "barcode/barcode.h"
#include "barcode/code128.h"
#include "barcode/code39.h"
#include "barcode/ean.h"
#include "barcode/itf14.h"
#include "barcode/qr.h"

#include <benchmark/benchmark.h>

namespace {

void ean13(benchmark::State &state)
{
    const QString code = QStringLiteral("400638133393");
    for (auto _ : state)
        benchmark::DoNotOptimize(EAN::encode13(code));
}
BENCHMARK(ean13);

void upca(benchmark::State &state)
{
    const QString code = QStringLiteral("03600029145");
    for (auto _ : state)
        benchmark::DoNotOptimize(EAN::encodeUPCA(code));
}
BENCHMARK(upca);

void ean8(benchmark::State &state)
{
    const QString code = QStringLiteral("9638507");
    for (auto _ : state)
        benchmark::DoNotOptimize(GTIN::encodeEAN8(code));
}
BENCHMARK(ean8);

void itf14(benchmark::State &state)
{
    const QString code = QStringLiteral("1540014128876");
    for (auto _ : state)
        benchmark::DoNotOptimize(GTIN::encodeITF14(code));
}
BENCHMARK(itf14);

void code39(benchmark::State &state)
{
    const QString code = QStringLiteral("ab-1234.x");
    for (auto _ : state)
        benchmark::DoNotOptimize(Code39::encode(code));
}
BENCHMARK(code39);

void code128Text(benchmark::State &state)
{
    const QString code = QStringLiteral("SKU-2024/Blue-shirts");
    for (auto _ : state)
        benchmark::DoNotOptimize(Code128::encode(code));
}
BENCHMARK(code128Text);

void code128Digits(benchmark::State &state)
{
    const QString code = QStringLiteral("12345678901234567890");
    for (auto _ : state)
        benchmark::DoNotOptimize(Code128::encode(code));
}
BENCHMARK(code128Digits);

void qr100Bytes(benchmark::State &state)
{
    const QString text = QStringLiteral("https://example.com/products/label?id=0123456789&batch=ABCDEFGH&lot=42&"
                                        "size=XL&colour=blue&x=1");
    for (auto _ : state)
        benchmark::DoNotOptimize(QR::matrix(text));
    state.counters["bytes"] = double(text.toUtf8().size());
}
BENCHMARK(qr100Bytes);

void cacheHit(benchmark::State &state)
{
    EncodingCache cache(EncodingCache::sharedLimit);
    const QString code = QStringLiteral("SKU-2024/Blue-shirts");
    cache.encoded(code, Symbology::code128);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.encoded(code, Symbology::code128));
}
BENCHMARK(cacheHit);

// A full cache, so each new code also pays its share of eviction.
void cacheMiss(benchmark::State &state)
{
    EncodingCache cache(EncodingCache::sharedLimit);
    int next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.encoded(QString::number(next++), Symbology::code128));
}
BENCHMARK(cacheMiss);

} // namespace

BENCHMARK_MAIN();
