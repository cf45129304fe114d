/*
 * Builds each code directly from its index rather than from the code before it, so the last one is
 * known without making the whole list. The preview and the rows come from the same formatting, and
 * last() and rows() share the cap of maxCount, so the preview's final line matches the final row
 * added.
 */
#include "series.h"

#include <algorithm>

namespace Series {
namespace {

// The number of the i-th code: start + i × step, or 0 when that does not fit in 64 bits.
qint64 number(const Spec &spec, qint64 step, qint64 i)
{
    qint64 offset = 0;
    qint64 result = 0;
    if (__builtin_mul_overflow(i, step, &offset) || __builtin_add_overflow(spec.start, offset, &result))
        return 0;
    return result;
}

QString code(const Spec &spec, qint64 step, int width, qint64 i)
{
    const qint64 n = number(spec, step, i);
    // The magnitude as unsigned, so that the smallest 64-bit number has one too.
    const quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    const QString sign = n < 0 ? QStringLiteral("-") : QString();
    // Only the digits are padded, so the sign comes on top of the width: -5 at width 4 gives
    // "-0005". A number longer than the width is kept whole.
    return spec.prefix + sign + QString::number(magnitude).rightJustified(width, u'0') + spec.suffix;
}

} // namespace

QStringList codes(const Spec &spec, qint64 limit)
{
    if (spec.count < 1 || limit < 1)
        return {};
    const qint64 n = std::min(spec.count, limit);
    // A step of 0 counts as 1, or all codes would be the same; last() must apply the same rule.
    const qint64 step = spec.step == 0 ? 1 : spec.step;
    const int width = std::clamp(spec.digits, 0, 18);
    QStringList result;
    result.reserve(n);
    for (qint64 i = 0; i < n; ++i)
        result.append(code(spec, step, width, i));
    return result;
}

std::optional<QString> last(const Spec &spec)
{
    if (spec.count < 1)
        return std::nullopt;
    const qint64 n = std::min<qint64>(spec.count, maxCount);
    const qint64 step = spec.step == 0 ? 1 : spec.step;
    // Indexes start at 0: start 1, step 1 and count 10 give index 9, number 10 and "SKU-0010" by
    // default.
    return code(spec, step, std::clamp(spec.digits, 0, 18), n - 1);
}

QStringList previewLines(const Spec &spec)
{
    QStringList lines = codes(spec, 3);
    if (spec.count >= 4) {
        lines.append(QStringLiteral("…"));
        lines.append(last(spec).value_or(QString()));
    }
    return lines;
}

QList<LabelRow> rows(const Spec &spec, const QString &text, int quantity,
                     std::optional<Symbology> type)
{
    const QStringList made = codes(spec, maxCount);
    QList<LabelRow> result;
    result.reserve(made.size());
    for (const QString &each : made) {
        // A new row for each code, since the ids must differ.
        LabelRow row;
        row.code = each;
        row.text = text;
        row.quantity = Quantity::clamped(quantity);
        row.symbology = type;
        result.append(std::move(row));
    }
    return result;
}

} // namespace Series
