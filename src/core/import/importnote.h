// The sentence that reports a CSV import to the user: the rows added, the lines skipped as a
// title or a heading, the quantities that had to be changed and how the file's text was read.
#pragma once

#include "import/rows.h"
#include "import/textfile.h"

namespace Rows {

// Where the rows were read from, which the sentence for a list without codes names.
enum class Source { file, copiedText };

// "Added 3 rows." or "No codes were found in that file." (in the copied text), followed by a
// sentence for each thing the reading did that the user would otherwise not see.
QString importNote(const Import &result, const TextFile::Repairs &repairs = {}, Source source = Source::file);

} // namespace Rows
