// The label makers' sheet catalogue: the template files that label-designer data packages
// install (brand, part number, paper, one grid of rectangular labels), read at run time into
// sheets. A chosen catalogue sheet lives in the document as its custom sheet, carrying the
// catalogue name as its id, so the document prints the same where the catalogue is missing.
#pragma once

#include "doc/model.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Catalogue {

struct Entry {
    QString brand;
    QString part;
    QString description;
    // The paper's name ("A4", "US Letter"); empty for a paper given by its size alone.
    QString paper;
    // id: brand + " " + part; name: that and the description.
    SheetSpec sheet;

    bool operator==(const Entry &) const = default;
};

struct Contents {
    // By brand, then part number, both in natural order.
    std::vector<Entry> entries;
    // Templates that are not one grid of rectangles (round, elliptical and CD labels, several
    // layouts), or equivalents of such a template or of none.
    int leftOut = 0;
    // Sheets whose labels do not fit their page, as the maker's file gives them: "id: problem".
    QStringList unusable;
    // One line for each file that could not be read, naming the file and what is wrong.
    QStringList unreadable;
    // One sentence for each template of an earlier folder (the user's own) that takes the place
    // of a later one's (an installed maker's sheet) but cannot be used: the maker's sheet and
    // its equivalents are then missing, and the user is told why.
    QStringList replacedByUnusable;
};

// Reads every template file (*.xml) of the folders, earlier folders first: of two templates with
// the same brand and part, the first read is kept. Paper names come from the first
// paper-sizes.xml found in the folders.
Contents read(const QStringList &folders);

// The folders the installed catalogue is read from: the user's own templates
// (~/.config/libglabels/templates), then libglabels-3.0/templates in each XDG data folder.
QStringList folders();

// The installed catalogue, read once, on first use; files that could not be read, and templates
// that replace a maker's sheet with one that cannot be used, are named on standard error then,
// one line each.
const Contents &installed();

// The entry named brand + " " + part, compared without regard to case.
const Entry *find(const Contents &catalogue, const QString &name);

// The entry the document's sheet is: the custom sheet chosen, holding exactly an entry's sheet.
const Entry *chosen(const Contents &catalogue, const LabelDoc &doc);

// Chooses the entry: the document's custom sheet becomes a copy of it.
void choose(LabelDoc &doc, const Entry &entry);

// One line of the lists of sheets: a built-in sheet (by its id) or a catalogue entry (by brand
// and part). All but the name are in the user's language, numbers as it writes them.
struct Listing {
    QString name;
    // A built-in sheet's title, a catalogue entry's description as its maker wrote it.
    QString description;
    // The label size and the labels per sheet: "63.5 x 38.1 mm, 21 labels".
    QString labels;
    // "A4, 210 x 297 mm"; the size alone for a paper without a name.
    QString paper;
    // "A4"; empty for a paper without a name and for the built-in sheets, whose names say it.
    QString paperName;
    // Empty for a built-in sheet.
    QString brand;
    // The label's width and height in millimetres, for a search by size.
    QSizeF labelSize;
};

// The built-in sheets in their order, then the catalogue's entries.
std::vector<Listing> listings(const Contents &catalogue);

} // namespace Catalogue
