/*
 * Holds the dialogue's fields, brought into range as they are set, and derives the rest on demand.
 * The setters of the fields go through assign(), whose one signal also makes the views read the
 * preview and the problem again. Nothing reaches the document until add().
 */
#include "seriesform.h"

#include <QCoreApplication>

#include "barcode/barcode.h"

#include <algorithm>

namespace {

std::optional<Symbology> typeAt(int index)
{
    // -1, the menu's value for no own type, ends here as none.
    if (index < 0 || index >= int(Symbologies::all.size()))
        return std::nullopt;
    return Symbology(index);
}

} // namespace

SeriesForm::SeriesForm(QObject *parent) : QObject(parent) {}

void SeriesForm::setStore(Store *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

template<typename T> void SeriesForm::assign(T &field, const T &value)
{
    // A value equal to the current one sends no signal, so a binding that writes back what it read
    // does not loop.
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void SeriesForm::setPrefix(const QString &prefix) { assign(m_spec.prefix, prefix); }
// With the limits on count and step, the largest number is 999999999 + 9999 × 1000 = 1009998999,
// far within 64 bits.
void SeriesForm::setStart(int start) { assign(m_spec.start, qint64(std::clamp(start, 0, maxStart))); }
void SeriesForm::setCount(int count) { assign(m_spec.count, qint64(std::clamp(count, 1, Series::maxCount))); }
void SeriesForm::setStep(int step) { assign(m_spec.step, qint64(std::clamp(step, 1, maxStep))); }
void SeriesForm::setDigits(int digits) { assign(m_spec.digits, std::clamp(digits, 0, maxDigits)); }
void SeriesForm::setSuffix(const QString &suffix) { assign(m_spec.suffix, suffix); }
void SeriesForm::setText(const QString &text) { assign(m_text, text); }
void SeriesForm::setQuantity(int quantity) { assign(m_quantity, std::clamp(quantity, 1, maxQuantity)); }
void SeriesForm::setType(int type) { assign(m_type, typeAt(type)); }
void SeriesForm::setSheetType(int type) { assign(m_sheetType, typeAt(type).value_or(Symbology::code128)); }

QString SeriesForm::preview() const { return Series::previewLines(m_spec).join(u'\n'); }

QString SeriesForm::problem() const
{
    const QStringList first = Series::codes(m_spec, 1);
    if (first.isEmpty())
        return {};
    // The sheet's type serves this check only; add() passes on the own type, even when there is
    // none.
    return Barcode::problem(first.first(), m_type.value_or(m_sheetType)).value_or(QString());
}

int SeriesForm::add()
{
    if (!m_store)
        return 0;
    const QList<LabelRow> rows = Series::rows(m_spec, m_text, m_quantity, m_type);
    m_store->setRows(m_store->doc().rows.size(), 0, rows, {QCoreApplication::translate("Undo", "Numbered series")});
    return int(rows.size());
}
