// The few sentences under the preview that say what will be printed and what is wrong; shared
// by the preview pane and the batch command.
#pragma once

#include "docstats.h"
#include "doc/model.h"

#include <QLocale>
#include <QString>

namespace Summary {

// The sentences for the statistics of the list on the sheet, while a check may be running.
// The three numbers of the too-many-labels sentence are grouped as the locale writes them.
QString text(const DocStats &stats, const SheetSpec &sheet, bool checking, const QLocale &locale);

} // namespace Summary
