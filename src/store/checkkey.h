// What a row check depends on, as the key of the store's check cache, and the run's context.
#pragma once

#include "barcode/boundedcache.h"
#include "checks.h"
#include "doc/model.h"

#include <QHash>
#include <QSet>

namespace StoreChecks {

// What a check run needs from the document, taken once at its start.
struct Context {
    SheetSpec sheet;
    bool sane = false;
    Symbology type = Symbology::code128;
    bool showText = true;
    std::optional<int> printerDPI;
};

struct Key {
    QString code;
    QString text;
    Symbology type = Symbology::code128;
    double labelWidth = 0;
    double labelHeight = 0;
    bool sane = false;
    bool showText = true;
    int printerDPI = 0; // 0 for any printer
    bool operator==(const Key &) const = default;

    static Key of(const LabelRow &row, const Context &context);
};

// Not noexcept on purpose: that makes the standard hash table keep each entry's hash, so a
// lookup does not hash the strings of every entry it passes.
struct KeyHash {
    size_t operator()(const Key &key) const;
};

using Cache = BoundedCache<Key, RowCheck, KeyHash>;

// The results of a check run by row id. Most rows of a long list have nothing to report; they
// are only named, which takes a sixth of the memory of a result each.
struct Results {
    QHash<QUuid, RowCheck> reported;
    QSet<QUuid> clean;

    void insert(const QUuid &id, RowCheck check)
    {
        if (check == RowCheck())
            clean.insert(id);
        else
            reported.insert(id, std::move(check));
    }
    void remove(const QUuid &id)
    {
        reported.remove(id);
        clean.remove(id);
    }
    bool contains(const QUuid &id) const { return clean.contains(id) || reported.contains(id); }
    // None for a row that was not checked.
    std::optional<RowCheck> value(const QUuid &id) const
    {
        if (clean.contains(id))
            return RowCheck();
        const auto found = reported.constFind(id);
        return found == reported.cend() ? std::nullopt : std::optional(*found);
    }
};
inline constexpr int cacheLimit = 100000;
// Up to this many new keys are checked at once on the main thread; more go to the background.
inline constexpr int mainThreadLimit = 64;
// ... and only while their codes and texts hold no more than this many characters in all.
inline constexpr qint64 mainThreadCharacters = 20000;

} // namespace StoreChecks
