// Lists read straight from workbooks that LibreOffice saved: the same rows as the CSV files it
// saves of the same sheets, cells of every stored type, the worksheet chosen; hostile archives
// refused with their sentence and nothing read; number formats as a sheet shows them.
#include "import/cellnumber.h"
#include "import/listreading.h"
#include "import/numberformat.h"
#include "import/workbook.h"

#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using TestSupport::dataFile;
using TestSupport::row;

namespace {

// Every test reads through here, so a refusal and a normal reading arrive in the same Result. The
// defaults choose no worksheet and set no limit on rows. ListReading::readFile takes the limit
// before the choices, the reverse of the order here.
ListReading::Result readList(const QString &name, const ListReading::Choices &choices = {},
                             const Rows::Enough &enough = {})
{
    return ListReading::readFile(dataFile(name), enough, choices).list;
}

// What a list's reading gives, without the rows' fresh ids.
struct Shown {
    QList<LabelRow> rows;
    // No heading and an empty heading compare as different, yet toString() prints both as "heading
    // []", so a failed comparison can show two equal texts.
    std::optional<QStringList> heading;
    QStringList title;
    QList<qsizetype> unread;
    QList<qsizetype> capped;
    bool operator==(const Shown &) const = default;
};

QString numbers(const QList<qsizetype> &list)
{
    QStringList texts;
    for (const qsizetype n : list)
        texts.append(QString::number(n));
    return texts.join(u',');
}

// Qt Test finds this overload by argument-dependent lookup when a QCOMPARE of two Shown values
// fails, and frees the text with delete[], hence qstrdup. A row without a symbology prints -1 in
// the last place.
char *toString(const Shown &s)
{
    QStringList rows;
    for (const LabelRow &r : s.rows)
        rows.append(QStringLiteral("%1|%2|%3|%4").arg(r.code, r.text).arg(r.quantity).arg(r.symbology ? int(*r.symbology) : -1));
    return qstrdup(qPrintable(QStringLiteral("rows [%1] heading [%2] title [%3] unread %4 capped %5")
                                  .arg(rows.join(u"; "), s.heading.value_or(QStringList()).join(u", "), s.title.join(u", "))
                                  .arg(numbers(s.unread), numbers(s.capped))));
}

Shown shown(const ListReading::Result &list)
{
    // The braces fill Shown in the order of its members, so a member added or moved there must be
    // added or moved here and in cells(). Rows start empty and are copied in below.
    Shown result{{}, list.imported.heading, list.imported.title, list.imported.unreadQuantities,
                 list.imported.cappedQuantities};
    // Taken by value, so that clearing the id leaves the caller's result as it was.
    for (LabelRow r : list.imported.rows) {
        r.id = {};
        result.rows.append(r);
    }
    return result;
}

const QString spreadsheet = QStringLiteral(
    "This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.");

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data runs first and fills the
// table for its namesake. QFETCH finds a column by its exact name and type, so both functions of a
// pair must change together.
class WorkbookTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameRowsAsCsv_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("worksheet");
        // Every locale's stock sheet, as LibreOffice saved it as a workbook and as CSV.
        const QStringList workbooks = QDir(dataFile(QStringLiteral("workbook")))
                                          .entryList({QStringLiteral("stock-*.xlsx"), QStringLiteral("stock-*.ods")});
        // A moved or missing data folder gives an empty list, and the loop below would then add no
        // rows without any failure. A lower bound lets further locales be added freely.
        QVERIFY(workbooks.size() >= 28);
        for (const QString &name : workbooks) {
            // For "stock-en.xlsx" the base name is "stock-en"; dropping the six characters of
            // "stock-" leaves "en", which gives csv/stock-en-utf8-semicolon.csv. The .xlsx and
            // .ods files of a locale thus share one CSV file.
            const QString locale = QFileInfo(name).completeBaseName().sliced(6);
            QTest::addRow("%s", qPrintable(name)) << QStringLiteral("workbook/") + name
                                                  << QStringLiteral("csv/stock-%1-utf8-semicolon.csv").arg(locale)
                                                  << QString();
        }
        for (const char *format : {"xlsx", "ods"})
            QTest::addRow("cells.%s", format)
                << QStringLiteral("workbook/cells.") + format << "workbook/cells-Labels.csv" << QString();
        // The worksheet is named here because an empty name, as in the rows above, reads the first
        // one.
        for (const char *format : {"xlsx", "ods"})
            QTest::addRow("cells.%s, second worksheet", format)
                << QStringLiteral("workbook/cells.") + format << "workbook/cells-Returns.csv"
                << QStringLiteral("Returns");
    }
    void sameRowsAsCsv()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, csv);
        QFETCH(QString, worksheet);
        const ListReading::Result fromWorkbook = readList(workbook, {.worksheet = worksheet});
        const ListReading::Result fromCsv = readList(csv);
        QVERIFY2(!fromWorkbook.problem, qPrintable(fromWorkbook.refusal));
        QVERIFY(!fromCsv.problem);
        // Two readings that both found nothing would compare as equal, so the CSV side must have
        // rows before the comparison means anything.
        QVERIFY(!fromCsv.imported.rows.isEmpty());
        // Beyond the rows this compares heading, title and the row numbers of unread and capped
        // quantities, so both readers must also count rows alike.
        QCOMPARE(shown(fromWorkbook), shown(fromCsv));
        QCOMPARE(fromWorkbook.worksheet, worksheet.isEmpty() ? fromWorkbook.worksheets.first() : worksheet);
    }

    // Each cell by its stored type: numbers as their digits (a format of zeros keeping them), a
    // rich text's runs joined, a formula's cached value, a date and a truth value as the sheet shows them, a title
    // across merged cells skipped, a row without a code left out, rows named by the sheet's numbers.
    void cells_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << "workbook/cells.xlsx";
        QTest::newRow("ods") << "workbook/cells.ods";
    }
    void cells()
    {
        QFETCH(QString, file);
        const ListReading::Result list = readList(file);
        QVERIFY2(!list.problem, qPrintable(list.refusal));
        QCOMPARE(list.worksheet, QStringLiteral("Labels"));
        QCOMPARE(list.worksheets, (QStringList{QStringLiteral("Labels"), QStringLiteral("Returns")}));
        // The last two lists are unread and capped. They hold row numbers of the sheet, not
        // positions among the labels: 8 is possible with five labels because title, heading and a
        // row without a code take numbers too.
        Shown expected{
            {row(QStringLiteral("4006381333931"), 1000, QStringLiteral("Blue bold tea"), Symbology::ean13),
             row(QStringLiteral("00012345"), 6, QStringLiteral("Two\nlines, \"quoted\"")),
             row(QStringLiteral("036000291452"), 3, QStringLiteral("03.01.2027"), Symbology::upca),
             row(QStringLiteral("SKU-6"), Quantity::most, {}, Symbology::qr),
             row(QStringLiteral("Zürich; Genève"), 1, QStringLiteral("1"))},
            QStringList{QStringLiteral("Code"), QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Type")},
            {QStringLiteral("Spring stock, shelf 4")},
            {8},
            {6}};
        // shown() empties the ids of the rows read, so the expected rows need the same empty id.
        for (LabelRow &r : expected.rows)
            r.id = {};
        QCOMPARE(shown(list), expected);
    }

    // The first code tells which worksheet was read: Labels begins with 4006381333931 and Returns
    // with R-1.
    void worksheetByName_data()
    {
        QTest::addColumn<QString>("worksheet");
        QTest::addColumn<QString>("firstCode"); // empty: refused
        QTest::newRow("first") << "" << "4006381333931";
        QTest::newRow("named") << "Returns" << "R-1";
        QTest::newRow("named in other case") << "RETURNS" << "R-1";
        QTest::newRow("no such worksheet") << "Stock" << "";
    }
    void worksheetByName()
    {
        QFETCH(QString, worksheet);
        QFETCH(QString, firstCode);
        // Both formats run within one data row, so a failure for the .xlsx file ends the test
        // before the .ods file is read.
        for (const char *file : {"workbook/cells.xlsx", "workbook/cells.ods"}) {
            const ListReading::Result list = readList(QString::fromLatin1(file), {.worksheet = worksheet});
            if (firstCode.isEmpty()) {
                QCOMPARE(list.problem, ListReading::Problem::refused);
                // The sentence has the name Stock written into it, so another refused name in the
                // table would need its own sentence.
                QCOMPARE(list.refusal, QStringLiteral("This workbook has no worksheet named \"Stock\"; its "
                                                      "worksheets are \"Labels\", \"Returns\"."));
                QVERIFY(list.imported.rows.isEmpty());
            } else {
                QVERIFY2(!list.problem, qPrintable(list.refusal));
                QCOMPARE(list.imported.rows.first().code, firstCode);
            }
        }
    }

    // A workbook's rows are kept only while the list wants them, as a CSV list's are.
    void enough()
    {
        // The function is given the rows kept so far and answers true once there is one; later
        // rows are counted but not kept.
        const ListReading::Result list = readList(QStringLiteral("workbook/stock-en.xlsx"), {},
                                                  [](const QList<LabelRow> &rows) { return rows.size() >= 1; });
        QCOMPARE(list.imported.rows.size(), 1);
        QCOMPARE(list.imported.rowsLeftOut, 3);
        // The three rows left out ask for Quantity::most, 3 and 7 labels. Their sum exceeds
        // Quantity::most, so that limit holds for a single row and not for this total.
        QCOMPARE(list.imported.labelsLeftOut, Quantity::most + 3 + 7);
    }

    void hostile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sentence");
        const QString declarations = QStringLiteral(
            "This workbook holds XML declarations that spreadsheet programs never write, so it was not read "
            "and nothing was added.");
        QTest::newRow("zip bomb: 100 MB of spaces at a thousand to one")
            << "workbook/bomb.xlsx"
            << "This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.";
        QTest::newRow("entities that expand a billionfold") << "workbook/laughs.xlsx" << declarations;
        QTest::newRow("an entity naming a file of the system") << "workbook/external.xlsx" << declarations;
        QTest::newRow("a workbook cut off halfway")
            << "workbook/truncated.xlsx" << "This workbook is damaged or incomplete, so nothing was added.";
        QTest::newRow("Excel 97-2003 workbook") << "workbook/cells.xls" << spreadsheet;
        // The extension alone does not make a workbook: a text document under this name gets the
        // same sentence as the old .xls format.
        QTest::newRow("an OpenDocument text named .ods") << "workbook/letter.ods" << spreadsheet;
        QTest::newRow("a ZIP archive of a CSV list")
            << "notalist/labels.zip" << "This is a compressed archive, not a CSV list.";
    }
    void hostile()
    {
        QFETCH(QString, file);
        QFETCH(QString, sentence);
        const ListReading::Result list = readList(file);
        QCOMPARE(list.problem, ListReading::Problem::refused);
        QCOMPARE(list.refusal, sentence);
        QVERIFY(list.imported.rows.isEmpty());
        // Rows of a refused file are not reported as left out either, unlike those in enough(),
        // where the list was read.
        QCOMPARE(list.imported.rowsLeftOut, 0);
    }

    // Dates and times as the format writes them; zeros pad a code; any other number its digits.
    void numberFormat_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // A date is stored as a count of days, and 46390 is 3 January 2027 in the count that
        // starts in 1900.
        QTest::newRow("ISO date") << "yyyy-mm-dd" << "46390" << "2027-01-03";
        QTest::newRow("escaped points") << "dd\\.mm\\.yyyy" << "46390" << "03.01.2027";
        QTest::newRow("month name, two-digit year") << "d-mmm-yy" << "46390" << "3-Jan-27";
        // The fraction is the part of the day gone by: 0.75 of 24 hours is 18:00. The mm stands
        // for minutes because it follows the hour; in the first row it is the month.
        QTest::newRow("minutes after hours, twelve-hour clock") << "h:mm AM/PM" << "46390.75" << "6:00 PM";
        QTest::newRow("date and time") << "m/d/yy h:mm" << "46390.5104166667" << "1/3/27 12:15";
        QTest::newRow("quoted text and a locale") << "[$-409]yyyy\" week \"dd" << "46390" << "2027 week 03";
        // Spreadsheets count a 29 February 1900 that never existed as day 60. Days 59 and 61 stand
        // on either side of it, so a single fixed offset for all dates would fail one of these two
        // rows.
        QTest::newRow("before 1 March 1900") << "yyyy-mm-dd" << "59" << "1900-02-28";
        QTest::newRow("1 March 1900") << "yyyy-mm-dd" << "61" << "1900-03-01";
        // Twelve zeros against eleven digits add one leading zero, which restores the full UPC-A
        // code.
        QTest::newRow("zeros pad a code") << "000000000000" << "36000291452" << "036000291452";
        QTest::newRow("zeros leave a longer number") << "0000" << "123456" << "123456";
        QTest::newRow("grouped quantity is its number") << "#,##0" << "12500" << "12500";
        QTest::newRow("exponent format is its digits") << "0.00E+00" << "4006381333931" << "4006381333931";
        // Moving the point twelve places gives all thirteen digits back, so a code stored this way
        // still reads as a code.
        QTest::newRow("general, stored with an exponent") << "General" << "4.006381333931E+12" << "4006381333931";
        QTest::newRow("decimal") << "0.00" << "2.5" << "2.5";
        // The d in Red would pass for a day if the words in brackets were read as part of the
        // format.
        QTest::newRow("colour words are no date") << "[Red]0.0;[Blue]-0.0" << "-1.25" << "-1.25";
        QTest::newRow("not a number") << "yyyy" << "n/a" << "n/a";
    }
    void numberFormat()
    {
        QFETCH(QString, code);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // The local shown hides the function of that name above. The false selects the day count
        // from 1900; date1904() covers the other.
        QCOMPARE(Workbook::NumberFormat::fromCode(code).shown(value, false), shown);
    }

    void date1904()
    {
        // Day 0 of the 1904 count is 1 January 1904, so the flag alone moves the starting point
        // while the format stays the same.
        QCOMPARE(Workbook::NumberFormat::builtIn(14).shown(u"0", true), QStringLiteral("01-01-04"));
        QCOMPARE(Workbook::NumberFormat::builtIn(14).shown(u"46390", false), QStringLiteral("01-03-27"));
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The .moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(WorkbookTest)
#include "tst_workbook.moc"
