// The content part's table elements as OpenDocument 1.3 (part 3, section 9) describes them.
#include "import/ods.h"

#include "import/cellnumber.h"

namespace {

using Workbook::Container;
using Workbook::Problem;
using Xml = Workbook::Container::Xml;

QStringView attribute(const QXmlStreamReader &xml, QStringView name)
{
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == name)
            return a.value();
    return {};
}

// A repeat count as written, at least 1 and never more than `most`.
qint64 repeats(QStringView text, qint64 most)
{
    const qint64 n = text.isEmpty() ? 1 : text.toLongLong();
    return std::clamp<qint64>(n, 1, most);
}

// The text of a paragraph just started, its spans and links included; notes left out.
void paragraphText(Xml &xml, QString &text)
{
    for (int depth = 1; depth > 0 && xml.next();) {
        QXmlStreamReader &r = xml.reader();
        if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            --depth;
        } else if (r.isStartElement()) {
            const QStringView name = r.name();
            if (name == u"s") {
                text += QString(repeats(attribute(r, u"c"), 1000), u' ');
                xml.skip();
            } else if (name == u"tab") {
                text += u'\t';
                xml.skip();
            } else if (name == u"line-break") {
                text += u'\n';
                xml.skip();
            } else if (name == u"note" || name == u"annotation" || name == u"ruby-text") {
                xml.skip();
            } else {
                ++depth;
            }
        }
    }
}

// The text a cell just started shows: its paragraphs, one line each.
QString shownText(Xml &xml)
{
    QString text;
    bool first = true;
    while (xml.next() && !xml.reader().isEndElement()) {
        if (!xml.reader().isStartElement())
            continue;
        if (xml.reader().name() == u"p" || xml.reader().name() == u"h") {
            if (!first)
                text += u'\n';
            first = false;
            paragraphText(xml, text);
        } else {
            xml.skip();
        }
    }
    return text;
}

QString cellText(Xml &xml)
{
    const QXmlStreamReader &r = xml.reader();
    const QString type = attribute(r, u"value-type").toString();
    const QString value = attribute(r, u"value").toString();
    const QString stringValue = attribute(r, u"string-value").toString();
    const QString shown = shownText(xml);
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        const std::optional<QString> number = Workbook::numberText(value);
        if (!number)
            return shown;
        // Digits shown with leading zeros ("00012345") are the code the sheet shows.
        const QString zeros = Workbook::padded(*number, int(shown.size()));
        return zeros == shown ? shown : *number;
    }
    if (type == u"string" && !stringValue.isEmpty())
        return stringValue;
    return shown;
}

// Reads a table just started, handing on its rows; false when told to stop.
bool readTable(Xml &xml, const Workbook::OnRow &onRow)
{
    qint64 rowNumber = 0;
    QStringList cells;
    while (xml.next() && !xml.ends(u"table")) {
        if (!xml.starts(u"table-row")) {
            continue;
        }
        const qint64 rows = repeats(attribute(xml.reader(), u"number-rows-repeated"), Workbook::mostRows);
        cells.clear();
        qsizetype filled = 0; // cells up to the last with content
        while (xml.next() && !xml.ends(u"table-row")) {
            if (!xml.starts(u"table-cell") && !xml.starts(u"covered-table-cell")) {
                if (xml.reader().isStartElement())
                    xml.skip();
                continue;
            }
            const qint64 columns = repeats(attribute(xml.reader(), u"number-columns-repeated"), Workbook::mostColumns);
            // A cell covered by a merged one shows nothing of its own.
            QString text;
            if (xml.reader().name() == u"covered-table-cell")
                xml.skip();
            else
                text = cellText(xml);
            for (qint64 i = 0; i < columns && cells.size() < Workbook::mostColumns; ++i)
                cells.append(text);
            if (!text.isEmpty())
                filled = cells.size();
        }
        cells.resize(filled);
        for (qint64 i = 0; i < rows && rowNumber < Workbook::mostRows; ++i) {
            ++rowNumber;
            if (!cells.isEmpty() && !onRow(rowNumber, cells))
                return false;
        }
    }
    return true;
}

// The worksheets' names as the settings part keeps them, for a reading stopped before the
// content part named them all; in the workbook's order.
QStringList settingsNames(Container &container)
{
    QStringList names;
    if (!container.has(QStringLiteral("settings.xml")))
        return names;
    Xml xml(container, QStringLiteral("settings.xml"));
    while (xml.next()) {
        // The view's settings of each worksheet, or the code names LibreOffice gives each.
        if (!xml.starts(u"config-item-map-named")
            || (attribute(xml.reader(), u"name") != u"Tables" && attribute(xml.reader(), u"name") != u"ScriptConfiguration"))
            continue;
        for (int depth = 1; depth > 0 && xml.next();) {
            if (xml.reader().isStartElement()) {
                const QString name = attribute(xml.reader(), u"name").toString();
                if (depth == 1 && xml.reader().name() == u"config-item-map-entry" && !names.contains(name))
                    names.append(name);
                ++depth;
            } else if (xml.reader().isEndElement()) {
                --depth;
            }
        }
    }
    return names;
}

} // namespace

namespace Ods {

std::optional<Workbook::Read> read(Container &container, const QString &worksheet, const Workbook::OnRow &onRow)
{
    const auto media = container.small(QStringLiteral("mimetype"), 100);
    if (!media || !media->startsWith("application/vnd.oasis.opendocument.spreadsheet"))
        return std::nullopt;
    Workbook::Read result;
    Xml xml(container, QStringLiteral("content.xml"));
    bool reading = true;
    while (reading && xml.next()) {
        if (!xml.starts(u"table"))
            continue;
        const QString name = attribute(xml.reader(), u"name").toString();
        result.worksheets.append(name);
        const bool chosen = result.worksheet.isNull()
            && (worksheet.isEmpty() || name.compare(worksheet, Qt::CaseInsensitive) == 0);
        if (!chosen) {
            xml.skip();
            continue;
        }
        result.worksheet = name;
        reading = readTable(xml, onRow);
    }
    result.problem = xml.problem();
    if (!reading && !result.problem)
        for (Container settings(container); const QString &name : settingsNames(settings))
            if (!result.worksheets.contains(name))
                result.worksheets.append(name);
    if (!result.problem && result.worksheet.isNull())
        result.problem = Problem::noWorksheet;
    return result;
}

} // namespace Ods
