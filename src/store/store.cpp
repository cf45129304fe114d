// Persistence of the store: where the document lives, loading (moving an unreadable file aside),
// answering changes, and the delayed and immediate saves.
#include "store.h"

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

#include <cmath>

namespace {

const QString blockedMessage = QStringLiteral(
    "Changes could not be saved: the saved list could not be opened, so it is kept as it was.");
const QString failedMessage = QStringLiteral(
    "Changes could not be saved. Your list is still here, and saving is tried again on the next change.");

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
      m_history([this]() -> const LabelDoc & { return m_doc; }, [this](LabelDoc doc, const RowsDifference &rows) { assign(std::move(doc), nullptr, rows); }),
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
    m_doc = std::move(read.doc);
    m_saveBlocked = read.blocked;
    // The list as read is where the history starts: loading is not a step.
    m_history.clear();
    recompute();
    if (std::exchange(m_loading, false)) {
        Q_EMIT docChanged();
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
            return {std::move(*doc), false};
    }
    // QFile::rename never overwrites an existing file.
    const bool moved = QFile::rename(*file, unreadablePath(*file, clock()));
    return {LabelDoc{}, !moved};
}

void Store::setDoc(LabelDoc doc, const Edit &edit)
{
    if (m_loading)
        return;
    assign(std::move(doc), &edit, edit.rows);
}

void Store::assign(LabelDoc doc, const Edit *edit, const std::optional<RowsDifference> &rows)
{
    LabelDoc previous = std::exchange(m_doc, std::move(doc));
    changed(previous, edit, rows);
    // Letting go of a long list touches every row; the rows the new list shares stay, so the
    // rest can go on a worker while the window answers the next key.
    if (previous.rows.size() >= releaseInBackground && previous.rows.isDetached())
        m_checkPool.start([rows = std::move(previous.rows)] {});
}

void Store::changed(const LabelDoc &previous, const Edit *edit, const std::optional<RowsDifference> &known)
{
    const int clamped = m_doc.clampedStart();
    const bool wasClamped = m_doc.start != clamped;
    m_doc.start = clamped;
    // The one walk over the list that finds what the change touched; the history and the
    // checks take it from here.
    const RowsDifference rows = known ? known->narrowed(previous.rows, m_doc.rows)
                                      : RowsDifference::between(previous.rows, m_doc.rows);
    if (rows.none() && m_doc == previous) {
        // The views that assigned an out-of-range start must see the value in force.
        if (wasClamped)
            Q_EMIT docChanged();
        return;
    }
    // Recorded before the views hear of it, since they may change the document again in answer.
    if (edit)
        m_history.record(previous, m_doc, rows, edit->name, edit->field);
    m_rowsChange = {previous.rows, m_doc.rows, rows};
    Q_EMIT docChanged();
    m_rowsChange = {};
    recompute(&previous, rows);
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
    setDoc(std::move(next), {QStringLiteral("Custom sheet"), QStringLiteral("custom/%1").arg(int(which))});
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
        setSaveError(blockedMessage);
        return;
    }
    const bool written = AtomicFile::write(*m_file, DocFile::encode(m_doc)).isEmpty();
    if (written)
        setUnsaved(false);
    setSaveError(written ? std::nullopt : std::optional(failedMessage));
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
