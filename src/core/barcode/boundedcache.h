// A small thread-safe least-recently-used map with a fixed limit, shared by the encoding cache
// and the store's check cache. When full it drops the least recently used quarter of its limit
// at once, so the cost of eviction is paid rarely and no per-use bookkeeping is needed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

template <class Key, class Value, class Hash = std::hash<Key>>
class BoundedCache {
public:
    explicit BoundedCache(int limit) : limit(limit) {}

    BoundedCache(const BoundedCache &) = delete;
    BoundedCache &operator=(const BoundedCache &) = delete;

    // The value under the key, or none; a hit counts as a use, a miss changes nothing.
    std::optional<Value> operator[](const Key &key)
    {
        const std::lock_guard guard(lock);
        const auto found = items.find(key);
        if (found == items.end())
            return std::nullopt;
        found->second.used = ++clock;
        return found->second.value;
    }

    // Stores the value under the key, replacing any; only a new key can evict.
    void insert(const Key &key, Value value)
    {
        const std::lock_guard guard(lock);
        ++clock;
        if (const auto found = items.find(key); found != items.end()) {
            found->second = {std::move(value), clock};
            return;
        }
        if (static_cast<int64_t>(items.size()) >= limit)
            dropOldest();
        items.emplace(key, Entry{std::move(value), clock});
    }

    size_t size() const
    {
        const std::lock_guard guard(lock);
        return items.size();
    }

private:
    struct Entry {
        Value value;
        uint64_t used; // the clock at the last insertion or hit
    };

    // Every use stamp is distinct, so everything at or below the n-th smallest is exactly the
    // n least recently used entries.
    void dropOldest()
    {
        const size_t n = std::min<size_t>(limit > 3 ? limit / 4 : 1, items.size());
        if (n == 0)
            return;
        std::vector<uint64_t> stamps;
        stamps.reserve(items.size());
        for (const auto &item : items)
            stamps.push_back(item.second.used);
        std::nth_element(stamps.begin(), stamps.begin() + (n - 1), stamps.end());
        const uint64_t cutoff = stamps[n - 1];
        std::erase_if(items, [cutoff](const auto &item) { return item.second.used <= cutoff; });
    }

    const int limit;
    mutable std::mutex lock;
    std::unordered_map<Key, Entry, Hash> items;
    uint64_t clock = 0;
};
