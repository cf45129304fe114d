// Importing a list file into the store, as the Labels tab does wherever the file comes from:
// the rows added in one change, or the sentence that says why nothing was.
#pragma once

#include "import/listreading.h"
#include "store.h"

#include <optional>

namespace ListImport {

// Why a list read from a file adds nothing: the file could not be read, is too large, is not
// a list or is in no encoding we know; none when it can be imported.
std::optional<QString> refusal(const QString &path, const ListReading::File &read);

// Appends the list's rows, read with the choices, and gives the note that tells the user what
// happened.
QString import(Store &store, const QString &path, const ListReading::Choices &choices = {});

} // namespace ListImport
