// Reading a list's rows: the table found in its first lines, then each record a row, the first
// perhaps a heading, the quantity and type columns read.
#include "import/rows.h"

#include "barcode/symbology.h"
#include "import/headings.h"
#include "import/quantitynumber.h"
#include "import/splitter.h"
#include "import/tablestart.h"

#include <QHash>

#include <algorithm>

namespace {

using Csv::Record;
using Csv::Splitter;
using Csv::TableStart;
using Csv::tableStartIn;

// Type names repeat down a column, so each distinct one is looked up once per list.
using TypeNames = QHash<QString, std::optional<Symbology>>;

// Reads the quantity column and counts, by the file's row number, what had to be changed.
int quantityOf(const Record &record, qsizetype rowNumber, bool decimalComma, Rows::Import &result)
{
    if (record.size() < 3)
        return 1;
    const std::optional<Rows::CellNumber> quantity = Rows::cellNumber(record.field(2), decimalComma);
    if (!quantity) {
        if (!record.field(2).isEmpty())
            result.unreadQuantities.append(rowNumber);
        return 1;
    }
    if (quantity->value > Quantity::most)
        result.cappedQuantities.append(rowNumber);
    else if (quantity->rounded)
        result.roundedQuantities.append(rowNumber);
    else if (quantity->value < Quantity::least)
        result.zeroQuantities.append(rowNumber);
    return Quantity::clamped(quantity->value);
}

LabelRow rowOf(const Record &record, qsizetype rowNumber, bool decimalComma, TypeNames &typeNames,
               Rows::Import &result)
{
    LabelRow row;
    row.code = record.field(0).toString();
    if (record.size() >= 2)
        row.text = record.field(1).toString();
    row.quantity = quantityOf(record, rowNumber, decimalComma, result);
    if (record.size() >= 4) {
        const QStringView name = record.field(3);
        auto known = typeNames.constFind(QString::fromRawData(name.data(), name.size()));
        if (known == typeNames.constEnd())
            known = typeNames.insert(name.toString(), Symbologies::named(name.toString()));
        row.symbology = *known;
    }
    return row;
}

} // namespace

namespace Rows {

// The reading of one list: the table's start is found in the text's first lines, held until
// they are complete; then the records go through one splitter as the text comes.
struct Reader::State {
    State(Enough enough, Layout layout) : enough(std::move(enough)), layout(layout) {}

    void add(QStringView piece, bool complete);
    Import finish();

    void begin(QStringView text, TableStart table);
    void onRecord(const Record &record);
    void keep(const Record &record, qsizetype number);
    void judgeFirst(const std::optional<QStringList> &next);
    void read(const Record &record);

