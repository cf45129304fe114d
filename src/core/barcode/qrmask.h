// The mask of a QR symbol, chosen as the penalty rules choose it, on packed rows and columns.
#pragma once

#include "barcode/encoded.h"
#include "barcode/qrlayout.h"

namespace QR {
// The symbol whose function patterns and unmasked data modules are `rows` (and, the same modules,
// `columns`), under the mask with the lowest penalty of ISO/IEC 18004 section 7.8.3 (the first
// such mask on a tie) with its format bits; row 0 at the top, framed by `margin` light modules.
ModuleMatrix withBestMask(const Layout &layout, const Line *rows, const Line *columns, int margin);

// The penalty of rules N1 (runs of five or more alike) and N3 (finder-like patterns) along one
// row or column of `size` modules: the part of a mask's score that each line adds on its own.
long linePenalty(const Line &modules, int size);

// The penalty of rule N4 for `dark` dark modules of `total`: 10 for each whole 5 % step the
// dark share stands away from one half, beyond the first.
long balancePenalty(long dark, long total);
} // namespace QR
