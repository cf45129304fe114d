// The barcode facade and the shared encoding cache.
#include "barcode/barcode.h"
#include "barcode/code128.h"
#include "barcode/code39.h"
#include "barcode/ean.h"
#include "barcode/itf14.h"
#include "barcode/qr.h"

namespace Barcode {

// Wraps each encoder's result in the common Encoded type. A BarcodeError thrown by an encoder
// passes straight through; EncodingCache::outcome turns it into a stored result.
Encoded make(const QString &code, Symbology as)
{
    switch (as) {
    case Symbology::code128:
        return {Code128::encode(code)};
    case Symbology::ean13:
        return {EAN::encode13(code)};
    case Symbology::upca:
        return {EAN::encodeUPCA(code)};
    case Symbology::qr:
        return {QR::matrix(code)};
    case Symbology::ean8:
        return {GTIN::encodeEAN8(code)};
    case Symbology::code39:
        return {Code39::encode(code)};
    case Symbology::itf14:
        return {GTIN::encodeITF14(code)};
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<QString> problem(const QString &code, Symbology as)
{
    // The local pointer keeps the outcome alive while its error is read, even if another thread
    // evicts the entry. The sentence is built anew on each call; only the error is cached.
    const std::shared_ptr<const Encoding> outcome = EncodingCache::shared().outcome(code, as);
    if (const auto *error = std::get_if<BarcodeError>(outcome.get()))
        return error->errorDescription();
    return std::nullopt;
}

} // namespace Barcode

size_t EncodingCache::KeyHash::operator()(const Key &key) const
{
    // Covers both fields that == compares: one code checked as EAN-13 and as Code 39 has two
    // entries.
    return qHashMulti(0, key.code, static_cast<int>(key.type));
}

EncodingCache::EncodingCache(int limit) : items(limit) {}

EncodingCache &EncodingCache::shared()
{
    static EncodingCache instance(sharedLimit);
    return instance;
}

std::shared_ptr<const Encoding> EncodingCache::outcome(const QString &code, Symbology as)
{
    const Key key{code, as};
    if (std::optional<std::shared_ptr<const Encoding>> known = items[key])
        return std::move(*known);
    // Encoding runs outside the lock; two threads missing the same key both encode and the
    // later insertion replaces an equal result.
    auto made = std::make_shared<const Encoding>([&]() -> Encoding {
        // A failure becomes a value here, so it is cached like a symbol and a bad code is not
        // encoded again while its entry lasts.
        try {
            return Barcode::make(code, as);
        } catch (const BarcodeError &error) {
            return error;
        }
    }());
    items.insert(key, made);
    return made;
}
