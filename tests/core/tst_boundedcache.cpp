// The bounded cache: lookups, quarter-limit eviction of the least recently used, and use from
// several threads at once.
#include "barcode/boundedcache.h"

#include <QTest>

#include <atomic>
#include <thread>

namespace {

using Cache = BoundedCache<int, QString>;

// Fills keys 1 ... count, each with its number as text, in that order of use.
void fill(Cache &cache, int count)
{
    for (int key = 1; key <= count; ++key)
        cache.insert(key, QString::number(key));
}

// The keys present among 1 ... upTo; looking them up counts as uses, so only call it last.
QList<int> present(Cache &cache, int upTo)
{
    QList<int> result;
    for (int key = 1; key <= upTo; ++key)
        if (cache[key])
            result.append(key);
    return result;
}

} // namespace

class BoundedCacheTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookup()
    {
        Cache cache(8);
        QVERIFY(!cache[1]);
        cache.insert(1, "one");
        QCOMPARE(cache[1].value_or(""), "one");
        cache.insert(1, "uno");
        QCOMPARE(cache[1].value_or(""), "uno");
        QCOMPARE(cache.size(), size_t(1));
    }

    void fullCacheDropsQuarterOfLimit()
    {
        Cache cache(8);
        fill(cache, 8);
        cache.insert(9, "9");
        QCOMPARE(cache.size(), size_t(7));
        QCOMPARE(present(cache, 9), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
    }

    void hitSavesTheOldest()
    {
        Cache cache(8);
        fill(cache, 8);
        QVERIFY(cache[1]);
        cache.insert(9, "9");
        QCOMPARE(present(cache, 9), (QList<int>{1, 4, 5, 6, 7, 8, 9}));
    }

    void missChangesNoOrder()
    {
        Cache cache(8);
        fill(cache, 8);
        QVERIFY(!cache[42]);
        cache.insert(9, "9");
        QCOMPARE(present(cache, 9), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
    }

    void presentKeyNeverEvicts()
    {
        Cache cache(8);
        fill(cache, 8);
        cache.insert(1, "first again");
        QCOMPARE(cache.size(), size_t(8));
        QCOMPARE(cache[1].value_or(""), "first again");
        // The re-insertion was a use: 2 and 3 are now the oldest.
        cache.insert(9, "9");
        QCOMPARE(present(cache, 9), (QList<int>{1, 4, 5, 6, 7, 8, 9}));
    }

    void smallLimitDropsOneAtATime()
    {
        Cache cache(3);
        fill(cache, 3);
        cache.insert(4, "4");
        QCOMPARE(cache.size(), size_t(3));
        cache.insert(5, "5");
        QCOMPARE(present(cache, 5), (QList<int>{3, 4, 5}));
    }

    void repeatedEvictionStaysBounded()
    {
        Cache cache(100);
        fill(cache, 1000);
        QVERIFY(cache.size() <= 100);
        QVERIFY(cache.size() >= 75);
        QVERIFY(cache[1000]);
        QVERIFY(!cache[1]);
    }

    // Each thread works its own keys and a shared set; every value read must be one that was
    // written under that key, and the limit must hold throughout.
    void concurrentUse()
    {
        const int limit = 400;
        BoundedCache<int, QString> cache(limit);
        std::atomic<bool> wrong = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            threads.emplace_back([&cache, &wrong, t] {
                for (int i = 0; i < 20000; ++i) {
                    const int key = (i % 3 == 0) ? i % 50 : t * 100000 + i % 1000;
                    if (const std::optional<QString> value = cache[key]) {
                        if (*value != QString::number(key))
                            wrong = true;
                    } else {
                        cache.insert(key, QString::number(key));
                    }
                    if (cache.size() > size_t(limit))
                        wrong = true;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QVERIFY(!wrong);
        QVERIFY(cache.size() <= size_t(limit));
    }
};

QTEST_APPLESS_MAIN(BoundedCacheTest)
#include "tst_boundedcache.moc"
