/*
 * Reads a list file, turns each way it can fail into a sentence for the user, and otherwise
 * appends its rows to the store.
 */
#include "listimport.h"

#include "import/importnote.h"
#include "listnotes.h"

#include <QFileInfo>

namespace ListImport {

std::optional<QString> refusal(const QString &path, const ListReading::File &read)
{
    if (read.file.problem == RegularFile::Problem::tooLarge)
        return RegularFile::message(QFileInfo(path).fileName(), read.file);
    if (read.list.problem == ListReading::Problem::refused)
        return read.list.refusal;
    if (read.list.problem)
        return ListNotes::unreadable();
    return std::nullopt;
}

QString import(Store &store, const QString &path, const ListReading::Choices &choices)
{
    // Never waits on a FIFO, never fills the memory with a huge file.
    const ListReading::File read = ListReading::readFile(path, {}, choices);
    if (const auto refused = refusal(path, read))
        return *refused;
    // The store may refuse rows that were read without trouble, so the note on the import is made
    // after it has taken them.
    if (const auto refused = store.importRows(read.list.imported))
        return *refused;
    return Rows::importNote(read.list.imported, read.list.repairs);
}

} // namespace ListImport
