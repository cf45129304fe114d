// The built-in label sheets and rolls, in the order the Sheet tab lists them.
#pragma once

#include "doc/model.h"

#include <vector>

namespace Sheets {
const std::vector<SheetSpec> &presets();
// The built-in sheet of this id, exactly as written; none for any other id.
const SheetSpec *preset(const QString &id);

// How a person reads the sheet's name: a built-in sheet's in the user's language, with its
// numbers as that language writes them ("A4, 21 Etiketten, 63,5 x 38,1 mm"); any other sheet's
// own name. The stored name, which documents and scripts name it by, stays English.
QString title(const SheetSpec &sheet);
}
