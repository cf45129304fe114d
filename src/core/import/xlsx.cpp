// The parts are found as the package's relationships name them (ECMA-376 Part 2): the main
// document from _rels/.rels, its worksheets, shared strings and styles from its own .rels.
#include "import/xlsx.h"

#include "import/numberformat.h"

#include <QHash>

namespace {

using Workbook::Container;
using Workbook::Problem;
using Xml = Workbook::Container::Xml;

struct Relationship {
    QString type; // the last word of its type, as "worksheet"
    QString target; // the part's full name
};

// The folder a part is in, with its slash ("xl/").
QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.first(slash + 1);
}

// A target starting with a slash counts from the package's root and loses only that slash. Others
// count from the folder: "xl/worksheets/" with "../styles.xml" gives "xl/styles.xml". A ".." above
// the root is dropped.
QString resolved(const QString &folder, const QString &target)
{
    if (target.startsWith(u'/'))
        return target.sliced(1);
    QStringList parts = (folder + target).split(u'/');
    QStringList path;
    for (const QString &part : parts) {
        if (part == u"..") {
            if (!path.isEmpty())
                path.removeLast();
        } else if (!part.isEmpty() && part != u".") {
            path.append(part);
        }
    }
    return path.join(u'/');
}

QStringView attribute(const QXmlStreamReader &xml, QStringView name)
{
    // Attributes are compared by their local name: "r:id" is read as "id".
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == name)
            return a.value();
    return {};
}

// The relationships of a part, by id; none when the part has no .rels of its own.
std::optional<QHash<QString, Relationship>> relationshipsOf(Container &container, const QString &part,
                                                            std::optional<Problem> &problem)
{
    // The empty part stands for the package itself and gives "_rels/.rels"; "xl/workbook.xml"
    // gives "xl/_rels/workbook.xml.rels".
    const QString rels = folderOf(part) + QStringLiteral("_rels/") + part.sliced(folderOf(part).size())
        + QStringLiteral(".rels");
    if (!container.has(rels))
        return std::nullopt;
    QHash<QString, Relationship> found;
    Xml xml(container, rels);
    // An external target is an address outside the archive, never a part to look up.
    while (xml.next())
        if (xml.starts(u"Relationship") && attribute(xml.reader(), u"TargetMode") != u"External") {
            // Only the word after the last slash is kept, since the address before it differs
            // between the strict and the transitional form of the format. Without a slash,
            // lastIndexOf gives -1 and the whole type stays.
            const QString type = attribute(xml.reader(), u"Type").toString();
            found.insert(attribute(xml.reader(), u"Id").toString(),
                         {type.sliced(type.lastIndexOf(u'/') + 1),
                          resolved(folderOf(part), attribute(xml.reader(), u"Target").toString())});
        }
    // A problem leaves the hash partly filled, so callers look at the problem before the
    // relationships.
    problem = xml.problem();
    return found;
}

// With several relationships of one type, the hash's order decides which is returned; worksheets
// are therefore looked up by id.
QString partOfType(const QHash<QString, Relationship> &relationships, QStringView type)
{
    for (const Relationship &r : relationships)
        if (r.type == type)
            return r.target;
    return {};
}

// Text kept in a name or string as _xHHHH_ (a character XML cannot hold, or a real "_x" escaped).
QString unescaped(QString text)
{
    // An escape is seven characters long: "_x000D_" has its digits at 2 to 5 and its closing
    // underscore at 6.
    qsizetype at = text.indexOf(u"_x");
    while (at >= 0 && at + 7 <= text.size()) {
        bool ok = false;
        const ushort unit = text.sliced(at + 2, 4).toUShort(&ok, 16);
        if (ok && text[at + 6] == u'_') {
            text.replace(at, 7, QChar(unit));
            // The search goes on after the character put in, so that it cannot begin another
            // escape: "_x005F_x000D_" becomes the plain text "_x000D_", not a line break.
            at = text.indexOf(u"_x", at + 1);
        } else {
            at = text.indexOf(u"_x", at + 2);
        }
    }
    return text;
}

// The text of a shared or inline string just started (<si>, <is>): its <t> and its runs' <t>,
// without the phonetic reading (<rPh>) some East Asian sheets add.
QString stringItem(Xml &xml, QStringView element)
{
    QString text;
    while (xml.next() && !xml.ends(element)) {
        if (xml.starts(u"rPh"))
            xml.skip();
        else if (xml.starts(u"t"))
            text += xml.reader().readElementText();
    }
    return text.contains(u"_x") ? unescaped(text) : text;
}

struct Styles {
    QList<Workbook::NumberFormat> cellFormats; // by a cell's style number
};

