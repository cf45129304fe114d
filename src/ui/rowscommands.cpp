#include "rowscommands.h"

#include "import/importnote.h"
#include "import/regularfile.h"
#include "import/textfile.h"
#include "listnotes.h"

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
    // Never waits on a FIFO, never fills the memory with a huge file.
    const RegularFile::Read read = RegularFile::read(file.toLocalFile());
    if (read.problem == RegularFile::Problem::tooLarge)
        return RegularFile::message(file.fileName(), read);
    if (read.problem)
        return ListNotes::unreadable();
    const auto decoded = TextFile::decoded(read.bytes);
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
