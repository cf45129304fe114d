// Stored names of the barcode types and the document's derived sheet and start position.
#include "doc/model.h"

#include "doc/sheets.h"
#include "sheet/layout.h"

#include <algorithm>

namespace {
// Indexed by the enumeration's value.
constexpr std::array<const char16_t *, 7> storedNames = {u"code128", u"ean13", u"upca", u"qr",
                                                          u"ean8",    u"code39", u"itf14"};
} // namespace

namespace Symbologies {

// The names are what saved documents hold, so changing one makes older files read differently. A
// new type needs its name at the position of its value.
QString storedName(Symbology type)
{
    return QString::fromUtf16(storedNames[static_cast<size_t>(type)]);
}

std::optional<Symbology> fromStoredName(const QString &name)
{
    // The comparison is exact, so "EAN13" finds nothing.
    for (const Symbology type : all)
        if (name == QStringView(storedNames[static_cast<size_t>(type)]))
            return type;
    return std::nullopt;
}

} // namespace Symbologies

RowsDifference RowsDifference::between(const QList<LabelRow> &before, const QList<LabelRow> &after)
{
    // Lists that still share one buffer are equal, which spares comparing the rows.
    if (before.constData() == after.constData() && before.size() == after.size())
        return {};
    return RowsDifference{0, before.size(), after.size()}.narrowed(before, after);
}

// Trims equal rows from both ends: from A B C D to A X C D, the head is 1 and the tail 2, leaving
// one row replaced at 1.
RowsDifference RowsDifference::narrowed(const QList<LabelRow> &before, const QList<LabelRow> &after) const
{
    const qsizetype shorter = std::min(removed, inserted);
    qsizetype head = 0;
    while (head < shorter && before[at + head] == after[at + head])
        ++head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps a row from counting twice: from A A to A, the head takes
    // the only match and one removal at 1 remains.
    while (tail < shorter - head && before[at + removed - 1 - tail] == after[at + inserted - 1 - tail])
        ++tail;
    return {at + head, removed - head - tail, inserted - head - tail};
}

SheetSpec LabelDoc::sheet() const
{
    if (sheetID == u"custom")
        return custom;
    const SheetSpec *preset = Sheets::preset(sheetID);
    // An id that matches no preset falls back to the first one.
    return preset ? *preset : Sheets::presets().front();
}

int LabelDoc::clampedStart() const
{
    return Layout::clampedStart(start, Layout::perPage(sheet()));
}
