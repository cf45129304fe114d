// The names and help texts of the barcode types, and the reading of type names that people and
// spreadsheets write ("EAN-13", "GTIN-14", "Code 3 of 9").
#pragma once

#include "doc/model.h"

namespace Symbologies {
QString displayName(Symbology type);
QString helpText(Symbology type);
// The type a text names, or none.
std::optional<Symbology> named(const QString &text);
} // namespace Symbologies
