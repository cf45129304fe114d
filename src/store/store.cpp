// Persistence of the store: where the document lives, loading (moving an unreadable file aside),
// answering changes, and the delayed and immediate saves.
#include "store.h"

#include "doc/docfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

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

// A save killed between QSaveFile's link of the finished file and its rename over the document
// leaves that file behind as "<name>.XXXXXX" (six letters); nothing ever reads it again.
void removeStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression temporary(QStringLiteral("^%1\\.[A-Za-z]{6}$")
                                           .arg(QRegularExpression::escape(info.fileName())));
    const QDir dir = info.dir();
    const QStringList candidates = dir.entryList({info.fileName() + QStringLiteral(".??????")},
                                                 QDir::Files | QDir::Hidden);
    for (const QString &name : candidates) {
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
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

Store::Store(std::optional<QString> file, QObject *parent, Clock clock)
    : QObject(parent),
      m_file(std::move(file)),
      m_rowChecker(&Checks::row),
      m_checkCache(std::make_shared<StoreChecks::Cache>(StoreChecks::cacheLimit))
{
    Loaded loaded = load(m_file, clock ? clock : [] { return QDateTime::currentDateTime(); });
    loaded.doc.start = loaded.doc.clampedStart();
    m_doc = std::move(loaded.doc);
    m_saveBlocked = loaded.blocked;

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, &Store::saveNow);

    recompute();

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

Store::~Store()
{
    if (m_cancelRun)
        m_cancelRun->store(true);
}

Store::Loaded Store::load(const std::optional<QString> &file, const Clock &clock)
{
    if (!file)
        return {};
    removeStaleTemporaries(*file);
    if (!QFileInfo::exists(*file))
        return {};
    QFile in(*file);
    if (in.open(QIODevice::ReadOnly)) {
        if (auto doc = DocFile::decode(in.readAll()))
            return {std::move(*doc), false};
    }
    in.close();
    // QFile::rename never overwrites an existing file.
    const bool moved = QFile::rename(*file, unreadablePath(*file, clock()));
    return {LabelDoc{}, !moved};
}

void Store::setDoc(LabelDoc doc)
{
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
    if (!m_file)
        return;
    if (m_saveBlocked) {
        setSaveError(blockedMessage);
        return;
    }
    const QByteArray bytes = DocFile::encode(m_doc);
    QSaveFile out(*m_file);
    // Qt 6.4's commit() puts the file in place even when its own flush fails, as on a full disk
    // that takes only part of the bytes; flushing first keeps the old file then.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()
                         && out.commit();
    setSaveError(written ? std::nullopt : std::optional(failedMessage));
}

void Store::setSaveError(std::optional<QString> message)
{
    if (m_saveError == message)
        return;
    m_saveError = std::move(message);
    Q_EMIT saveErrorChanged();
}