// Fills the formats in the order of the <xf> elements, because a cell names its style by that
// position. Custom formats are gathered first, as the format places <numFmts> before <cellXfs>,
// and win over a built-in format of the same id.
std::optional<Problem> readStyles(Container &container, const QString &part, Styles &styles)
{
    QHash<int, Workbook::NumberFormat> custom;
    Xml xml(container, part);
    bool inCellFormats = false;
    while (xml.next()) {
        if (xml.starts(u"numFmt")) {
            custom.insert(attribute(xml.reader(), u"numFmtId").toInt(),
                          Workbook::NumberFormat::fromCode(attribute(xml.reader(), u"formatCode").toString()));
        } else if (xml.starts(u"cellXfs")) {
            // <cellStyleXfs> holds <xf> elements too; counting those would shift every cell's
            // style number.
            inCellFormats = true;
        } else if (xml.ends(u"cellXfs")) {
            inCellFormats = false;
        } else if (inCellFormats && xml.starts(u"xf")) {
            const int id = attribute(xml.reader(), u"numFmtId").toInt();
            styles.cellFormats.append(custom.contains(id) ? custom.value(id) : Workbook::NumberFormat::builtIn(id));
            xml.skip();
        }
    }
    return xml.problem();
}

// The shared strings, read from their part beside the worksheet's only as far as its cells
// need them: the first rows of a long list need only the first strings.
class SharedStrings {
public:
    SharedStrings(Container &container, const QString &part) : m_container(container)
    {
        if (!part.isEmpty() && m_container.has(part))
            m_xml.emplace(m_container, part);
    }

    // Reads on until the string asked for is there: with 3 strings held, index 5 reads three more.
    // Strings read stay, since later cells may name them again. A negative index, or one past the
    // last string, gives an empty text.
    QString at(qsizetype index)
    {
        while (index >= m_strings.size() && more()) {
        }
        return index >= 0 && index < m_strings.size() ? m_strings[index] : QString();
    }
    std::optional<Problem> problem() const { return m_xml ? m_xml->problem() : std::nullopt; }

private:
    bool more()
    {
        while (m_xml && m_xml->next())
            if (m_xml->starts(u"si")) {
                m_strings.append(stringItem(*m_xml, u"si"));
                return true;
            }
        return false;
    }

    // A second container over the archive, since the worksheet's part is being read from the
    // first. It is declared before m_xml, whose device refers to it, so that it is destroyed after
    // it.
    Container m_container;
    std::optional<Xml> m_xml;
    QStringList m_strings;
};

// The column of a cell reference ("C12" is 2), or -1.
qsizetype columnOf(QStringView reference)
{
    // Letters are digits of base 26 counted from 1: "AA1" gives 1 * 26 + 1 = 27, less one is
    // column 26. Reading at most four letters keeps the number small whatever the reference holds.
    qsizetype column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && i < 4; ++i) {
        const QChar c = reference[i];
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
    }
    return i == 0 ? -1 : column - 1;
}

struct SheetReading {
    SharedStrings &strings;
    const Styles &styles;
    bool date1904 = false;
};

// For type "s" the value is an index into the shared strings. Strings, error values and ISO dates
// are already the text to show. Anything else is a number, which the cell's style turns into text.
QString cellText(QStringView type, QStringView style, const QString &value, const SheetReading &sheet)
{
    if (type == u"s")
        return sheet.strings.at(value.toLongLong());
    if (type == u"b")
        return value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type == u"str" || type == u"e" || type == u"d" || type == u"inlineStr")
        return value;
    // A cell without a style uses style 0. A number outside the list, as when the workbook has no
    // styles part, falls to the default format.
    const qsizetype index = style.isEmpty() ? 0 : style.toLongLong();
    if (index >= 0 && index < sheet.styles.cellFormats.size())
        return sheet.styles.cellFormats[index].shown(value, sheet.date1904);
    return Workbook::NumberFormat().shown(value, sheet.date1904);
}

