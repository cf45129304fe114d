// Persistence of the store: where the document lives, loading (moving an unreadable file aside),
// answering changes, and the delayed and immediate saves.
#include "store.h"

#include <QCoreApplication>

#include "doc/docfile.h"
#include "files/atomicfile.h"
#include "import/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace {

QString blockedMessage()
{
    return QCoreApplication::translate(
        "Store", "Changes could not be saved: the saved list could not be opened, so it is kept as it was.");
}

QString failedMessage()
{
    return QCoreApplication::translate(
        "Store", "Changes could not be saved. Your list is still here, and saving is tried again on the next change.");
}

// The name an unreadable file is moved to, beside it.
QString unreadablePath(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    const QString stamp = QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd-HHmmss"));
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".unreadable-") + stamp +
                               QStringLiteral(".json"));
}

} // namespace

std::optional<QString> Store::defaultFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return std::nullopt;
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Quillmark.json"));
}

Store::Store(std::optional<QString> file, QObject *parent, Clock clock, Loading loading)
    : QObject(parent),
      m_file(std::move(file)),
      m_history([this]() -> const LabelDoc & { return m_doc; },
                [this](const LabelDoc &doc, qsizetype at, qsizetype replaced, const QList<LabelRow> &rows) {
                    splice(&doc, at, replaced, rows, nullptr);
                }),
      m_rowChecker(&Checks::row),
      m_checkCache(std::make_shared<StoreChecks::Cache>(StoreChecks::cacheLimit))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, &Store::saveNow);

    if (!clock)
        clock = [] { return QDateTime::currentDateTime(); };
    if (loading == Loading::inBackground && m_file) {
        m_loading = true;
        // The watcher belongs to the store: a store that goes first never hears of the result,
        // and its destructor waits for the reading thread in the pool.
        auto *watcher = new QFutureWatcher<Loaded>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            adopt(watcher->result());
        });
        // Reading starts with the event loop, once the window is built: both want the
        // processor, and the window comes first.
        QMetaObject::invokeMethod(this, [this, watcher, clock] {
            watcher->setFuture(QtConcurrent::run(&m_checkPool, [file = m_file, clock] { return load(file, clock); }));
        }, Qt::QueuedConnection);
    } else {
        adopt(load(m_file, clock));
    }

    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Store::finish);
    }
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationInactive)
                saveNow();
        });
    }
}

void Store::adopt(Loaded read)
{
    read.doc.start = read.doc.clampedStart();
    const QList<LabelRow> before = std::exchange(m_doc, std::move(read.doc)).rows;
    m_saveBlocked = read.blocked;
    m_setAside = std::move(read.setAside);
    // The list as read is where the history starts: loading is not a step.
    m_history.clear();
    recompute();
    if (std::exchange(m_loading, false)) {
        m_rowsChange = {m_revision++, 0, before, m_doc.rows.size()};
        Q_EMIT docChanged();
        m_rowsChange = {};
        Q_EMIT loadingChanged();
        Q_EMIT loaded();
    }
}

Store::~Store()
{
    if (m_cancelRun)
        m_cancelRun->store(true);
    // A run still under way uses fonts and the application's other services; they must outlive it.
    m_checkPool.waitForDone();
}

Store::Loaded Store::load(const std::optional<QString> &file, const Clock &clock)
{
    if (!file)
        return {};
    AtomicFile::removeStaleTemporaries(*file);
    // A FIFO, device or socket in its place, or a file too large to be a list, is unreadable
    // like any other and moved aside; none of them is ever waited on.
    const RegularFile::Read read = RegularFile::read(*file);
    if (read.problem == RegularFile::Problem::missing)
        return {};
    if (!read.problem) {
        if (auto doc = DocFile::decode(read.bytes))
            return {std::move(*doc), false, std::nullopt};
    }
    // QFile::rename never overwrites an existing file.
    const QString aside = unreadablePath(*file, clock());
    if (!QFile::rename(*file, aside))
        return {LabelDoc{}, true, std::nullopt};
    return {LabelDoc{}, false, aside};
}

QString Store::setAsideNote() const
{
    if (!m_setAside)
        return {};
    return QCoreApplication::translate("Store", "Your saved list could not be read, so it was kept as %1 and a new list "
                                                "was started.")
        .arg(*m_setAside);
}

void Store::setDoc(LabelDoc doc, const Edit &edit)
{
    if (!m_loading)
        assign(std::move(doc), &edit);
}

void Store::setRows(qsizetype at, qsizetype count, const QList<LabelRow> &rows, const Edit &edit)
{
    if (!m_loading)
        splice(nullptr, at, count, rows, &edit);
}

namespace {

// The settings of a document without its rows.
LabelDoc settingsOf(const LabelDoc &doc)
{
    LabelDoc settings = doc;
    settings.rows = {};
    return settings;
}

} // namespace

