// Encoding speed of each barcode type and of the shared encoding cache.
#include "barcode/barcode.h"
#include "barcode/code128.h"
#include "barcode/code39.h"
#include "barcode/ean.h"
#include "barcode/itf14.h"
#include "barcode/qr.h"

#include <benchmark/benchmark.h>

namespace {

// One encoder on one code.
struct Case {
    const char *name;
    LinearCode (*encode)(const QString &);
    const char *code;
};

const Case linear[] = {
    {"ean13", EAN::encode13, "400638133393"},
    {"upca", EAN::encodeUPCA, "03600029145"},
    {"ean8", GTIN::encodeEAN8, "9638507"},
    {"itf14", GTIN::encodeITF14, "1540014128876"},
    {"code39", Code39::encode, "ab-1234.x"},
    {"code128Text", Code128::encode, "SKU-2024/Blue-shirts"},
    {"code128Digits", Code128::encode, "12345678901234567890"},
};

void encodeLinear(benchmark::State &state, const Case &c)
{
    const QString code = QString::fromLatin1(c.code);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.encode(code));
}

// QR codes of the sizes labels carry: a product address as in the batch lists (version 3), a
// longer address (version 5), and the most a code may hold (version 38).
const struct {
    const char *name;
    QString text;
} qrCodes[] = {
    {"qrUrl", QStringLiteral("https://example.com/product/item-01234")},
    {"qr100Bytes", QStringLiteral("https://example.com/products/label?id=0123456789&batch=ABCDEFGH&lot=42&"
                                  "size=XL&colour=blue&x=1")},
    {"qr2000Bytes", QString(2000, u'x')},
};

void encodeQr(benchmark::State &state, const QString &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QR::matrix(text));
    state.counters["bytes"] = double(text.toUtf8().size());
}

[[maybe_unused]] const bool registered = [] {
    for (const Case &c : linear)
        benchmark::RegisterBenchmark(c.name, encodeLinear, c);
    for (const auto &c : qrCodes)
        benchmark::RegisterBenchmark(c.name, encodeQr, c.text);
    return true;
}();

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