// Hands each row with content to onRow, pulling shared strings as cells name them. None is
// returned both at a sound end and when onRow stops the reading; what comes after the stop is not
// looked at.
std::optional<Problem> readSheet(Container &container, const QString &part, const SheetReading &sheet,
                                 const Workbook::OnRow &onRow)
{
    Xml xml(container, part);
    QStringList cells;
    qint64 rowNumber = 0;
    while (xml.next()) {
        if (!xml.starts(u"row"))
            continue;
        const QStringView r = attribute(xml.reader(), u"r");
        // A row may leave its number out and then follows the one before; cells do the same with
        // their columns below.
        rowNumber = r.isEmpty() ? rowNumber + 1 : r.toLongLong();
        cells.clear();
        qsizetype column = -1;
        while (xml.next() && !xml.ends(u"row")) {
            if (!xml.starts(u"c"))
                continue;
            const QXmlStreamAttributes attributes = xml.reader().attributes();
            const qsizetype at = columnOf(attributes.value(QLatin1String("r")));
            column = at >= 0 ? at : column + 1;
            // Views into the attributes, which stay while the cell is read.
            const QStringView type = attributes.value(QLatin1String("t"));
            const QStringView style = attributes.value(QLatin1String("s"));
            QString value;
            // A formula's cell holds <f> beside <v>: the formula is skipped and its stored result
            // read.
            while (xml.next() && !xml.ends(u"c")) {
                if (xml.starts(u"v"))
                    value = xml.reader().readElementText();
                else if (xml.starts(u"is"))
                    value = stringItem(xml, u"is");
                else if (xml.reader().isStartElement())
                    xml.skip();
            }
            if (column >= Workbook::mostColumns || value.isEmpty())
                continue;
            const QString text = cellText(type, style, value, sheet);
            if (text.isEmpty())
                continue;
            // Fills the gap to this cell: after A, a cell in D first gets two empty texts for B
            // and C. Only a cell with text gets here, so a row never ends in empty ones.
            while (cells.size() < column)
                cells.append(QString());
            // A cell whose column is already filled, by a repeated or backward reference, is
            // dropped and the first one stays.
            if (cells.size() == column)
                cells.append(text);
        }
        // A number the sheet cannot have, or one that is not a number and so reads as 0, ends the
        // reading; the rows before it stand.
        if (rowNumber < 1 || rowNumber > Workbook::mostRows)
            break;
        // A string that could not be read looks like an empty cell, so the strings are checked
        // before the row is handed on.
        if (sheet.strings.problem())
            return sheet.strings.problem();
        if (!cells.isEmpty() && !onRow(rowNumber, cells))
            return std::nullopt;
    }
    return xml.problem() ? xml.problem() : sheet.strings.problem();
}

} // namespace

namespace Xlsx {

// None means that this is no .xlsx workbook, and lets the caller try another format; a Read with a
// problem means that it is one but cannot be read. Rows may already have gone to onRow when a
// problem turns up, so the caller must drop them then.
std::optional<Workbook::Read> read(Container &container, const QString &worksheet, const Workbook::OnRow &onRow)
{
    Workbook::Read result;
    const auto package = relationshipsOf(container, QString(), result.problem);
    if (result.problem)
        return result;
    QString main = package ? partOfType(*package, u"officeDocument") : QString();
    if (main.isEmpty())
        main = QStringLiteral("xl/workbook.xml");
    if (!container.has(main))
        return std::nullopt;
    const auto relationships = relationshipsOf(container, main, result.problem);
    if (result.problem)
        return result;
    if (!relationships)
        return Workbook::Read{Problem::damaged, {}, {}};

    // Runs beside result.worksheets: the same index gives a sheet's name and its part.
    QStringList sheetParts;
    bool date1904 = false;
    {
        // The block closes this part before the same container opens the styles and the worksheet.
        Xml xml(container, main);
        while (xml.next()) {
            if (xml.starts(u"workbookPr")) {
                const QStringView value = attribute(xml.reader(), u"date1904");
                date1904 = value == u"1" || value == u"true";
            } else if (xml.starts(u"sheet")) {
                // Chart sheets are listed as <sheet> too, but their relationship has another type.
                // An unknown id gives an empty relationship and is passed over as well.
                const Relationship r = relationships->value(attribute(xml.reader(), u"id").toString());
                if (r.type != u"worksheet")
                    continue;
                result.worksheets.append(unescaped(attribute(xml.reader(), u"name").toString()));
                sheetParts.append(r.target);
            }
        }
        if ((result.problem = xml.problem()))
            return result;
    }
    qsizetype chosen = worksheet.isEmpty() ? 0 : result.worksheets.indexOf(worksheet);
    if (chosen < 0)
        chosen = result.worksheets.indexOf(worksheet, 0);
    // Case is ignored only when no name matches exactly; the first such sheet in the workbook's
    // order is taken.
    for (qsizetype i = 0; chosen < 0 && i < result.worksheets.size(); ++i)
        if (result.worksheets[i].compare(worksheet, Qt::CaseInsensitive) == 0)
            chosen = i;
    // The second test catches a workbook without worksheets, where an empty name chose 0.
    if (chosen < 0 || chosen >= sheetParts.size()) {
        result.problem = Problem::noWorksheet;
        return result;
    }
    result.worksheet = result.worksheets[chosen];

    // The styles are read whole before the first row, as any cell may name any of them.
    Styles styles;
    const QString stylesPart = partOfType(*relationships, u"styles");
    if (!stylesPart.isEmpty() && container.has(stylesPart) && (result.problem = readStyles(container, stylesPart, styles)))
        return result;
    SharedStrings strings(container, partOfType(*relationships, u"sharedStrings"));
    result.problem = readSheet(container, sheetParts[chosen], {strings, styles, date1904}, onRow);
    return result;
}

} // namespace Xlsx
