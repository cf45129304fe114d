// The built-in label sheets and rolls, in the order the Sheet tab lists them.
#pragma once

#include "doc/model.h"

#include <vector>

namespace Sheets {
const std::vector<SheetSpec> &presets();
}
