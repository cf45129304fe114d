// The last five sheets chosen, newest first, kept between runs in the user's configuration
// folder (Quillmark/sheets.conf); names as the sheet picker gives them.
#pragma once

#include <QStringList>

namespace RecentSheets {

inline constexpr int kept = 5;

QStringList names();
// Puts the name first and keeps the newest five.
void use(const QString &name);

} // namespace RecentSheets
