// Template files hold <Template brand part size|width,height _description [equiv]> elements, each
// with one label shape and its <Layout nx ny x0 y0 dx dy> grids; paper-sizes.xml names the papers.
// Lengths carry a unit (pt, in, mm, cm, pc; none means points).
#include "doc/catalogue.h"

#include "doc/sheets.h"
#include "import/regularfile.h"
#include "sheet/geometry.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Paper {
    QString name;
    double width = 0;
    double height = 0;
};

struct Grid {
    int nx = 0, ny = 0;
    double labelWidth = 0, labelHeight = 0, x0 = 0, y0 = 0, dx = 0, dy = 0;
};

// One Template element as written, before equivalents are resolved.
struct Template {
    QString brand, part, description, equiv;
    QString size;
    std::optional<double> width, height;
    // Absent when the template is not one grid of rectangles.
    std::optional<Grid> grid;
};

// Millimetres from a length with its unit; nothing for text that is not one.
std::optional<double> millimetres(QStringView text)
{
    static const QRegularExpression length(
        QStringLiteral(R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(pt|in|mm|cm|pc)?\s*$)"));
    const auto match = length.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.capturedView(1).toDouble();
    const QStringView unit = match.capturedView(2);
    double perUnit = 25.4 / 72;
    if (unit == u"in")
        perUnit = 25.4;
    else if (unit == u"mm")
        perUnit = 1;
    else if (unit == u"cm")
        perUnit = 10;
    else if (unit == u"pc")
        perUnit = 25.4 / 6;
    // Conversions leave noise in the last digits (189 pt is 66.674999...); a millionth of a
    // millimetre is far below anything a printer places, and keeps the document's numbers short.
    const double mm = std::round(value * perUnit * 1e6) / 1e6;
    return std::isfinite(mm) ? std::optional(mm) : std::nullopt;
}

std::optional<double> lengthAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    return attributes.hasAttribute(name) ? millimetres(attributes.value(name)) : std::nullopt;
}

QString textAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    return attributes.value(name).toString().simplified();
}

std::optional<Grid> layout(const QXmlStreamAttributes &label, const QXmlStreamAttributes &grid)
{
    bool nxRead = false, nyRead = false;
    Grid g;
    g.nx = grid.value("nx"_L1).toInt(&nxRead);
    g.ny = grid.value("ny"_L1).toInt(&nyRead);
    const auto width = lengthAttribute(label, "width"_L1);
    const auto height = lengthAttribute(label, "height"_L1);
    const auto x0 = lengthAttribute(grid, "x0"_L1);
    const auto y0 = lengthAttribute(grid, "y0"_L1);
    // A single column or row needs no step, and some files leave it out.
    const auto dx = grid.hasAttribute("dx"_L1) ? lengthAttribute(grid, "dx"_L1) : std::optional(0.0);
    const auto dy = grid.hasAttribute("dy"_L1) ? lengthAttribute(grid, "dy"_L1) : std::optional(0.0);
    if (!nxRead || !nyRead || !width || !height || !x0 || !y0 || !dx || !dy)
        return std::nullopt;
    g.labelWidth = *width;
    g.labelHeight = *height;
    g.x0 = *x0;
    g.y0 = *y0;
    g.dx = *dx;
    g.dy = *dy;
    return g;
}

// Reads the label shape inside a Template: the grid when it is one Label-rectangle with one
// Layout.
void readShapes(QXmlStreamReader &xml, Template &t)
{
    int shapes = 0, layouts = 0;
    std::optional<Grid> grid;
    while (xml.readNextStartElement()) {
        if (!xml.name().startsWith(u"Label-")) {
            xml.skipCurrentElement();
            continue;
        }
        ++shapes;
        const bool rectangle = xml.name() == u"Label-rectangle";
        const QXmlStreamAttributes label = xml.attributes();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Layout") {
                ++layouts;
                if (rectangle)
                    grid = layout(label, xml.attributes());
            }
            xml.skipCurrentElement();
        }
    }
    if (shapes == 1 && layouts == 1)
        t.grid = grid;
}

