// The one store that owns the document while the application runs: loading, answering every
// change, the delayed and the immediate save, checking and statistics, and the operations on
// the list as a whole.
#pragma once

#include "checkkey.h"
#include "docstats.h"
#include "doc/model.h"
#include "import/rows.h"
#include "pdf.h"
#include "sheet/geometry.h"
#include "undo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// How the Edit menu names a change of the document ("Delete", "Import of 30 rows"); changes of
// one `field` while it keeps the focus are one step.
struct DocEdit {
    DocEdit(QString name = QCoreApplication::translate("Store", "Change"), QString field = {})
        : name(std::move(name)), field(std::move(field))
    {
    }
    QString name;
    QString field;
};

class Store : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString saveError READ saveErrorText NOTIFY saveErrorChanged)
    Q_PROPERTY(QString setAsideNote READ setAsideNote NOTIFY loadingChanged)
    Q_PROPERTY(UndoHistory *history READ history CONSTANT)

public:
    using Clock = std::function<QDateTime()>;
    // What checks one row; Checks::row unless a test counts the calls.
    using RowChecker = RowCheck (*)(const LabelRow &, Symbology, const SheetSpec &, bool, std::optional<int>);

    using CheckKey = StoreChecks::Key;
    using CheckContext = StoreChecks::Context;

    // The eight millimetre fields of the custom sheet.
    using CustomField = Geometry::SheetLength;

    // Quillmark.json in the user's data folder, or none when there is no such folder.
    static std::optional<QString> defaultFile();

    // How the document is read: before the constructor returns, or on a background thread while
    // the window appears (a list of megabytes takes seconds to decode).
    enum class Loading { now, inBackground };

    // Loads the document from the file (none: a document that is never saved). The clock names
    // an unreadable file when it is moved aside.
    explicit Store(std::optional<QString> file, QObject *parent = nullptr, Clock clock = {},
                   Loading loading = Loading::now);
    ~Store() override;

    using Edit = DocEdit;

    const LabelDoc &doc() const { return m_doc; }
    // The document is changed through these two; each real change is one undo step. Until the
    // saved list is read there is nothing to change, and the document stays as it is.
    void setDoc(LabelDoc doc, const Edit &edit = {});
    // Replaces the `count` rows from `at` with `rows` in the list itself, so that typing into one
    // row of a long list costs what that row costs.
    void setRows(qsizetype at, qsizetype count, const QList<LabelRow> &rows, const Edit &edit);
    UndoHistory *history() { return &m_history; }
    // Counts the changes put in force, from loading on.
    quint64 revision() const { return m_revision; }
    // While docChanged is emitted: what the change did to the rows and the revision it started
    // from, so that views need not look for it again.
    struct RowsChange {
        quint64 from = 0;
        qsizetype at = 0;
        QList<LabelRow> removed;
        qsizetype inserted = 0;
    };
    const RowsChange &rowsChange() const { return m_rowsChange; }
    // The saved list is still being read; loaded() follows.
    bool loading() const { return m_loading; }

    const DocStats &stats() const { return m_stats; }
    bool checking() const { return m_checking; }
    const std::optional<QString> &saveError() const { return m_saveError; }
    QString saveErrorText() const { return m_saveError.value_or(QString()); }
    const std::optional<QString> &file() const { return m_file; }
    // Where the saved list went when it could not be read and was moved aside at start, as a
    // sentence for the window; empty when it was read.
    QString setAsideNote() const;
    // The document holds changes that are not yet written.
    bool unsaved() const { return m_unsaved; }

    // Assigns one millimetre field of the custom sheet; false for a value that is not finite.
    bool setCustom(CustomField field, double value);

    void saveNow();
    // At the end of the program: the field being edited commits its value, then the list is saved.
    void finish();

    // The check of one row for its editor line: the last published result, or one made now.
    RowCheck check(const LabelRow &row);
    // Ids of the rows whose code cannot be made; none while the results are incomplete.
    const std::optional<QSet<QUuid>> &badIDs() const { return m_badIDs; }
    // A snapshot of everything rendering needs.
    RenderJob renderJob() const;

    // Operations on the list as a whole; each is one change of the document.
    void loadSamples();
    // Adds the rows read from a list, named in the Edit menu "Import of 30 rows", or "Paste of 2
    // rows" when pasted. Rows that would make the saved list too large to read back are not
    // added, and the sentence saying so is given.
    std::optional<QString> importRows(const Rows::Import &imported, bool pasted = false);
    // Pasting a copied text: its rows read as a CSV list and added as "Paste of 2 rows"; what
    // was read, and the refusal when the rows were not added.
    struct Pasted {
        Rows::Import imported;
        std::optional<QString> refusal;
    };
    Pasted paste(const QString &text);
    void duplicate(const QUuid &id);
    void sortByCode();

    // Tests count the row checks through this; production keeps Checks::row.
    void setRowChecker(RowChecker checker) { m_rowChecker = checker; }

