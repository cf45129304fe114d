#include "undo.h"

#include <algorithm>
#include <iterator>

namespace {

// The settings of a document without its rows.
LabelDoc settingsOf(const LabelDoc &doc)
{
    LabelDoc settings = doc;
    settings.rows = {};
    return settings;
}

} // namespace

UndoHistory::UndoHistory(Current current, Apply apply, QObject *parent)
    : QObject(parent), m_current(std::move(current)), m_apply(std::move(apply))
{
}

UndoHistory::Step UndoHistory::difference(const LabelDoc &before, const LabelDoc &after, const RowsDifference &run)
{
    Step step;
    step.before = settingsOf(before);
    step.after = settingsOf(after);
    step.at = run.at;
    step.removed = before.rows.mid(run.at, run.removed);
    step.inserted = after.rows.mid(run.at, run.inserted);
    return step;
}

LabelDoc UndoHistory::applied(const LabelDoc &current, const LabelDoc &settings, qsizetype at, qsizetype replaced,
                              const QList<LabelRow> &rows)
{
    const QList<LabelRow> &old = current.rows;
    LabelDoc doc = settings;
    doc.rows.reserve(old.size() - replaced + rows.size());
    std::copy(old.cbegin(), old.cbegin() + at, std::back_inserter(doc.rows));
    doc.rows.append(rows);
    std::copy(old.cbegin() + at + replaced, old.cend(), std::back_inserter(doc.rows));
    return doc;
}

void UndoHistory::record(const LabelDoc &before, const LabelDoc &after, const RowsDifference &rows,
                         const QString &name, const QString &field)
{
    m_steps.resize(size_t(m_done));
    Step step = difference(before, after, rows);
    step.name = name;
    step.field = field;
    if (m_open && !field.isEmpty() && !m_steps.empty() && m_steps.back().field == field) {
        Step &last = m_steps.back();
        // Typing again into the rows the last keystroke wrote: the step now ends here.
        if (step.at == last.at && step.removed.size() == last.inserted.size()) {
            last.after = std::move(step.after);
            last.inserted = std::move(step.inserted);
            Q_EMIT changed();
            return;
        }
    }
    m_steps.push_back(std::move(step));
    m_done = qsizetype(m_steps.size());
    m_open = !field.isEmpty();
    trim();
    Q_EMIT changed();
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_open = false;
    Q_EMIT changed();
}

void UndoHistory::undo()
{
    if (!canUndo())
        return;
    const Step &step = m_steps[size_t(m_done - 1)];
    const LabelDoc &current = m_current();
    // The document is always the one the last step left; anything else means it was replaced.
    if (step.at + step.inserted.size() > current.rows.size()) {
        clear();
        return;
    }
    LabelDoc earlier = applied(current, step.before, step.at, step.inserted.size(), step.removed);
    --m_done;
    m_open = false;
    m_apply(std::move(earlier), {step.at, step.inserted.size(), step.removed.size()});
    Q_EMIT changed();
}

void UndoHistory::redo()
{
    if (!canRedo())
        return;
    const Step &step = m_steps[size_t(m_done)];
    const LabelDoc &current = m_current();
    if (step.at + step.removed.size() > current.rows.size()) {
        clear();
        return;
    }
    LabelDoc later = applied(current, step.after, step.at, step.removed.size(), step.inserted);
    ++m_done;
    m_open = false;
    m_apply(std::move(later), {step.at, step.removed.size(), step.inserted.size()});
    Q_EMIT changed();
}

QString UndoHistory::undoName() const { return canUndo() ? m_steps[size_t(m_done - 1)].name : QString(); }

QString UndoHistory::redoName() const { return canRedo() ? m_steps[size_t(m_done)].name : QString(); }

qsizetype UndoHistory::rowsHeld() const
{
    qsizetype rows = 0;
    for (const Step &step : m_steps)
        rows += step.removed.size() + step.inserted.size();
    return rows;
}

void UndoHistory::trim()
{
    qsizetype held = rowsHeld();
    while (m_steps.size() > 1 && (m_steps.size() > size_t(stepLimit) || held > rowBudget)) {
        held -= m_steps.front().removed.size() + m_steps.front().inserted.size();
        m_steps.erase(m_steps.begin());
        --m_done;
    }
}
