// The one entry point that encodes any code with any barcode type, and the shared cache of
// outcomes that row checks, previews and PDFs read symbols through.
#pragma once

#include "barcode/boundedcache.h"
#include "barcode/encoded.h"

#include <QHash>

#include <memory>
#include <optional>

namespace Barcode {
// Picks the encoder of the type; throws BarcodeError.
Encoded make(const QString &code, Symbology as);
// The message of what is wrong with the code, or none when it encodes (through the shared cache).
std::optional<QString> problem(const QString &code, Symbology as);
} // namespace Barcode

class EncodingCache {
public:
    // The one instance, made on first use. It holds more entries than one document has labels,
    // so the symbols of a whole document, once checked, are drawn without encoding them again.
    static constexpr int sharedLimit = 60000;
    static EncodingCache &shared();

    // The symbol or the error of the code; encodes on a miss and keeps the outcome. Never throws.
    // Shared with the cache, so a look-up copies no modules.
    std::shared_ptr<const Encoding> outcome(const QString &code, Symbology as);
    // A copy of the outcome.
    Encoding encoded(const QString &code, Symbology as) { return *outcome(code, as); }

    struct Key {
        QString code; // exactly as stored in the row
        Symbology type;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        // Not noexcept: the hash table then keeps each entry's hash instead of hashing the
        // codes of the entries it passes.
        size_t operator()(const Key &key) const;
    };

    explicit EncodingCache(int limit);
    size_t size() const { return items.size(); }

private:
    BoundedCache<Key, std::shared_ptr<const Encoding>, KeyHash> items;
};