void Store::assign(LabelDoc doc, const Edit *edit)
{
    LabelDoc previous = std::exchange(m_doc, std::move(doc));
    const RowsDifference run = RowsDifference::between(previous.rows, m_doc.rows);
    changed({settingsOf(previous), {}, run.at, previous.rows.mid(run.at, run.removed),
             m_doc.rows.mid(run.at, run.inserted)},
            edit);
    // Letting go of a long list touches every row; the rows the new list shares stay, so the
    // rest can go on a worker while the window answers the next key.
    if (previous.rows.size() >= releaseInBackground && previous.rows.isDetached())
        m_checkPool.start([rows = std::move(previous.rows)] {});
}

void Store::splice(const LabelDoc *settings, qsizetype at, qsizetype count, const QList<LabelRow> &rows,
                   const Edit *edit)
{
    DocChange change{settingsOf(m_doc), {}, at, m_doc.rows.mid(at, count), rows};
    // Rows put back as they were are no part of the change.
    const RowsDifference run = RowsDifference{0, count, rows.size()}.narrowed(change.removed, change.inserted);
    change.at += run.at;
    change.removed = change.removed.mid(run.at, run.removed);
    change.inserted = change.inserted.mid(run.at, run.inserted);
    if (settings) {
        QList<LabelRow> list = std::move(m_doc.rows);
        m_doc = *settings;
        m_doc.rows = std::move(list);
    }
    QList<LabelRow> &list = m_doc.rows;
    const qsizetype kept = std::min(change.removed.size(), change.inserted.size());
    if (kept > 0)
        std::copy_n(change.inserted.cbegin(), kept, list.begin() + change.at);
    if (change.removed.size() > kept) {
        list.remove(change.at + kept, change.removed.size() - kept);
    } else if (change.inserted.size() > kept) {
        // The new rows go on the end and turn into place: no row is copied, only moved.
        list.append(change.inserted.sliced(kept));
        std::rotate(list.begin() + change.at + kept, list.end() - (change.inserted.size() - kept), list.end());
    }
    changed(std::move(change), edit);
}

void Store::changed(DocChange change, const Edit *edit)
{
    const int clamped = m_doc.clampedStart();
    const bool wasClamped = m_doc.start != clamped;
    m_doc.start = clamped;
    change.after = settingsOf(m_doc);
    if (!change.touchesRows() && change.after == change.before) {
        // The views that assigned an out-of-range start must see the value in force.
        if (wasClamped)
            Q_EMIT docChanged();
        return;
    }
    // Recorded before the views hear of it, since they may change the document again in answer.
    if (edit)
        m_history.record(change, edit->name, edit->field);
    const quint64 from = m_revision++;
    m_rowsChange = {from, change.at, change.removed, change.inserted.size()};
    Q_EMIT docChanged();
    m_rowsChange = {};
    // A view that changed the document again in answer had that change checked first; this one
    // no longer describes the list, which is then checked whole.
    recompute(m_revision == from + 1 ? &change : nullptr);
    setUnsaved(true);
    scheduleSave();
}

bool Store::setCustom(CustomField which, double value)
{
    if (!std::isfinite(value))
        return false;
    double SheetSpec::*const field = Geometry::length(which).field;
    if (m_doc.custom.*field == value)
        return true;
    LabelDoc next = m_doc;
    next.custom.*field = value;
    setDoc(std::move(next), {QCoreApplication::translate("Store", "Custom sheet"), QStringLiteral("custom/%1").arg(int(which))});
    return true;
}

void Store::scheduleSave() { m_saveTimer.start(); }

void Store::saveNow()
{
    m_saveTimer.stop();
    // An unchanged list is never written: the file may hold values read leniently that a
    // rewrite would lose, and another program may have written it since.
    if (!m_file || !m_unsaved)
        return;
    if (m_saveBlocked) {
        setSaveError(blockedMessage());
        return;
    }
    // What is written must be read back at the next start.
    const QByteArray bytes = DocFile::encode(m_doc);
    const bool written = bytes.size() <= DocFile::sizeLimit && AtomicFile::write(*m_file, bytes).isEmpty();
    if (written)
        setUnsaved(false);
    setSaveError(written ? std::nullopt : std::optional(failedMessage()));
}

void Store::finish()
{
    Q_EMIT finishEditing();
    saveNow();
}

void Store::setUnsaved(bool unsaved)
{
    if (std::exchange(m_unsaved, unsaved) != unsaved)
        Q_EMIT unsavedChanged();
}

void Store::setSaveError(std::optional<QString> message)
{
    if (m_saveError == message)
        return;
    m_saveError = std::move(message);
    Q_EMIT saveErrorChanged();
}