Q_SIGNALS:
    void docChanged();
    void statsChanged();
    void checkingChanged();
    void loadingChanged();
    void unsavedChanged();
    // The saved list has been read and is the document now.
    void loaded();
    void saveErrorChanged();
    // New check results were published; row lines read theirs again with check().
    void checksChanged();
    // Emitted before the save at quitting, so that a field being edited commits its value first.
    void finishEditing();

private:
    struct Loaded {
        LabelDoc doc;
        bool blocked = false;
        std::optional<QString> setAside; // where an unreadable file was moved
    };
    static Loaded load(const std::optional<QString> &file, const Clock &clock);
    void adopt(Loaded read);
    // Puts `doc` in force; a real change is recorded as `edit` (none: not a step).
    void assign(LabelDoc doc, const Edit *edit);
    // Puts `settings` (none: the settings in force) in force and replaces the `count` rows from
    // `at` with `rows` in place; recorded as assign() records.
    void splice(const LabelDoc *settings, qsizetype at, qsizetype count, const QList<LabelRow> &rows,
                const Edit *edit);
    // Lists of at least this many rows are let go of in the background.
    static constexpr qsizetype releaseInBackground = 10000;

    // Answers a change put in force, whose `after` settings it completes: records it, tells the
    // views and checks what it touched.
    void changed(DocChange change, const Edit *edit);
    void scheduleSave();
    void setSaveError(std::optional<QString> message);
    void setUnsaved(bool unsaved);
    // change: what the last change did, when only that needs checking again.
    void recompute(const DocChange *change = nullptr);
    // Checks only the rows the change put in, and changes the results and counts by the rows it
    // took out and put in; false (nothing done) when too many new rows need checking for the
    // main thread.
    bool recheck(const DocChange &change, const CheckContext &context);
    // Checks the whole list, on the main thread or in the background.
    void checkAll(const CheckContext &context);
    void setStats(const DocStats &stats);
    void publish(StoreChecks::Results checks, const SheetSpec &sheet, bool complete);
    void setChecking(bool checking);
    CheckContext context() const;

    std::optional<QString> m_file;
    LabelDoc m_doc;
    DocStats m_stats;
    bool m_checking = false;
    bool m_loading = false;
    std::optional<QString> m_saveError;
    bool m_saveBlocked = false;
    std::optional<QString> m_setAside;
    // The document changed since it was read or last written.
    bool m_unsaved = false;
    QTimer m_saveTimer;
    UndoHistory m_history;
    quint64 m_revision = 0;
    RowsChange m_rowsChange;

    RowChecker m_rowChecker;
    // Shared with the background runs, which may outlive a superseded run.
    std::shared_ptr<StoreChecks::Cache> m_checkCache;
    StoreChecks::Results m_checks;
    std::optional<QSet<QUuid>> m_badIDs;
    std::shared_ptr<std::atomic<bool>> m_cancelRun;
    quint64 m_checkRun = 0;
    // The label size, type and text option of the last run, as a key with no code or text.
    std::optional<CheckKey> m_runKey;
    // The background runs; the store waits for them before it goes.
    QThreadPool m_checkPool;
};
