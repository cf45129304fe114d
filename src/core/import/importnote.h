// The sentence that reports a CSV import to the user: the rows added and the skipped heading.
#pragma once

#include "import/rows.h"

namespace Rows {

// "Added 3 rows." or "No codes were found in that file.", followed by a sentence naming the
// first line when it was skipped as a heading.
QString importNote(const Import &result);

} // namespace Rows