    Enough enough;
    Layout layout;
    Record mapped; // the record's fields in the chosen columns' order, its room reused
    Import result;
    QString head; // the first pieces, while they cannot tell where the table starts
    qsizetype nextTry = 0;
    std::optional<Splitter> splitter;
    bool decimalComma = false;
    qsizetype rowNumber = 0; // of the record at hand, as a spreadsheet shows the file
    TypeNames typeNames;
    bool keeping = true;
    // Only the first kept record may be a heading, and judging it needs the record after it.
    std::optional<Record> first;
    qsizetype firstNumber = 0;
    bool firstJudged = false;
};

void Reader::State::add(QStringView piece, bool complete)
{
    if (splitter) {
        splitter->add(piece);
        return;
    }
    if (!head.isEmpty())
        head.append(piece);
    QStringView text = head.isEmpty() ? piece : QStringView(head);
    // Tried again only once the text has doubled, so that a table start that needs the whole
    // text (a quote never closed) is not looked for over and over.
    std::optional<TableStart> table;
    if (complete || text.size() >= nextTry) {
        const QStringView unmarked = text.startsWith(QChar(0xFEFF)) ? text.sliced(1) : text;
        if (!text.isEmpty() || complete)
            table = tableStartIn(unmarked, complete);
        if (table) {
            if (layout.separator)
                table->separator = *layout.separator;
            // A first row chosen makes the rows above it the title, whatever they hold: they are
            // read from the start, once, as the rows they are.
            if (layout.firstRow > 0) {
                table->start = table->separatorLineEnd;
                table->above.clear();
            }
            begin(unmarked, *table);
            head = QString();
            return;
        }
        nextTry = 2 * text.size();
    }
    if (head.isEmpty())
        head = piece.toString();
}

void Reader::State::begin(QStringView text, TableStart table)
{
    result.separator = table.separator;
    result.separatorLine = table.separatorLineEnd > 0;
    rowNumber += result.separatorLine ? 1 : 0;
    qsizetype from = table.separatorLineEnd;
    for (const Csv::LineAbove &line : table.above) {
        Splitter title(line.separator, [&](const Record &record) {
            ++rowNumber;
            if (!record.field(0).isEmpty()) {
                result.title.append(record.field(0).toString());
                result.titleRows.append(rowNumber);
            }
        });
        title.add(text.sliced(from, line.end - from));
        title.finish();
        from = line.end;
    }
    decimalComma = table.separator == u';';
    splitter.emplace(table.separator, [this](const Record &record) { onRecord(record); });
    splitter->add(text.sliced(table.start));
}

void Reader::State::keep(const Record &record, qsizetype number)
{
    keeping = keeping && (!enough || !enough(result.rows));
    if (keeping) {
        result.rows.append(rowOf(record, number, decimalComma, typeNames, result));
    } else {
        ++result.rowsLeftOut;
        result.labelsLeftOut += quantityOf(record, number, decimalComma, result);
    }
}

void Reader::State::judgeFirst(const std::optional<QStringList> &next)
{
    const QStringList cells = first->toList();
    if (looksLikeHeading(cells, next, decimalComma)) {
        result.heading = cells;
        result.headingRow = firstNumber;
    } else {
        keep(*first, firstNumber);
    }
    firstJudged = true;
}

void Reader::State::onRecord(const Record &record)
{
    ++rowNumber;
    if (rowNumber < layout.firstRow) {
        for (qsizetype i = 0; i < record.size(); ++i)
            if (!record.field(i).isEmpty()) {
                result.title.append(record.field(i).toString());
                result.titleRows.append(rowNumber);
                break;
            }
        return;
    }
    if (layout.columns == Layout().columns)
        return read(record);
    // Each chosen column's range, an empty one for a column not chosen or not in the record.
    mapped.chars = record.chars;
    mapped.ranges.clear();
    for (const int column : layout.columns)
        mapped.ranges.append(column >= 0 && column < record.size() ? record.ranges[column]
                                                                   : std::pair<qsizetype, qsizetype>(0, 0));
    read(mapped);
    // Let go of the splitter's buffer, so that it is reused rather than copied.
    mapped.chars = QString();
}

void Reader::State::read(const Record &record)
{
    if (record.field(0).isEmpty())
        return;
    if (!first) {
        first = record;
        firstNumber = rowNumber;
        return;
    }
    if (!firstJudged)
        judgeFirst(record.toList());
    keep(record, rowNumber);
}

Import Reader::State::finish()
{
    if (!splitter)
        add({}, true);
    splitter->finish();
    if (first && !firstJudged)
        judgeFirst(std::nullopt);
    return std::move(result);
}

Reader::Reader(Enough enough, Layout layout) : m_state(std::make_unique<State>(std::move(enough), layout)) {}

Reader::~Reader() = default;

void Reader::add(QStringView piece) { m_state->add(piece, false); }

Import Reader::finish() { return m_state->finish(); }

Import read(QStringView text, const Enough &enough, const Layout &layout)
{
    Reader::State state(enough, layout);
    state.add(text, true);
    return state.finish();
}

} // namespace Rows