// The templates of one file; nothing but a message when it does not parse. Files of other
// kinds (the paper sizes, the makers' list) give no templates and no message.
std::optional<std::vector<Template>> readTemplates(const QString &path, QString &message)
{
    // Never waits on a FIFO or device, also one behind a link.
    const RegularFile::Read file = RegularFile::read(path);
    if (file.problem) {
        message = RegularFile::message(path, file);
        return std::nullopt;
    }
    std::vector<Template> templates;
    QXmlStreamReader xml(file.bytes);
    if (xml.readNextStartElement() && xml.name() == u"Glabels-templates") {
        while (xml.readNextStartElement()) {
            if (xml.name() != u"Template") {
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes a = xml.attributes();
            Template t;
            t.brand = textAttribute(a, "brand"_L1);
            t.part = textAttribute(a, "part"_L1);
            t.description = textAttribute(a, a.hasAttribute("_description"_L1) ? "_description"_L1 : "description"_L1);
            t.equiv = textAttribute(a, "equiv"_L1);
            t.size = textAttribute(a, "size"_L1);
            t.width = lengthAttribute(a, "width"_L1);
            t.height = lengthAttribute(a, "height"_L1);
            readShapes(xml, t);
            templates.push_back(std::move(t));
        }
    }
    if (xml.hasError()) {
        message = QCoreApplication::translate("Catalogue", "%1: line %2: %3", "a file, a line number in it, what is wrong there")
                      .arg(path, QLocale().toString(xml.lineNumber()), xml.errorString());
        return std::nullopt;
    }
    return templates;
}

QHash<QString, Paper> readPapers(const QString &path)
{
    QHash<QString, Paper> papers;
    const RegularFile::Read file = RegularFile::read(path);
    if (file.problem)
        return papers;
    QXmlStreamReader xml(file.bytes);
    if (!xml.readNextStartElement() || xml.name() != u"Glabels-paper-sizes")
        return papers;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        const auto width = lengthAttribute(a, "width"_L1);
        const auto height = lengthAttribute(a, "height"_L1);
        if (xml.name() == u"Paper-size" && width && height)
            papers.insert(textAttribute(a, "id"_L1),
                          Paper{textAttribute(a, a.hasAttribute("_name"_L1) ? "_name"_L1 : "name"_L1), *width, *height});
        xml.skipCurrentElement();
    }
    // A paper-sizes.xml that breaks off part way still names the papers before the break.
    return papers;
}

// Some makers' files step by a little less than the label (132.5 pt rows of 132.6 pt labels):
// such labels touch, and the step is kept so that every label sits where the sheet has it.
constexpr double mostOverlap = 1;

// The gap between neighbours for a step; with one column (or row) the step means nothing, and
// files often give 0 for it. Shrinks an overlapping label to the step.
double gap(int count, double step, double &label)
{
    if (count <= 1)
        return 0;
    if (step < label && label - step <= mostOverlap)
        label = step;
    return std::round((step - label) * 1e6) / 1e6;
}

QString key(const QString &brand, const QString &part) { return brand + u' ' + part; }

// The sheet of a template: its paper (named, or its own size) and its grid; `shape` is the
// template whose grid is used, itself or the one it is equivalent to.
std::optional<Catalogue::Entry> entry(const Template &t, const Template &shape, const QHash<QString, Paper> &papers)
{
    if (!shape.grid)
        return std::nullopt;
    Paper paper;
    if (const auto named = papers.constFind(shape.size); named != papers.constEnd())
        paper = *named;
    else if (shape.width && shape.height)
        paper = {QString(), *shape.width, *shape.height};
    else
        return std::nullopt;
    const Grid &g = *shape.grid;
    Catalogue::Entry e;
    e.brand = t.brand;
    e.part = t.part;
    e.description = t.description.isEmpty() ? shape.description : t.description;
    e.paper = paper.name;
    SheetSpec &s = e.sheet;
    s.id = key(t.brand, t.part);
    s.name = e.description.isEmpty() ? s.id : s.id + QStringLiteral(", ") + e.description;
    s.pageWidth = paper.width;
    s.pageHeight = paper.height;
    s.columns = g.nx;
    s.rows = g.ny;
    s.labelWidth = g.labelWidth;
    s.labelHeight = g.labelHeight;
    s.left = g.x0;
    s.top = g.y0;
    s.gapX = gap(g.nx, g.dx, s.labelWidth);
    s.gapY = gap(g.ny, g.dy, s.labelHeight);
    return e;
}

QString labelsText(const SheetSpec &s)
{
    return QCoreApplication::translate("Catalogue", "%1 x %2 mm, %Ln label(s)",
                                       "a label's width and height, then the labels on a sheet", s.columns * s.rows)
        .arg(Geometry::localMMText(s.labelWidth), Geometry::localMMText(s.labelHeight));
}

QString paperText(const QString &paper, const SheetSpec &s)
{
    const QString width = Geometry::localMMText(s.pageWidth), height = Geometry::localMMText(s.pageHeight);
    if (paper.isEmpty())
        return QCoreApplication::translate("Catalogue", "%1 x %2 mm", "a paper's width and height").arg(width, height);
    return QCoreApplication::translate("Catalogue", "%1, %2 x %3 mm", "a paper's name (A4), then its width and height")
        .arg(paper, width, height);
}

