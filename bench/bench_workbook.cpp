// Importing a 100 000-row workbook as the Labels tab does: the archive opened, its parts
// inflated and their XML read, the cells handed to the list reader. The target is under 1 s for
// an .xlsx. The import preview of such a workbook, and of a 100 MB CSV list, reads only what it
// shows: its target is 0.2 s for any file. The workbooks are written here as a spreadsheet program writes them: shared strings
// for texts, numbers for EAN codes and quantities, a style for a grouped quantity.
#include "import/listreading.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

// Data rows only: the heading row that both workbook writers add comes on top. The import check
// compares against this number, so the writers and the check must go on sharing it.
constexpr int rowCount = 100'000;

// Builds the archive in memory, with the parts in the order given. One entry is open at a time and
// is closed before the next begins.
QByteArray zipped(const QList<std::pair<QString, QByteArray>> &parts)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto &[name, data] : parts) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        file.write(data);
        file.close();
    }
    // Closing writes the archive's central directory, so it has to come before the buffer is
    // handed back; without it the bytes are not a readable zip.
    zip.close();
    return buffer.data();
}

// Grows two parts side by side: the shared strings and the sheet whose cells point into them by
// position. A text added to one without its index being counted would shift the later references.
QByteArray xlsx(int rows)
{
    QByteArray strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                         "<si><t>Code</t></si><si><t>Description</t></si><si><t>Quantity</t></si><si><t>Type</t></si>"
                         "<si><t>EAN-13</t></si><si><t>Code 128</t></si><si><t>QR code</t></si>";
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                       "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>";
    // The seven strings above take indices 0 to 6: 0 to 3 are the headings, 4 to 6 the barcode
    // types. The first row's text is therefore string 7.
    int nextString = 7;
    for (int i = 0; i < rows; ++i) {
        // Sheet rows count from 1 and the heading is row 1, so i = 0 is written as row 2.
        const QByteArray r = QByteArray::number(i + 2);
        strings += "<si><t xml:space=\"preserve\">Crème brûlée, box " + QByteArray::number(i) + "</t></si>";
        // The index is taken right after the string is appended, before the switch can append
        // another. Row i = 0 uses string 7, i = 1 uses 8 for its text and 9 for its code, and i =
        // 2 uses 10.
        const QByteArray text = QByteArray::number(nextString++);
        // The attributes LibreOffice writes on every row, which the reader must pass over.
        sheet += "<row r=\"" + r + "\" customFormat=\"false\" ht=\"12.8\" hidden=\"false\" customHeight=\"false\" "
                 "outlineLevel=\"0\" collapsed=\"false\">";
        // The code cell takes three forms in turn: a number, a shared string and a text held in
        // the cell itself. The same remainder picks the type in column D, so the two stay matched.
        switch (i % 3) {
        case 0:
            // Thirteen digits need a 64-bit literal. With i below 100,000 the sum ends at
            // 4006381099999, so the length stays the same.
            sheet += "<c r=\"A" + r + "\" s=\"0\" t=\"n\"><v>" + QByteArray::number(4006381000000LL + i) + "</v></c>";
            break;
        case 1:
            strings += "<si><t xml:space=\"preserve\">SKU-" + QByteArray::number(i) + "</t></si>";
            sheet += "<c r=\"A" + r + "\" s=\"0\" t=\"s\"><v>" + QByteArray::number(nextString++) + "</v></c>";
            break;
        default:
            // An inline string bypasses the shared table, so nextString is not advanced here.
            sheet += "<c r=\"A" + r + "\" t=\"inlineStr\"><is><t>https://example.com/item/" + QByteArray::number(i) + "</t></is></c>";
            break;
        }
        // Style 1 is the second xf in styles.xml, the one with the #,##0 format. For i = 13 the
        // quantity is 1 + 1 = 2 and the type is string 4 + 1 = 5, Code 128.
        sheet += "<c r=\"B" + r + "\" s=\"0\" t=\"s\"><v>" + text + "</v></c><c r=\"C" + r + "\" s=\"1\" t=\"n\"><v>"
            + QByteArray::number(1 + i % 12) + "</v></c><c r=\"D" + r + "\" s=\"0\" t=\"s\"><v>" + QByteArray::number(4 + i % 3)
            + "</v></c></row>";
    }
    strings += "</sst>";
    sheet += "</sheetData></worksheet>";
    // The opening shared by both relationship parts; each adds its own entries and the closing
    // tag.
    const QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // A reader finds the cells by following links: _rels/.rels names the workbook, the workbook
    // names its sheet by rId1, and the workbook's own relationships turn that into a path. Ids and
    // targets must agree across these parts.
    return zipped({
        {QStringLiteral("_rels/.rels"),
         rels + "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\"Stock\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         rels + "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>"},
        {QStringLiteral("xl/styles.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<numFmts><numFmt numFmtId=\"164\" formatCode=\"#,##0\"/></numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"},
        {QStringLiteral("xl/sharedStrings.xml"), strings},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
    });
}

// The same table as an OpenDocument sheet. There is no shared string table, so texts stand in
// their cells, and 4 cells plus 1020 repeated empty ones make rows of 1024 columns.
QByteArray ods(int rows)
{
    QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
                         "<table:table table:name=\"Stock\"><table:table-row>"
                         "<table:table-cell office:value-type=\"string\"><text:p>Code</text:p></table:table-cell>"
                         "<table:table-cell office:value-type=\"string\"><text:p>Description</text:p></table:table-cell>"
                         "<table:table-cell office:value-type=\"string\"><text:p>Quantity</text:p></table:table-cell>"
                         "<table:table-cell office:value-type=\"string\"><text:p>Type</text:p></table:table-cell>"
                         "<table:table-cell table:number-columns-repeated=\"1020\"/></table:table-row>";
    // Indexed by i % 3, in the same order as the type strings 4 to 6 of the .xlsx.
    const char *types[] = {"EAN-13", "Code 128", "QR code"};
    for (int i = 0; i < rows; ++i) {
        content += "<table:table-row>";
        if (i % 3 == 0) {
            const QByteArray code = QByteArray::number(4006381000000LL + i);
            content += "<table:table-cell office:value-type=\"float\" office:value=\"" + code + "\"><text:p>" + code
                + "</text:p></table:table-cell>";
        } else {
            content += "<table:table-cell office:value-type=\"string\"><text:p>SKU-" + QByteArray::number(i)
                + "</text:p></table:table-cell>";
        }
        const QByteArray quantity = QByteArray::number(1 + i % 12);
        content += "<table:table-cell office:value-type=\"string\"><text:p>Crème brûlée, box " + QByteArray::number(i)
            + "</text:p></table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"" + quantity
            + "\"><text:p>" + quantity + "</text:p></table:table-cell><table:table-cell office:value-type=\"string\"><text:p>"
            + types[i % 3] + "</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"1020\"/></table:table-row>";
    }
    // One heading, 100,000 rows and 948,575 empty ones make 1,048,576, a full sheet. The figure is
    // fixed, so it has to change along with rowCount. The reader must not count these blank rows
    // as labels, or the import check fails.
    content += "<table:table-row table:number-rows-repeated=\"948575\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
               "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>";
    return zipped({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                   {QStringLiteral("content.xml"), content}});
}

// Times the reading alone, since the caller has already built the bytes. The row count is checked
// so that a reader which loses rows shows up as an error instead of a good time.
void import(benchmark::State &state, const QByteArray &bytes, const QString &name)
{
    for (auto _ : state) {
        const ListReading::Result result = ListReading::read(bytes, name);
        if (result.imported.rows.size() != rowCount)
            state.SkipWithError("wrong number of rows");
        benchmark::DoNotOptimize(result);
    }
    // Counts the bytes of the zipped file, so the throughput shown is for compressed data, not for
    // the XML inside.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void workbookXlsx(benchmark::State &state) { import(state, xlsx(rowCount), QStringLiteral("stock.xlsx")); }
void workbookOds(benchmark::State &state) { import(state, ods(rowCount), QStringLiteral("stock.ods")); }

// The rows the preview shows, of a file written once.
void preview(benchmark::State &state, const QByteArray &bytes, const QString &suffix)
{
    // The X's are replaced by a unique name and the suffix is kept. The template has no directory,
    // so the file lands in the working directory; it is removed when this object goes out of
    // scope.
    QTemporaryFile file(QStringLiteral("XXXXXX.") + suffix);
    // The preview opens the file by its name, so buffered bytes must be flushed to it first.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        state.SkipWithError("the list could not be written");
        return;
    }
    for (auto _ : state) {
        const ListReading::File shown = ListReading::previewFile(file.fileName(), 10);
        if (shown.list.imported.rows.size() != 10)
            state.SkipWithError("wrong number of rows");
        benchmark::DoNotOptimize(shown);
    }
}

void previewXlsx(benchmark::State &state) { preview(state, xlsx(rowCount), QStringLiteral("xlsx")); }
void previewOds(benchmark::State &state) { preview(state, ods(rowCount), QStringLiteral("ods")); }
void previewCsv(benchmark::State &state)
{
    // Three columns, with no barcode type. The loop stops on size, not on a row count, so the last
    // line is whole and the list ends slightly past 100 MB.
    QByteArray csv = "Code;Text;Quantity\n";
    for (int i = 0; csv.size() < 100 * 1024 * 1024; ++i)
        csv += "SKU-" + QByteArray::number(i) + ";Crème brûlée, box " + QByteArray::number(i) + ";" + QByteArray::number(1 + i % 12) + "\n";
    preview(state, csv, QStringLiteral("csv"));
}

} // namespace

// Milliseconds compare directly with the targets: 1000 for importing the .xlsx, 200 for a preview.
// The library chooses the number of iterations.
BENCHMARK(workbookXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(workbookOds)->Unit(benchmark::kMillisecond);
BENCHMARK(previewXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(previewOds)->Unit(benchmark::kMillisecond);
BENCHMARK(previewCsv)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
