// The codes of a numbered series: a fixed text, a number that counts up by a step and is padded
// with zeros to a width, and a fixed text after it (SKU-0001, SKU-0002, ...).
#pragma once

#include "doc/model.h"

#include <QStringList>

#include <optional>

namespace Series {

struct Spec {
    QString prefix = QStringLiteral("SKU-");
    qint64 start = 1;
    qint64 count = 10;
    qint64 step = 1;
    int digits = 4;
    QString suffix;

    bool operator==(const Spec &) const = default;
};

// Most rows one series adds.
inline constexpr int maxCount = 10000;

// The first `limit` codes of the series (fewer when it is shorter).
QStringList codes(const Spec &spec, qint64 limit);

// The code of the last row the series adds, or none for an empty series.
std::optional<QString> last(const Spec &spec);

// The lines of the preview: the first three codes, then "…" and the last code when there are
// four or more.
QStringList previewLines(const Spec &spec);

// The rows the series adds, each with a fresh id, the same text, quantity (held within 1 to
// 1000) and own barcode type.
QList<LabelRow> rows(const Spec &spec, const QString &text, int quantity,
                     std::optional<Symbology> type);

} // namespace Series
