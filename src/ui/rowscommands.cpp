/*
 * Carries the tab's requests to the store and brings back notes for the user. Edits either go
 * through the store's own methods or copy the document, change the copy and hand it back whole
 * with setDoc. The store and the chooser are held weakly, so a command that finds its pointer null
 * does nothing. The Later methods only queue the work, which looks at the store again when it
 * runs.
 */
#include "rowscommands.h"

#include <QCoreApplication>

#include "import/importnote.h"
#include "listimport.h"
#include "listnotes.h"
#include "remembered.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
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
    // Replaces zero rows at the position just past the end, which makes this an append.
    m_store->setRows(m_store->doc().rows.size(), 0, {LabelRow{}}, {QCoreApplication::translate("Undo", "Add a label")});
}

void RowsCommands::setChooser(FileChooser *chooser)
{
    if (chooser == m_chooser)
        return;
    m_chooser = chooser;
    Q_EMIT chooserChanged();
}

void RowsCommands::chooseFile()
{
    if (!m_chooser)
        return;
    m_chooser->chooseList(Remembered::folder(Remembered::Folder::importedFrom),
                          [self = QPointer(this)](const QString &path) {
                              // The answer may come after this object is gone, hence the weak
                              // pointer. An empty path leaves the remembered folder as it was.
                              if (!self || path.isEmpty())
                                  return;
                              Remembered::setFolder(Remembered::Folder::importedFrom,
                                                    QFileInfo(path).absolutePath());
                              Q_EMIT self->chosen(path);
                          });
}

QString RowsCommands::importPath(const QString &path)
{
    if (!m_store)
        return {};
    return ListImport::import(*m_store, path);
}

QString RowsCommands::importFiles(const QStringList &paths)
{
    if (paths.size() == 1)
        return importPath(paths.first());
    QStringList notes;
    // Two files give two lines such as "a.csv: ..." and "b.csv: ...", in the order given.
    for (const QString &path : paths)
        notes.append(QFileInfo(path).fileName() + QStringLiteral(": ") + importPath(path));
    return notes.join(u'\n');
}

QString RowsCommands::importDropped(const QList<QUrl> &files)
{
    QStringList paths;
    // toLocalFile() is empty for other links, so their full text is passed on and the note can
    // still name them.
    for (const QUrl &file : files)
        paths.append(file.isLocalFile() ? file.toLocalFile() : file.toString());
    return importFiles(paths);
}

QString RowsCommands::pasteRows()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!m_store || text.isEmpty())
        return {};
    const Store::Pasted pasted = m_store->paste(text);
    if (pasted.refusal)
        return *pasted.refusal;
    return Rows::importNote(pasted.imported, {}, Rows::Source::copiedText);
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
    // The set is captured by value because `ids` may be gone by then; with `this` as context, the
    // call is dropped if this object is destroyed first.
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
    // Ids that match no row are ignored.
    next.rows.removeIf([&](const LabelRow &row) { return ids.contains(row.id); });
    m_store->setDoc(std::move(next), {QCoreApplication::translate("Undo", "Delete")});
}

void RowsCommands::clear()
{
    if (!m_store)
        return;
    LabelDoc next = m_store->doc();
    // Only the rows go; the document's other settings stay in the copy.
    next.rows.clear();
    m_store->setDoc(std::move(next), {QCoreApplication::translate("Undo", "Clear")});
}
