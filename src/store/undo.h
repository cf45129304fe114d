// The undo history of the document: every change the user makes is one named step that can be
// taken back and made again. A step keeps the whole document before and after it, whose rows
// are shared with the document's, and the run of rows that differs, whose texts are shared too,
// so long lists cost little per step. Typing into one field is one step for as long
// as the field keeps the focus.
#pragma once

#include "doc/model.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// One change of the document: the whole document before and after, and the run of rows at `at`
// that held `removed` before and holds `inserted` after.
struct DocChange {
    LabelDoc before;
    LabelDoc after;
    qsizetype at = 0;
    QList<LabelRow> removed;
    QList<LabelRow> inserted;

    bool touchesRows() const { return !removed.isEmpty() || !inserted.isEmpty(); }
};

class UndoHistory : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    // The names of the steps that Undo and Redo would take; empty when there is none.
    Q_PROPERTY(QString undoName READ undoName NOTIFY changed)
    Q_PROPERTY(QString redoName READ redoName NOTIFY changed)

public:
    // At most this many steps are kept, and the oldest are dropped while the steps together hold
    // more rows than rowBudget (the newest step is always kept).
    static constexpr int stepLimit = 100;
    static constexpr qsizetype rowBudget = 2'000'000;

    // The document in force, and what puts a recorded change back or forth without recording it
    // as a step: everything of `doc` but its rows in force, and the `replaced` rows from `at`
    // replaced by `rows`.
    using Current = std::function<const LabelDoc &()>;
    using Apply = std::function<void(const LabelDoc &doc, qsizetype at, qsizetype replaced,
                                     const QList<LabelRow> &rows)>;

    UndoHistory(Current current, Apply apply, QObject *parent = nullptr);

    // A change named `name`. Changes with the same non-empty `field` one after another become one
    // step until seal() is called.
    void record(const DocChange &change, const QString &name, const QString &field);
    // The field being typed into is left: its next change starts a new step.
    Q_INVOKABLE void seal() { m_open = false; }
    // A document that did not come from an edit (loading): nothing before it can be undone.
    void clear();

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < qsizetype(m_steps.size()); }
    QString undoName() const;
    QString redoName() const;
    // All the rows the steps keep, for the budget and the benchmarks.
    qsizetype rowsHeld() const;

Q_SIGNALS:
    void changed();

private:
    struct Step {
        QString name;
        QString field;
        DocChange change;
    };
    void trim();

    Current m_current;
    Apply m_apply;
    std::vector<Step> m_steps;
    // Steps before this index are in force; those after it can be made again.
    qsizetype m_done = 0;
    // The last step may still grow by typing into its field.
    bool m_open = false;
};
