// Telling a list's first line of column headings from a label.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace Rows {

// Whether a first record is a line of column headings rather than a label.
bool looksLikeHeading(const QStringList &cells, const std::optional<QStringList> &next,
                      bool decimalComma);

// Single words that mark a heading cell, and whole cell texts that are headings (lower case).
const QSet<QString> &headingWords();
const QSet<QString> &headingPhrases();

} // namespace Rows
