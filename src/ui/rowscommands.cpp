#include "rowscommands.h"

#include "import/importnote.h"
#include "import/textfile.h"
#include "listnotes.h"

#include <QFile>
#include <QSet>
#include <QTimer>

RowsCommands::RowsCommands(QObject *parent) : QObject(parent) {}

void RowsCommands::setStore(Store *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

void RowsCommands::addRow()
{
    if (!m_store)
        return;
    LabelDoc next = m_store->doc();
    next.rows.append(LabelRow{});
    m_store->setDoc(std::move(next));
}

QString RowsCommands::importFile(const QUrl &file)
{
    if (!m_store)
        return {};
    QFile in(file.toLocalFile());
    if (!in.open(QIODevice::ReadOnly))
        return ListNotes::unreadable();
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return ListNotes::unreadable();
    const auto decoded = TextFile::decoded(bytes);
    if (!decoded)
        return ListNotes::unreadable();
    return Rows::importNote(m_store->importCSV(decoded->text), decoded->repairs);
}

void RowsCommands::duplicate(const QString &id)
{
    if (m_store)
        m_store->duplicate(QUuid(id));
}

void RowsCommands::sortByCode()
{
    if (m_store)
        m_store->sortByCode();
}

void RowsCommands::loadSamples()
{
    if (m_store)
        m_store->loadSamples();
}

void RowsCommands::removeLater(const QStringList &ids)
{
    QSet<QUuid> set;
    for (const QString &id : ids)
        set.insert(QUuid(id));
    QTimer::singleShot(0, this, [this, set] { remove(set); });
}

void RowsCommands::clearLater()
{
    QTimer::singleShot(0, this, &RowsCommands::clear);
}

void RowsCommands::loadSamplesLater()
{
    QTimer::singleShot(0, this, &RowsCommands::loadSamples);
}

QString RowsCommands::sampleMessage(int rows) { return ListNotes::sampleMessage(rows); }

QString RowsCommands::removeAllButton(int rows) { return ListNotes::removeAllButton(rows); }

QString RowsCommands::seriesNote(int added) { return ListNotes::seriesAdded(added); }

void RowsCommands::remove(const QSet<QUuid> &ids)
{
    if (!m_store)
        return;
    LabelDoc next = m_store->doc();
    next.rows.removeIf([&](const LabelRow &row) { return ids.contains(row.id); });
    m_store->setDoc(std::move(next));
}

void RowsCommands::clear()
{
    if (!m_store)
        return;
    LabelDoc next = m_store->doc();
    next.rows.clear();
    m_store->setDoc(std::move(next));
}
