// Persistence of the store: where the document lives, loading (moving an unreadable file aside),
// answering changes, and the delayed and immediate saves.
#include "store.h"

#include "doc/docfile.h"
#include "import/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Saves go to a temporary beside the document under this name, then are renamed over it; a kill
// in between leaves the temporary behind. The dot and the word keep it apart from any copy a
// person would make ("Quillmark.json.backup"), so start-up can remove these and nothing else.
QString temporaryPrefix(const QFileInfo &document)
{
    return QStringLiteral(".") + document.fileName() + QStringLiteral(".saving-");
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression temporary(QStringLiteral("^%1[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(temporaryPrefix(info))));
    const QDir dir = info.dir();
    const QStringList candidates = dir.entryList({temporaryPrefix(info) + QStringLiteral("*")},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Replaces the file in one step: a reader sees the old or the new document, never part of one.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QFileInfo info(path);
    // Like a saved copy in any editor, the link stays and its target is replaced.
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    struct stat old = {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = temporaryPrefix(info);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QByteArray temporary = QFile::encodeName(info.dir().filePath(name));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        // An existing document keeps its permissions; a new one gets the usual ones.
        const bool written = (!existed || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (written && closed && ::rename(temporary.constData(), target.constData()) == 0)
            return true;
        ::unlink(temporary.constData());
        return false;
    }
    return false;
}

double &field(SheetSpec &sheet, Store::CustomField which)
{
    switch (which) {
    case Store::CustomField::pageWidth: return sheet.pageWidth;
    case Store::CustomField::pageHeight: return sheet.pageHeight;
    case Store::CustomField::labelWidth: return sheet.labelWidth;
    case Store::CustomField::labelHeight: return sheet.labelHeight;
    case Store::CustomField::top: return sheet.top;
    case Store::CustomField::left: return sheet.left;
    case Store::CustomField::gapX: return sheet.gapX;
    case Store::CustomField::gapY: return sheet.gapY;
    }
    Q_UNREACHABLE();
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
        watcher->setFuture(QtConcurrent::run(&m_checkPool, [file = m_file, clock] { return load(file, clock); }));
    } else {
        adopt(load(m_file, clock));
    }

    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            Q_EMIT finishEditing();
            saveNow();
        });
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
    removeStaleTemporaries(*file);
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

void Store::setDoc(LabelDoc doc)
{
    if (m_loading)
        return;
    const LabelDoc previous = std::exchange(m_doc, std::move(doc));
    changed(previous);
}

void Store::changed(const LabelDoc &previous)
{
    const int clamped = m_doc.clampedStart();
    const bool wasClamped = m_doc.start != clamped;
    m_doc.start = clamped;
    if (m_doc == previous) {
        // The views that assigned an out-of-range start must see the value in force.
        if (wasClamped)
            Q_EMIT docChanged();
        return;
    }
    Q_EMIT docChanged();
    recompute(&previous);
    setUnsaved(true);
    scheduleSave();
}

bool Store::setCustom(CustomField which, double value)
{
    if (!std::isfinite(value))
        return false;
    if (field(m_doc.custom, which) == value)
        return true;
    LabelDoc next = m_doc;
    field(next.custom, which) = value;
    setDoc(std::move(next));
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
    const bool written = writeAtomically(*m_file, DocFile::encode(m_doc));
    if (written)
        setUnsaved(false);
    setSaveError(written ? std::nullopt : std::optional(failedMessage));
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
