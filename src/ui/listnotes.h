// The sentences of the Labels tab that are not the import note (Rows::importNote): an unreadable
// file, the outcome of a numbered series, and the texts of the two confirmations.
#pragma once

#include <QString>

namespace ListNotes {

// An unreadable file, or one in no encoding we know.
QString unreadable();
// "Added 10 numbered labels."
QString seriesAdded(qsizetype count);

// The message of the confirmation before the sample list replaces the rows.
QString sampleMessage(qsizetype rows);
// The destructive button of the confirmation before all rows are removed.
QString removeAllButton(qsizetype rows);

} // namespace ListNotes
