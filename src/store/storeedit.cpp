// The store's operations on the list as a whole: samples, CSV import, duplicating a row and
// sorting by code. Each makes exactly one change of the document.
#include "store.h"

#include <QCoreApplication>

#include "doc/docfile.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// The ordering a file browser uses: case-insensitive, digit runs by value. The C locale knows
// no numeric ordering, so it collates as US English.
QCollator fileNameCollator()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    // Digit runs compare as numbers, so "BOX 9" comes before "BOX 10", where an order by single
    // characters would put the "1" first.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

void Store::loadSamples()
{
    // Starting from a copy keeps the sheet, the start position and the other settings; only the
    // rows are replaced, all of them. A sample without a symbology of its own is checked as the
    // document's type.
    LabelDoc next = m_doc;
    next.rows = {
        {.code = QStringLiteral("SKU-1001-BLUE"), .text = QStringLiteral("Water bottle, blue"), .quantity = 6,
         .symbology = std::nullopt},
        {.code = QStringLiteral("400638133393"), .text = QStringLiteral("Retail EAN example"), .quantity = 3,
         .symbology = Symbology::ean13},
        {.code = QStringLiteral("BOX 22 / SHELF C"), .text = QStringLiteral("Store room"), .quantity = 3,
         .symbology = std::nullopt},
        {.code = QStringLiteral(QUILLMARK_WEBSITE), .text = QStringLiteral("Scan for help"), .quantity = 3,
         .symbology = Symbology::qr},
    };
    setDoc(std::move(next), {QCoreApplication::translate("Store", "Sample list")});
}

std::optional<QString> Store::importRows(const Rows::Import &imported, bool pasted)
{
    // The size is tested before the document is touched, so a refusal leaves the list as it was.
    // The returned text is the reason; nullopt means the rows went on to setRows.
    if (DocFile::encodedSize(m_doc, imported.rows) > DocFile::sizeLimit)
        return QCoreApplication::translate("Store", "Nothing was added: with these rows your list would be larger than "
                                                    "256 MB, too large to be saved and opened again. Split the list, or "
                                                    "remove rows first.");
    const qsizetype added = imported.rows.size();
    // The new rows go after the last one and replace none: with 10 rows in the list and 3
    // imported, they are inserted at index 10.
    setRows(m_doc.rows.size(), 0, imported.rows,
            {pasted ? QCoreApplication::translate("Store", "Paste of %Ln row(s)", nullptr, int(added))
                    : QCoreApplication::translate("Store", "Import of %Ln row(s)", nullptr, int(added))});
    return std::nullopt;
}

Store::Pasted Store::paste(const QString &text)
{
    Pasted pasted{Rows::read(text), std::nullopt};
    // The reading stays in the result even when its rows are refused.
    pasted.refusal = importRows(pasted.imported, true);
    return pasted;
}

void Store::duplicate(const QUuid &id)
{
    const auto found = std::find_if(m_doc.rows.cbegin(), m_doc.rows.cend(),
                                    [&](const LabelRow &row) { return row.id == id; });
    if (found == m_doc.rows.cend())
        return;
    LabelRow copy = *found;
    // Check results and the set of bad rows are keyed by row id, so a copy with the old id would
    // share its entries with the original.
    copy.id = QUuid::createUuid();
    // The copy goes directly below its original: for a row at index 4 it is inserted at 5.
    setRows(found - m_doc.rows.cbegin() + 1, 0, {copy}, {QCoreApplication::translate("Store", "Duplicate")});
}

void Store::sortByCode()
{
    const QCollator collator = fileNameCollator();
    LabelDoc next = m_doc;
    // The sort is stable, so codes that compare equal, such as "box 2" and "BOX 2", keep their
    // present order.
    std::stable_sort(next.rows.begin(), next.rows.end(), [&](const LabelRow &a, const LabelRow &b) {
        return collator.compare(a.code, b.code) < 0;
    });
    setDoc(std::move(next), {QCoreApplication::translate("Store", "Sort by code")});
}
