/*
 * Moves a position, m_done, over a vector of recorded changes: undo applies the before side of the
 * step behind it, redo the after side of the step ahead. The document is reached through two
 * callbacks, one to check that a step still fits and one to change it. Recording first drops the
 * undone steps, then merges or appends, then trims the oldest.
 */
#include "undo.h"

UndoHistory::UndoHistory(Current current, Apply apply, QObject *parent)
    : QObject(parent), m_current(std::move(current)), m_apply(std::move(apply))
{
}

void UndoHistory::record(const DocChange &change, const QString &name, const QString &field)
{
    // A new change ends the redo branch: with 5 steps and 2 undone, m_done is 3 and the last 2 are
    // dropped.
    m_steps.resize(size_t(m_done));
    if (m_open && !field.isEmpty() && !m_steps.empty() && m_steps.back().field == field) {
        DocChange &last = m_steps.back().change;
        // Typing again into the rows the last keystroke wrote: the step now ends here.
        if (change.at == last.at && change.removed.size() == last.inserted.size()) {
            // Only the after side moves on. The before side stays that of the first keystroke, so
            // one undo takes back all the typing.
            last.after = change.after;
            last.inserted = change.inserted;
            Q_EMIT changed();
            return;
        }
    }
    m_steps.push_back({name, field, change});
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
    // A copy: the views that hear of the change may record another and drop this step.
    const DocChange step = m_steps[size_t(m_done - 1)].change;
    // The document is always the one the last step left; anything else means it was replaced.
    if (step.at + step.inserted.size() > m_current().rows.size()) {
        clear();
        return;
    }
    // Position and m_open are settled before m_apply, so code that reacts to the document change
    // already sees the new state.
    --m_done;
    m_open = false;
    m_apply(step.before, step.at, step.inserted.size(), step.removed);
    Q_EMIT changed();
}

void UndoHistory::redo()
{
    if (!canRedo())
        return;
    const DocChange step = m_steps[size_t(m_done)].change;
    // Before a redo the document holds the removed rows, so it is their run that must fit.
    if (step.at + step.removed.size() > m_current().rows.size()) {
        clear();
        return;
    }
    ++m_done;
    m_open = false;
    m_apply(step.after, step.at, step.removed.size(), step.inserted);
    Q_EMIT changed();
}

QString UndoHistory::undoName() const { return canUndo() ? m_steps[size_t(m_done - 1)].name : QString(); }

QString UndoHistory::redoName() const { return canRedo() ? m_steps[size_t(m_done)].name : QString(); }

qsizetype UndoHistory::rowsHeld() const
{
    qsizetype rows = 0;
    for (const Step &step : m_steps)
        rows += step.change.removed.size() + step.change.inserted.size();
    return rows;
}

void UndoHistory::trim()
{
    qsizetype held = rowsHeld();
    // Erasing at the front shifts the indexes, so m_done follows. It cannot run below 1, because
    // record calls this with every step in force and one step stays.
    while (m_steps.size() > 1 && (m_steps.size() > size_t(stepLimit) || held > rowBudget)) {
        held -= m_steps.front().change.removed.size() + m_steps.front().change.inserted.size();
        m_steps.erase(m_steps.begin());
        --m_done;
    }
}