QCollator naturalOrder()
{
    // The C locale has no numeric collation; English gives it.
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

namespace Catalogue {

Contents read(const QStringList &folders)
{
    Contents contents;
    QHash<QString, Paper> papers;
    std::vector<Template> templates;
    QHash<QString, size_t> byKey; // lower-case brand and part → index in templates
    QSet<QString> replacing;      // keys of templates that replace one of a later folder
    for (const QString &folder : folders) {
        const QSet<QString> earlier(byKey.keyBegin(), byKey.keyEnd());
        const QDir dir(folder);
        if (papers.isEmpty() && dir.exists(QStringLiteral("paper-sizes.xml")))
            papers = readPapers(dir.filePath(QStringLiteral("paper-sizes.xml")));
        const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        for (const QString &name : files) {
            QString message;
            auto read = readTemplates(dir.filePath(name), message);
            if (!read) {
                contents.unreadable.append(message);
                continue;
            }
            for (Template &t : *read) {
                const QString k = key(t.brand, t.part).toLower();
                if (earlier.contains(k))
                    replacing.insert(k);
                if (t.brand.isEmpty() || t.part.isEmpty() || byKey.contains(k))
                    continue;
                byKey.insert(k, templates.size());
                templates.push_back(std::move(t));
            }
        }
    }

    for (const Template &t : templates) {
        const Template *shape = &t;
        if (!t.equiv.isEmpty()) {
            // An equivalent names another part of the same maker, which holds the geometry.
            const auto found = byKey.constFind(key(t.brand, t.equiv).toLower());
            const bool resolved = found != byKey.constEnd() && templates[*found].equiv.isEmpty();
            shape = resolved ? &templates[*found] : nullptr;
        }
        const auto e = shape ? entry(t, *shape, papers) : std::nullopt;
        if (!e)
            ++contents.leftOut;
        else if (const auto problem = Geometry::problem(e->sheet)) {
            contents.unusable.append(e->sheet.id + QStringLiteral(": ") + *problem);
            if (replacing.contains(key(t.brand, t.part).toLower()))
                contents.replacedByUnusable.append(
                    QCoreApplication::translate("Catalogue", "The sheet template %1 replaces the maker's sheet of that "
                                                             "name, but it cannot be used: %2 The maker's sheet and the "
                                                             "sheets made like it are left out.")
                        .arg(e->sheet.id, *problem));
        }
        else
            contents.entries.push_back(*e);
    }

    const QCollator collator = naturalOrder();
    std::stable_sort(contents.entries.begin(), contents.entries.end(), [&](const Entry &a, const Entry &b) {
        const int brand = collator.compare(a.brand, b.brand);
        return brand != 0 ? brand < 0 : collator.compare(a.part, b.part) < 0;
    });
    return contents;
}

QStringList folders()
{
    QStringList list = {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/libglabels/templates")};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        list.append(data + QStringLiteral("/libglabels-3.0/templates"));
    return list;
}

const Contents &installed()
{
    static const Contents contents = [] {
        Contents read = Catalogue::read(folders());
        QTextStream err(stderr);
        for (const QString &line : read.unreadable)
            err << QCoreApplication::translate("Catalogue", "Skipped a sheet template file that could not be read: %1").arg(line)
                << "\n";
        for (const QString &line : read.replacedByUnusable)
            err << line << "\n";
        return read;
    }();
    return contents;
}

const Entry *find(const Contents &catalogue, const QString &name)
{
    const QString wanted = name.simplified();
    for (const Entry &e : catalogue.entries)
        if (e.sheet.id.compare(wanted, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const Entry *chosen(const Contents &catalogue, const LabelDoc &doc)
{
    if (doc.sheetID != u"custom" || doc.custom.id == u"custom")
        return nullptr;
    const Entry *e = find(catalogue, doc.custom.id);
    return e && e->sheet == doc.custom ? e : nullptr;
}

void choose(LabelDoc &doc, const Entry &entry)
{
    doc.sheetID = QStringLiteral("custom");
    doc.custom = entry.sheet;
}

std::vector<Listing> listings(const Contents &catalogue)
{
    std::vector<Listing> list;
    for (const SheetSpec &s : Sheets::presets())
        list.push_back({s.id, Sheets::title(s), labelsText(s), paperText(QString(), s), QString(), QString(),
                        QSizeF(s.labelWidth, s.labelHeight)});
    for (const Entry &e : catalogue.entries)
        list.push_back({e.sheet.id, e.description, labelsText(e.sheet), paperText(e.paper, e.sheet), e.paper, e.brand,
                        QSizeF(e.sheet.labelWidth, e.sheet.labelHeight)});
    return list;
}

} // namespace Catalogue
