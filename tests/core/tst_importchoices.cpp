// What the user chooses about a list's reading where the reader would decide: the separator,
// the table's first row, the columns, the encoding; and the preview, which reads only the
// first rows yet reads them as the whole import does.
#include "import/listreading.h"
#include "import/rows.h"

#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::dataFile;

// Layout and Choices are columns of the test tables below, and addColumn and QFETCH know a column
// by its meta-type. The macro specialises a Qt template, so it has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Rows::Layout)
Q_DECLARE_METATYPE(ListReading::Choices)

namespace {

// Flattens each row to "code|text|quantity|symbology", so that one comparison of string lists
// covers four fields. The last part is the enum's number, or nothing when the row names no
// symbology: "A1|Box|3|3" has one, "A1|Box|3|" has none.
QStringList codesAndTexts(const QList<LabelRow> &rows)
{
    QStringList shown;
    // Code and text go in with one call, so a place marker inside the code cannot take the text's
    // place. The later calls each fill the lowest marker left, first the quantity, then the
    // symbology.
    for (const LabelRow &row : rows)
        shown.append(QStringLiteral("%1|%2|%3|%4").arg(row.code, row.text).arg(row.quantity)
                         .arg(row.symbology ? QString::number(int(*row.symbology)) : QString()));
    return shown;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. A new
// case is therefore a new row, unless it needs other checks.
class ImportChoicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Columns are counted from 0 and listed in the order code, text, quantity, symbology, with -1
    // for none. firstRow is counted from 1.
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows::Layout>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("title");
        // With nothing chosen the heading row is dropped, yet columns go by position and not by
        // their headings: Box under Name becomes the code, A1 under Code the text.
        QTest::newRow("as read") << "Name;Code;Qty\nBox;A1;2\n" << Rows::Layout{}
                                 << QStringList{"Box|A1|2|"} << QStringList{};
        // {1, 0, 2, -1} takes the code from A1 and the text from Box. The QR in column 3 is
        // ignored because of the -1, so the last field stays empty.
        QTest::newRow("columns chosen: code second, no type")
            << "Name;Code;Qty;EAN\nBox;A1;2;QR\n" << Rows::Layout{.columns = {1, 0, 2, -1}}
            << QStringList{"A1|Box|2|"} << QStringList{};
        // No row has a column 5, so both quantities fall back to 1. The 7 in column 2 must not be
        // used instead.
        QTest::newRow("quantity column past the row's end is none")
            << "A1;Box\nA2;Lid;7\n" << Rows::Layout{.columns = {0, 1, 5, -1}}
            << QStringList{"A1|Box|1|", "A2|Lid|1|"} << QStringList{};
        QTest::newRow("type from another column") << "A1,Box,3,x,QR\n" << Rows::Layout{.columns = {0, 1, 2, 4}}
                                                  << QStringList{"A1|Box|3|3"} << QStringList{};
        // Row 3 is A1;Box. Rows 1 and 2 become title lines, each giving its first cell:
        // "Stock;2024" gives "Stock".
        QTest::newRow("first row chosen: the rows above are the title, whatever they hold")
            << "Stock;2024\nShelf 4;\nA1;Box\nA2;Lid\n" << Rows::Layout{.firstRow = 3}
            << QStringList{"A1|Box|1|", "A2|Lid|1|"} << QStringList{"Stock", "Shelf 4"};
        // A heading above the chosen row counts as title like any other row, and so does the data
        // row A1,Box.
        QTest::newRow("first row chosen below a heading") << "Code,Text\nA1,Box\nA2,Lid\n" << Rows::Layout{.firstRow = 3}
                                                          << QStringList{"A2|Lid|1|"} << QStringList{"Code", "A1"};
        // The count starts at the file's first row, not below the title found: row 4 is A2;Lid;4.
        QTest::newRow("first row chosen under a title the reader found")
            << "Stock;;\nCode;Text;Qty\nA1;Box;3\nA2;Lid;4\n" << Rows::Layout{.firstRow = 4}
            << QStringList{"A2|Lid|4|"} << QStringList{"Stock", "Code", "A1"};
        // A heading is still recognised when it is itself the chosen row. Row 2 is dropped as
        // heading, and only Stock above it is title.
        QTest::newRow("first row chosen on the heading under a title the reader found")
            << "Stock;;\nCode;Text;Qty\nA1;Box;3\n" << Rows::Layout{.firstRow = 2}
            << QStringList{"A1|Box|3|"} << QStringList{"Stock"};
        // An empty optional given as separator asks for no splitting at all: "a,b" stays whole as
        // the code, the text is empty and the quantity 1.
        QTest::newRow("no separator: one column") << "a,b\nc;d\n"
                                                  << Rows::Layout{.separator = std::optional<QChar>()}
                                                  << QStringList{"a,b||1|", "c;d||1|"} << QStringList{};
        // With the comma chosen, the semicolon is plain text, so "a,b;c" splits into a and b;c.
        QTest::newRow("separator chosen") << "a,b;c\n" << Rows::Layout{.separator = QChar(u',')}
                                          << QStringList{"a|b;c|1|"} << QStringList{};
    }
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(Rows::Layout, layout);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, title);
        const Rows::Import read = Rows::read(text, {}, layout);
        QCOMPARE(codesAndTexts(read.rows), rows);
        QCOMPARE(read.title, title);
    }

    // An encoding chosen is the one the text is read in, its byte order mark passed over.
    void encoding_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<TextFile::Encoding>("encoding");
        QTest::addColumn<QString>("text"); // of the row with code 00012345
        QTest::newRow("Mac OS Roman as itself") << "csv/stock-fr-macroman-semicolon.csv" << TextFile::Encoding::macRoman
                                                << "Genève; été";
        // Mac OS Roman stores è as 8F and é as 8E. Windows-1252 has no character at 8F, which
        // gives U+FFFD, and has Ž (U+017D) at 8E. The wrong choice must show as wrong text, not be
        // corrected.
        QTest::newRow("Mac OS Roman read as Windows-1252")
            << "csv/stock-fr-macroman-semicolon.csv" << TextFile::Encoding::windows1252 << "Gen\uFFFDve; \u017Dt\u017D";
        QTest::newRow("UTF-16 with its mark") << "csv/stock-fr-utf16-tab.csv" << TextFile::Encoding::utf16
                                              << "Genève; été";
        // UTF-8 writes è as the bytes C3 A8, which Windows-1252 reads as two characters, Ã and ¨.
        QTest::newRow("UTF-8 read as Windows-1252") << "csv/stock-fr-utf8-tab.csv" << TextFile::Encoding::windows1252
                                                    << "GenÃ¨ve; Ã©tÃ©";
    }
    void encoding()
    {
        QFETCH(QString, file);
        QFETCH(TextFile::Encoding, encoding);
        QFETCH(QString, text);
        const ListReading::Result list = ListReading::readFile(dataFile(file), {}, {.encoding = encoding}).list;
        // Checked first, because the next line dereferences the reading; likewise the row count is
        // checked before row 2 is used.
        QVERIFY(!list.problem);
        QCOMPARE(list.reading->encoding, encoding);
        QCOMPARE(list.imported.rows.size(), 4);
        // The leading zeros must survive: a code is text and never passes through a number.
        QCOMPARE(list.imported.rows[2].code, QStringLiteral("00012345"));
        QCOMPARE(list.imported.rows[2].text, text);
    }

    // The preview's rows are the import's first rows; of a long list only its start is read.
    void preview_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<ListReading::Choices>("choices");
        QTest::newRow("xlsx") << dataFile(QStringLiteral("workbook/cells.xlsx")) << ListReading::Choices{};
        QTest::newRow("ods") << dataFile(QStringLiteral("workbook/cells.ods")) << ListReading::Choices{};
        QTest::newRow("ods, second worksheet") << dataFile(QStringLiteral("workbook/cells.ods"))
                                               << ListReading::Choices{.worksheet = QStringLiteral("Returns")};
        QTest::newRow("CSV in UTF-16") << dataFile(QStringLiteral("csv/stock-de-utf16-semicolon.csv"))
                                       << ListReading::Choices{};
        QTest::newRow("CSV, columns chosen") << dataFile(QStringLiteral("csv/stock-en-utf8-comma.csv"))
                                             << ListReading::Choices{.layout = {.columns = {1, 0, -1, -1}}};
    }
    void preview()
    {
        QFETCH(QString, file);
        QFETCH(ListReading::Choices, choices);
        // The same choices go to both readings, so a difference can only come from the preview
        // stopping early. Heading, title and worksheets are compared too, since they must not
        // depend on how far the file was read.
        const ListReading::Result whole = ListReading::readFile(file, {}, choices).list;
        const ListReading::Result shown = ListReading::previewFile(file, 2, choices).list;
        QVERIFY(!whole.problem && !shown.problem);
        // first(2) needs at least two rows, so a file added to the table must hold that many.
        QCOMPARE(codesAndTexts(shown.imported.rows), codesAndTexts(whole.imported.rows.first(2)));
        QCOMPARE(shown.imported.heading, whole.imported.heading);
        QCOMPARE(shown.imported.title, whole.imported.title);
        QCOMPARE(shown.worksheet, whole.worksheet);
        QCOMPARE(shown.worksheets, whole.worksheets);
    }

    // A list of 5 MB: its preview reads its first 256 KB, cut at a line's end (a character of
    // two bytes straddles the cut), and finds the encoding of those.
    void previewOfALongList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.csv"));
        QByteArray bytes = "Code;Text;Qty\n";
        // A line takes 19 bytes and the digits of its number, 15 of them for Crème brûlée with its
        // three two-byte letters. The quantity runs from 1 to 9 and starts again.
        for (int i = 0; bytes.size() < 5 * 1024 * 1024; ++i)
            bytes += "A" + QByteArray::number(i) + ";Crème brûlée;" + QByteArray::number(i % 9 + 1) + "\n";
        QVERIFY(TestSupport::writeFile(path, bytes));
        const ListReading::File shown = ListReading::previewFile(path, 3);
        QVERIFY(!shown.list.problem);
        QCOMPARE(shown.list.reading->encoding, TextFile::Encoding::utf8);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(codesAndTexts(shown.list.imported.rows),
                 (QStringList{"A0|Crème brûlée|1|", "A1|Crème brûlée|2|", "A2|Crème brûlée|3|"}));
        // Rows shown and rows left out together are those read. At 20 bytes or more a line, 256 KB
        // hold at most 13107 rows, while the whole file has over 200000, so 20000 tells the two
        // apart.
        QVERIFY(shown.list.imported.rows.size() + shown.list.imported.rowsLeftOut < 20000);
    }
};

QTEST_GUILESS_MAIN(ImportChoicesTest)
#include "tst_importchoices.moc"
