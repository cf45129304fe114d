// Reading CSV lists: the separator choice, the records, the heading test, quantity cells, whole
// files as LibreOffice Calc saves them, and reading whatever bytes come along without a crash;
// each reading also with the text, or the file, handed over in small pieces.
#include "import/blanks.h"
#include "import/headings.h"
#include "import/importnote.h"
#include "import/listreading.h"
#include "import/quantitynumber.h"
#include "import/rows.h"
#include "import/splitter.h"
#include "import/tablestart.h"
#include "import/textfile.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using OptionalChar = std::optional<QChar>;
using OptionalCells = std::optional<QStringList>;
using OptionalNumber = std::optional<qint64>;
using OptionalEncoding = std::optional<TextFile::Encoding>;
// Test columns are stored and fetched through Qt's meta type system, so the optionals and structs
// that serve as column types are declared to it here. The macro specialises a Qt template, which
// has to happen at global scope, so these lines must stay outside the anonymous namespace below.
Q_DECLARE_METATYPE(OptionalChar)
Q_DECLARE_METATYPE(OptionalEncoding)
Q_DECLARE_METATYPE(Rows::Import)
Q_DECLARE_METATYPE(OptionalCells)
Q_DECLARE_METATYPE(OptionalNumber)
Q_DECLARE_METATYPE(TextFile::Repairs)

namespace {

// A row as comparable text: code, text, quantity and stored type name (empty for none).
QStringList summary(const LabelRow &row)
{
    // The row's id is left out, since it is fresh on every reading and would make equal rows
    // differ. The quantity becomes decimal text so that the row fits one string list, and a
    // missing type becomes an empty string: code A1 with text x, quantity 2 and Code 39 gives
    // {"A1", "x", "2", "code39"}.
    return {row.code, row.text, QString::number(row.quantity),
            row.symbology ? Symbologies::storedName(*row.symbology) : QString()};
}

// Lets a braced list in a data row become an optional that holds a value; OptionalCells() stands
// for no heading at all, which compares unequal to a heading with an empty cell list.
OptionalCells headingOf(const QStringList &cells) { return cells; }

QList<QStringList> summaries(const QList<LabelRow> &rows)
{
    // The order of the rows is kept, so comparing two summaries checks the number of rows and
    // their order as well as their cells.
    QList<QStringList> list;
    for (const LabelRow &row : rows)
        list.append(summary(row));
    return list;
}

QByteArray fileBytes(const QString &name)
{
    // The name is relative to the csv folder of the test data.
    QFile file(TestSupport::dataFile(QStringLiteral("csv/") + name));
    // qFatal ends the program, so a fixture that cannot be opened stops the run instead of
    // entering a data table as an empty file. The data functions call this helper, before the test
    // function for their rows has started.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// The sizes a text or file is cut into: every cut of a short one, and cuts at odd places.
const qsizetype pieceSizes[] = {1, 2, 3, 7, 64, 4096};

// The rows without their ids, which are fresh on every reading.
Rows::Import withoutIds(Rows::Import import)
{
    // The import is taken by value, so the caller's rows keep their ids. With each id set to null,
    // == on two imports compares everything else they hold: rows, heading, title, separator and
    // the lists of changed quantities.
    for (LabelRow &row : import.rows)
        row.id = QUuid();
    // The parameter is returned by name, so it is moved out and the list of rows is not copied.
    return import;
}

// Feeds one reader the text in slices and then finishes it, the counterpart of a single Rows::read
// call. The default for enough is an empty function, the same default samePieceByPiece passes on,
// so both ways of reading start from the same condition.
Rows::Import readInPieces(QStringView text, qsizetype size, const Rows::Enough &enough = {})
{
    Rows::Reader reader(enough);
    // The last slice is shortened to what is left: 7 characters in pieces of 3 go in as 3, 3 and
    // 1. An empty text gives no slice at all, so finish() is then called on a reader that was
    // handed nothing and must still match the reading of an empty text. The cuts count UTF-16
    // units, so a surrogate pair can be split as well.
    for (qsizetype at = 0; at < text.size(); at += size)
        reader.add(text.sliced(at, std::min(size, text.size() - at)));
    return reader.finish();
}

// Whether the text reads the same in pieces of every size as whole.
bool samePieceByPiece(QStringView text, const Rows::Enough &enough = {})
{
    // The whole reading is made once and serves as the measure for all six cuts. The enough
    // callback runs anew in each of these seven readings, so it should judge by the rows it is
    // given and not by a count it keeps itself.
    const Rows::Import whole = withoutIds(Rows::read(text, enough));
    return std::all_of(std::begin(pieceSizes), std::end(pieceSizes),
                       [&](qsizetype size) { return withoutIds(readInPieces(text, size, enough)) == whole; });
}

QByteArray swappedPairs(QByteArray bytes)
{
    // Turns little-endian UTF-16 into big-endian and back: the bytes 41 00 become 00 41. The
    // condition i + 1 < size leaves an odd last byte where it is instead of reaching past the end.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

} // namespace

// Checks the list reading from its parts up to whole files. The first tests call the separator
// choice, the record splitting, the heading test and the number reading on their own; the next
// ones call Rows::read, which has to combine them; the last ones start from bytes and add decoding
// and the note for the user. Qt Test runs a slot once for each row of the slot with the same name
// and _data, so the column names and types in both must agree.
class RowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot before the others. The note tests compare complete English sentences
    // with singular and plural forms and numbers such as 1,000, so the language has to be settled
    // first.
    void initTestCase() { TestSupport::useEnglish(); }
    void separator_data()
    {
        // An empty optional in the second column means that no separator is to be chosen, which is
        // a result of its own and not an error.
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalChar>("separator");
        // Two commas stand against one semicolon. The next two rows settle ties: tab wins over
        // both others at one each, and a semicolon wins over a comma, so the order of preference
        // is tab, semicolon, comma.
        QTest::newRow("most frequent wins") << "a,b,c;d" << OptionalChar(u',');
        QTest::newRow("tie goes to tab first") << "a\tb;c,d" << OptionalChar(u'\t');
        QTest::newRow("tie of ; and , goes to ;") << "a,b;c" << OptionalChar(u';');
        // The second line holds three commas against the single semicolon above it, so counting
        // over the whole text would choose the comma.
        QTest::newRow("only the first line with content counts") << "a;b\nc,d,e,f" << OptionalChar(u';');
        // Three lines are passed over before the count starts: an empty one, one of spaces ended
        // by CR LF, and an empty one ended by a lone CR. The fourth holds two commas and one
        // semicolon.
        QTest::newRow("blank lines and spaces are passed over") << "\n   \r\n\ra,b;c,d" << OptionalChar(u',');
        QTest::newRow("separators in quotes are not counted") << "\"a,b,c\";d" << OptionalChar(u';');
        // The doubled quotes do not close the field, so both commas lie inside it and one
        // semicolon is left to count. If the first inner quote ended the field, the commas would
        // be counted and win by two to one.
        QTest::newRow("doubled quotes stay in quotes") << "\"a\"\",\"\",b\";c" << OptionalChar(u';');
        // The first line in the sense of the count is the first record. It runs over the line end
        // inside the quotes and holds one semicolon outside them; the two quoted commas and the
        // three on the last line are not counted.
        QTest::newRow("a quoted line end does not end the line")
            << "\"a\nb,c,d\";e\nf,g,h,i" << OptionalChar(u';');
        QTest::newRow("spaces before a quote keep it at field start") << "  \"a,b\";c" << OptionalChar(u';');
        // A quote opens a quoted field only at the field's start. After the x it is plain text, so
        // both commas count and beat the semicolon.
        QTest::newRow("a quote inside a field is ordinary") << "x\"a,b,c\";d" << OptionalChar(u',');
        // A line that holds nothing but separators still counts as a line with content, unlike a
        // line of spaces.
        QTest::newRow("a line of separators") << ",,," << OptionalChar(u',');
        // The first line with content has no candidate, and that settles it: the comma in the
        // second line is not consulted, so the list is read as one column.
        QTest::newRow("no candidate on the first line") << "codes\n123,abc" << OptionalChar();
        QTest::newRow("empty text") << "" << OptionalChar();
    }
    void separator()
    {
        QFETCH(QString, text);
        QFETCH(OptionalChar, separator);
        QCOMPARE(Rows::separator(text), separator);
    }

    void records_data()
    {
        // The separator is handed in with each row, so these cases test the splitting apart from
        // the choice of the separator.
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalChar>("separator");
        QTest::addColumn<QList<QStringList>>("records");
        const OptionalChar comma = u',';
        const OptionalChar none;
        // Inside quotes the comma is text and a doubled quote stands for one, so two fields come
        // out and not three.
        QTest::newRow("quoted separator and doubled quotes")
            << "\"A, B\",\"He said \"\"hi\"\"\"" << comma << QList<QStringList>{{"A, B", "He said \"hi\""}};
        QTest::newRow("the other candidate is text") << "a,b;c" << OptionalChar(u';')
                                                     << QList<QStringList>{{"a,b", "c"}};
        QTest::newRow("tab separator") << "a\tb c\td" << OptionalChar(u'\t')
                                       << QList<QStringList>{{"a", "b c", "d"}};
        QTest::newRow("no separator: the line is one field") << "123,abc" << none
                                                             << QList<QStringList>{{"123,abc"}};
        // CR LF has to count as one line end. Taken as two, it would put an empty record between a
        // and b, and every row number reported after it would be too high by one.
        QTest::newRow("CR LF, CR and LF each end one line")
            << "a\r\nb\rc\nd" << none << QList<QStringList>{{"a"}, {"b"}, {"c"}, {"d"}};
        // Blank lines stay in the records as one empty field. Rows::read is expected to skip them
        // as rows, yet to count them in the row numbers it reports.
        QTest::newRow("empty line in the middle gives one empty field")
            << "a\n\nb" << comma << QList<QStringList>{{"a"}, {""}, {"b"}};
        // A line end closes a record and a separator divides fields. Hence the closing CR LF adds
        // no record here, while the comma at the end of the next row's text does add an empty
        // field.
        QTest::newRow("the last line end adds nothing") << "a,b\r\n" << comma << QList<QStringList>{{"a", "b"}};
        QTest::newRow("trailing separator gives an empty field") << "a," << comma << QList<QStringList>{{"a", ""}};
        // Blanks are trimmed within quotes too, so a code saved as " b " compares equal to the
        // plain b.
        QTest::newRow("fields are trimmed, quoted ones too")
            << " a \t, \" b \" " << comma << QList<QStringList>{{"a", "b"}};
        // Spaces before a quote leave it at the start of the field, but a tab does not: in the
        // next row the quotes stay in the text and just the tab is trimmed away, giving a field of
        // three characters.
        QTest::newRow("spaces before the quote are dropped") << "   \"x\"" << comma << QList<QStringList>{{"x"}};
        QTest::newRow("a tab before the quote makes it ordinary")
            << "\t\"x\"" << comma << QList<QStringList>{{"\"x\""}};
        // The closing quote ends the quoted part, not the field. What follows up to the separator
        // is appended as it stands, quotes included, so a and b "c" join to ab "c".
        QTest::newRow("text after the closing quote is kept")
            << "\"a\"b \"c\",d" << comma << QList<QStringList>{{"ab \"c\"", "d"}};
        QTest::newRow("a quote inside a field is ordinary") << "a\"b,c" << comma
                                                            << QList<QStringList>{{"a\"b", "c"}};
        // CR LF, a lone CR and a lone LF inside quotes each come out as a single LF, so the same
        // cell gives the same text whichever line ends the file was saved with.
        QTest::newRow("quoted line ends become one LF each")
            << "\"x\r\ny\rz\nw\",1" << comma << QList<QStringList>{{"x\ny\nz\nw", "1"}};
        // Without a closing quote the comma and the line end that follow are text, so one record
        // with one field is left. Nothing is dropped and no error is given.
        QTest::newRow("an unclosed quote runs to the end")
            << "\"a,b\nc" << comma << QList<QStringList>{{"a,b\nc"}};
        QTest::newRow("a line of spaces is an empty field") << "   \na" << comma
                                                            << QList<QStringList>{{""}, {"a"}};
        // Empty text gives no record at all, in contrast to an empty line between others, which
        // gives one with an empty field.
        QTest::newRow("empty text") << "" << comma << QList<QStringList>{};
    }
    void records()
    {
        QFETCH(QString, text);
        QFETCH(OptionalChar, separator);
        QFETCH(QList<QStringList>, records);
        QCOMPARE(Rows::records(text, separator), records);
    }

    void looksLikeHeading_data()
    {
        // cells is the record under test and next the record below it, which decides the doubtful
        // cases. An empty optional means that the tested record is the last one.
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<OptionalCells>("next");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<bool>("heading");
        // Wraps the cells in an optional that holds a value, so that a row of the table can name
        // the record below with a braced list.
        const auto next = [](QStringList cells) { return OptionalCells(cells); };
        QTest::newRow("heading phrase") << QStringList{"code", "text", "qty"} << next({"123"}) << true << true;
        // The first cell is a run of digits, as a code is, so the record is a row even though the
        // other cells are filled like a full set of columns.
        QTest::newRow("digits are no heading")
            << QStringList{"4006381333931", "Water", "2", "EAN-13"} << OptionalCells() << false << false;
        QTest::newRow("sku over a code") << QStringList{"SKU", "Name", "Qty"} << next({"ABC-1"}) << false << true;
        // A first cell that is a known phrase as a whole is enough. It holds over a code without
        // digits and, in the row after this one, with a hyphen in place of a space and with no
        // record below.
        QTest::newRow("phrase over a code without digits")
            << QStringList{"Item", "Description"} << next({"Widget", "Blue"}) << false << true;
        QTest::newRow("phrase with other separators") << QStringList{"Barcode-Data"} << OptionalCells() << false << true;
        // A cell that contains a heading word without being a phrase is weak evidence, and the
        // code below has to confirm it by holding a digit. So "My codes" is a row over ABC, a
        // heading over A1, and a row again when nothing follows.
        QTest::newRow("heading word, no phrase, next code without digits")
            << QStringList{"My codes", "x"} << next({"ABC", "y"}) << false << false;
        QTest::newRow("heading word, no phrase, next code with digits")
            << QStringList{"My codes", "x"} << next({"A1", "y"}) << false << true;
        QTest::newRow("heading word, no phrase, no next line")
            << QStringList{"My codes"} << OptionalCells() << false << false;
        // The digits in P100 confirm nothing here, because neither cell brings a heading word that
        // could be confirmed.
        QTest::newRow("no heading word") << QStringList{"Part no", "Name"} << next({"P100", "Bolt"}) << false << false;
        // U+0663 is the Arabic-Indic digit three. Digits of other scripts have to count as digits,
        // or the word Item over A1 would make this a heading.
        QTest::newRow("a number of another script")
            << QStringList{"Item \u0663"} << next({"A1"}) << false << false;
        // A type name may hold digits and still be a heading, as a code column is often titled
        // with its type. The digits alone are not enough: "Code 128" is a heading two rows further
        // on, while "128" is a row.
        QTest::newRow("type name with digits") << QStringList{"GTIN-13"} << next({"400638133393"}) << false << true;
        QTest::newRow("type name alone") << QStringList{"EAN"} << next({"4006381333931"}) << false << true;
        QTest::newRow("type name Code 128") << QStringList{"Code 128"} << OptionalCells() << false << true;
        QTest::newRow("digits only are no type name") << QStringList{"128"} << OptionalCells() << false << false;
        // The third column is evidence of its own. The first cell A1 looks like a code, but "Qty"
        // where a number belongs shows that the record holds titles.
        QTest::newRow("quantity cell that is no number")
            << QStringList{"A1", "Widget", "Qty"} << next({"B2", "Gadget", "4"}) << false << true;
        QTest::newRow("quantity cell Qty is no number") << QStringList{"A1", "x", "Qty"} << OptionalCells() << false << true;
        // A quantity that cannot be read but holds digits is a row's, not a column's title.
        QTest::newRow("quantity cell 3-4 is a row's") << QStringList{"A1", "x", "3-4"} << OptionalCells() << false << false;
        // -3 cannot be read as a quantity, yet its digit marks it as a value. Treating it as a
        // title would silently drop the label in this row.
        QTest::newRow("quantity cell -3 is a row's") << QStringList{"SKU-1", "Box", "-3"} << OptionalCells() << true << false;
        QTest::newRow("quantity cell with a unit") << QStringList{"A1", "x", "3 pcs"} << OptionalCells() << false << false;
        QTest::newRow("decimal comma quantity") << QStringList{"A1", "x", "2,5"} << OptionalCells() << true << false;
        // An empty quantity is common in real rows and must not count as a cell that is no number,
        // or a first row without a quantity would be lost as a heading.
        QTest::newRow("empty quantity cell") << QStringList{"A1", "x", ""} << OptionalCells() << false << false;
        // The test has to cope with an empty list of cells, where there is no first cell to look
        // at.
        QTest::newRow("no cells") << QStringList{} << OptionalCells() << false << false;
    }
    void looksLikeHeading()
    {
        QFETCH(QStringList, cells);
        QFETCH(OptionalCells, next);
        QFETCH(bool, decimalComma);
        QFETCH(bool, heading);
        QCOMPARE(Rows::looksLikeHeading(cells, next, decimalComma), heading);
    }

    // Keeps two word lists in step that the heading test relies on. A word or phrase added to one
    // without its counterpart in the other fails here, with the text printed.
    void headingSets()
    {
        // Every single word is a phrase on its own, and every phrase holds a heading word.
        for (const QString &word : Rows::headingWords())
            QVERIFY2(Rows::headingPhrases().contains(word), qPrintable(word));
        for (const QString &phrase : Rows::headingPhrases()) {
            // Phrases are taken apart at single spaces and their words looked up exactly as
            // stored. One heading word in a phrase is enough; the words around it need not be in
            // the list.
            const QStringList words = phrase.split(u' ');
            QVERIFY2(std::any_of(words.begin(), words.end(),
                                 [](const QString &w) { return Rows::headingWords().contains(w); }),
                     qPrintable(phrase));
        }
    }

    void number_data()
    {
        // decimalComma says that the list writes its decimals with a comma. An empty number means
        // unreadable, which is kept apart from a 0 that was read.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<OptionalNumber>("number");
        const OptionalNumber none;
        QTest::newRow("3") << "3" << false << OptionalNumber(3);
        QTest::newRow("surrounding spaces and tabs") << " \t7 " << false << OptionalNumber(7);
        QTest::newRow("unit after a space") << "3 pcs" << false << OptionalNumber(3);
        QTest::newRow("unit right after") << "3pcs" << false << OptionalNumber(3);
        // Two rules in one case: letters after a number are a unit in whatever script, and 2.5
        // rounds up to 3.
        QTest::newRow("unit in another script") << "2,5кг" << false << OptionalNumber(3);
        // What follows the number decides whether it can be trusted. Letters make a unit, but a
        // dash, a percent sign or an emoji makes the whole cell unreadable instead of giving 3.
        QTest::newRow("range") << "3-4" << false << none;
        QTest::newRow("percent") << "3%" << false << none;
        QTest::newRow("emoji after the number") << "3😀" << false << none;
        QTest::newRow("leading letter") << "x3" << false << none;
        QTest::newRow("leading point") << ".5" << false << none;
        QTest::newRow("empty") << "" << false << none;
        QTest::newRow("grouped thousands") << "1,000" << false << OptionalNumber(1000);
        QTest::newRow("grouped millions, no upper bound") << "12,345,678" << false << OptionalNumber(12345678);
        // With the comma as grouping and the point as decimal mark the value is 1234.56, which
        // rounds to 1235.
        QTest::newRow("grouped with decimals") << "1,234.56" << false << OptionalNumber(1235);
        QTest::newRow("half rounds up") << "2.5" << false << OptionalNumber(3);
        QTest::newRow("below half rounds down") << "0.4" << false << OptionalNumber(0);
        // The flag says that the comma is not the decimal mark, but one digit after it cannot be a
        // group of three, so 2,5 is still read as two and a half.
        QTest::newRow("decimal comma in a comma list") << "2,5" << false << OptionalNumber(3);
        QTest::newRow("trailing comma") << "12," << false << OptionalNumber(12);
        // Three digits after a single point are taken as thousands and not as decimals, with the
        // flag set or not. Compare 1.0000 further down, where four digits make a decimal and the
        // result is 1.
        QTest::newRow("point thousands in a comma list") << "1.000" << false << OptionalNumber(1000);
        // Commas repeated without groups of three fit neither a grouped number nor a decimal, so
        // nothing is read rather than a guess such as 1 or 123.
        QTest::newRow("two commas ungrouped") << "1,2,3" << false << none;
        // The largest qint64 comes back exactly. One more does not fit and gives 1000000 in the
        // next row, so an overflow ends in a large valid number and not in a negative or failed
        // one. Whole numbers that do fit are not cut to a million, as 12,345,678 above shows.
        QTest::newRow("largest integer") << "9223372036854775807" << false
                                         << OptionalNumber(9223372036854775807LL);
        QTest::newRow("beyond an integer is capped") << "9223372036854775808" << false
                                                     << OptionalNumber(1000000);
        QTest::newRow("22 nines are capped") << QString(22, u'9') << false << OptionalNumber(1000000);
        // Unlike whole numbers, a decimal is held to the cap even when it would fit: 1000000.5
        // would round to 1000001 and gives 1000000.
        QTest::newRow("decimal over the cap") << "1,000,000.5" << false << OptionalNumber(1000000);
        QTest::newRow("decimal comma: grouped thousands") << "1.000" << true << OptionalNumber(1000);
        QTest::newRow("decimal comma: half") << "2,5" << true << OptionalNumber(3);
        QTest::newRow("decimal comma: grouped with decimals") << "1.234,5" << true << OptionalNumber(1235);
        // Even where the comma is the decimal mark, three digits after it are read as thousands,
        // so 12,500 is 12500 and not 12.5 rounded to 13.
        QTest::newRow("decimal comma: comma thousands") << "12,500" << true << OptionalNumber(12500);
        QTest::newRow("decimal comma: a decimal of three places is a whole number") << "1,000" << true
                                                                                   << OptionalNumber(1000);
        // Thousands as other locales group them, whatever the list's separator.
        QTest::newRow("space thousands") << "1 000" << false << OptionalNumber(1000);
        // The first space groups and the second one sets off the unit. Just the first is followed
        // by three digits.
        QTest::newRow("space thousands and a unit") << "1 000 pcs" << true << OptionalNumber(1000);
        QTest::newRow("space millions") << "1 234 567" << false << OptionalNumber(1234567);
        // The next three rows use the no-break spaces that several locales put between thousands,
        // one of them with another such space at the end, which must be trimmed and not be taken
        // for the start of a group.
        QTest::newRow("no-break space thousands") << u"12 500"_qs << true << OptionalNumber(12500);
        QTest::newRow("narrow no-break space thousands") << u"1 000"_qs << false << OptionalNumber(1000);
        QTest::newRow("no-break space after the number") << u"1 000 "_qs << false << OptionalNumber(1000);
        QTest::newRow("apostrophe thousands") << "1'000" << true << OptionalNumber(1000);
        QTest::newRow("right quote thousands") << u"1’000"_qs << false << OptionalNumber(1000);
        QTest::newRow("closing point after grouping") << "1.000." << false << OptionalNumber(1000);
        // Two digits after the space are no group, so the number ends at 1 and the rest is
        // ignored. The same holds for "0 500" below: a leading zero cannot start a grouped number,
        // so the result is 0 and not 500.
        QTest::newRow("groups of two are no grouping") << "1 00" << false << OptionalNumber(1);
        QTest::newRow("four digits after the point are a decimal") << "1.0000" << false << OptionalNumber(1);
        // The apostrophe followed by a point decimal is refused, while a comma group with a point
        // decimal and a point group with a comma decimal are read.
        QTest::newRow("two kinds of mark are no whole number") << "1'000.5" << false << none;
        QTest::newRow("a lone zero groups nothing") << "0 500" << false << OptionalNumber(0);
        // Grouping marks do not get round the overflow rule: without its points this is the
        // largest qint64 plus one, so the cap applies.
        QTest::newRow("grouping beyond an integer is capped")
            << "9.223.372.036.854.775.808" << false << OptionalNumber(1000000);
        // 1000.5 rounds up to 1001. Both marks occur, so the last one must be the decimal mark and
        // the first one the grouping.
        QTest::newRow("decimal comma: grouped thousands then decimals") << "1.000,5" << true << OptionalNumber(1001);
        QTest::newRow("decimal comma: grouped millions") << "1.234.567" << true << OptionalNumber(1234567);
        QTest::newRow("decimal comma: point decimal") << "2.5" << true << OptionalNumber(3);
    }
    void number()
    {
        QFETCH(QString, text);
        QFETCH(bool, decimalComma);
        QFETCH(OptionalNumber, number);
        QCOMPARE(Rows::number(text, decimalComma), number);
    }

    // A quantity cell's number and whether a fraction was rounded away, as spreadsheets in any
    // locale and script write it.
    void cellNumber_data()
    {
        // rounded tells that a fraction was lost, so that the user can be told. It does not tell
        // that a fraction was written.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<OptionalNumber>("value");
        QTest::addColumn<bool>("rounded");
        const OptionalNumber none;
        QTest::newRow("whole") << "12" << false << OptionalNumber(12) << false;
        QTest::newRow("zero") << "0" << false << OptionalNumber(0) << false;
        QTest::newRow("a decimal comma rounded") << "2,5" << true << OptionalNumber(3) << true;
        QTest::newRow("a decimal point rounded down") << "1.4" << false << OptionalNumber(1) << true;
        // The decimals are there but hold nothing, so no value is lost and nothing is reported.
        QTest::newRow("zero decimals are whole") << "12,00" << true << OptionalNumber(12) << false;
        QTest::newRow("scientific") << "1e3" << false << OptionalNumber(1000) << false;
        // The exponent is applied before the fraction is judged: 1.5 times 1000 is exactly 1500,
        // and in the next row 2.5 times 100 is 250, so neither counts as rounded.
        QTest::newRow("scientific with a sign and a fraction") << "1.5E+03" << false << OptionalNumber(1500) << false;
        QTest::newRow("scientific with a decimal comma") << "2,5e2" << true << OptionalNumber(250) << false;
        // 2e-1 is 0.2, which rounds to 0 and loses its fraction, so the flag is set although the
        // number is 0.
        QTest::newRow("scientific below one") << "2e-1" << false << OptionalNumber(0) << true;
        // A power too large for a double gives no number at all, unlike a long run of plain
        // digits, which number_data expects to be capped.
        QTest::newRow("scientific beyond a double") << "1e999" << false << none << false;
        // An e counts as an exponent only with digits after it. Otherwise it begins a unit, as in
        // "3 each" in the next row, and the 3 before it stands.
        QTest::newRow("an e alone is a unit") << "3e" << false << OptionalNumber(3) << false;
        QTest::newRow("a unit starting with e") << "3 each" << false << OptionalNumber(3) << false;
        // In a semicolon list the comma would be the decimal mark, but a comma group followed by a
        // point and decimals can be read in one way only. The row after next shows the same with a
        // half, 1000.5, which becomes 1001 and counts as rounded.
        QTest::newRow("comma thousands, point decimal, in a semicolon list")
            << "1,000.00" << true << OptionalNumber(1000) << false;
        QTest::newRow("comma thousands, point decimal, in a comma list")
            << "1,000.00" << false << OptionalNumber(1000) << false;
        QTest::newRow("comma thousands and a half in a semicolon list")
            << "1,000.5" << true << OptionalNumber(1001) << true;
        QTest::newRow("a comma decimal is still one") << "1,5" << true << OptionalNumber(2) << true;
        QTest::newRow("full-width digits") << u"１２"_qs << false << OptionalNumber(12) << false;
        QTest::newRow("full-width grouped") << u"１，０００"_qs << false << OptionalNumber(1000) << false;
        QTest::newRow("Arabic-Indic digits") << u"١٢"_qs << false << OptionalNumber(12) << false;
        // U+066C and U+066B are the Arabic thousands and decimal marks. They carry their meaning
        // themselves, so the decimalComma flag plays no part: the first groups here, and the
        // second gives 2.5 in the next row.
        QTest::newRow("Arabic-Indic grouped") << u"١٬٠٠٠"_qs << true << OptionalNumber(1000) << false;
        QTest::newRow("Arabic-Indic decimal") << u"٢٫٥"_qs << true << OptionalNumber(3) << true;
        QTest::newRow("a sign is no number") << "-3" << false << none << false;
    }
    void cellNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, decimalComma);
        QFETCH(OptionalNumber, value);
        QFETCH(bool, rounded);
        const auto read = Rows::cellNumber(text, decimalComma);
        // Takes the number out of the result only when there is one, so that an unreadable cell
        // compares with an empty optional.
        QCOMPARE(read ? OptionalNumber(read->value) : OptionalNumber(), value);
        // The && turns a missing result into false, which is why the rows without a number list
        // false in the rounded column.
        QCOMPARE(read && read->rounded, rounded);
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        // The alias on the next line hides the Rows namespace within this function, so functions
        // such as Rows::read can be named in the test function but not in this table. Each inner
        // list is code, text, quantity and stored type name, as summary() gives them.
        QTest::addColumn<OptionalCells>("heading");
        using Rows = QList<QStringList>;
        // Choosing the semicolon also makes the comma a decimal mark, so 2,5 is read as a number
        // and rounded to 3.
        QTest::newRow("semicolons and a decimal comma")
            << "code;text;qty\n123;Apple;2,5" << Rows{{"123", "Apple", "3", ""}}
            << headingOf({"code", "text", "qty"});
        // The type column is matched by its display name and comes back under its stored name,
        // EAN-13 as ean13.
        QTest::newRow("all four columns, no heading")
            << "4006381333931,Water,2,EAN-13" << Rows{{"4006381333931", "Water", "2", "ean13"}} << OptionalCells();
        QTest::newRow("sku heading") << "SKU,Name,Qty\nABC-1,Box,3" << Rows{{"ABC-1", "Box", "3", ""}}
                                     << headingOf({"SKU", "Name", "Qty"});
        QTest::newRow("item heading over a code without digits")
            << "Item,Description\nWidget,Blue" << Rows{{"Widget", "Blue", "1", ""}}
            << headingOf({"Item", "Description"});
        QTest::newRow("my codes is a row")
            << "My codes,x\nABC,y" << Rows{{"My codes", "x", "1", ""}, {"ABC", "y", "1", ""}} << OptionalCells();
        QTest::newRow("part no is a row")
            << "Part no,Name\nP100,Bolt" << Rows{{"Part no", "Name", "1", ""}, {"P100", "Bolt", "1", ""}}
            << OptionalCells();
        QTest::newRow("quantity heading") << "A1,Widget,Qty\nB2,Gadget,4" << Rows{{"B2", "Gadget", "4", ""}}
                                          << headingOf({"A1", "Widget", "Qty"});
        QTest::newRow("type name heading without separator")
            << "EAN\n4006381333931" << Rows{{"4006381333931", "", "1", ""}} << headingOf({"EAN"});
        // The separator is chosen from the first line alone, and that one has none. The comma in
        // the second line therefore stays in the code.
        QTest::newRow("no separator: a comma belongs to the code")
            << "codes\n123,abc" << Rows{{"123,abc", "", "1", ""}} << headingOf({"codes"});
        // Once the first record is taken as a row the test is over, so "code,text" further down is
        // kept as data although it would be a heading at the top.
        QTest::newRow("only the first record is tested")
            << "A1,x\ncode,text" << Rows{{"A1", "x", "1", ""}, {"code", "text", "1", ""}} << OptionalCells();
        // The record that confirms a doubtful heading is the next one with a code. The blank line
        // and the line with a blank first field are passed over, and A1 with its digit confirms
        // "My codes".
        QTest::newRow("the second kept record is next")
            << "My codes,x\n\n ,skipped\nA1,y" << Rows{{"A1", "y", "1", ""}} << headingOf({"My codes", "x"});
        // A row needs a code. Lines of spaces, empty lines and ",x" give no row, and a text
        // without a code is dropped with its line.
        QTest::newRow("lines with an empty first field are skipped")
            << "   \n\n,x\nA1,y\n\n" << Rows{{"A1", "y", "1", ""}} << OptionalCells();
        QTest::newRow("one leading U+FEFF is dropped") << "\uFEFFA1,x" << Rows{{"A1", "x", "1", ""}} << OptionalCells();
        // A label is printed at least once and at most 1000 times: 0 becomes 1, 5000 becomes 1000,
        // and an empty, unreadable or missing quantity becomes 1. A bad quantity does not cost the
        // row.
        QTest::newRow("quantities are clamped, unreadable ones are 1")
            << "A,x,0\nB,x,5000\nC,x,\nD,x,lots\nE,x"
            << Rows{{"A", "x", "1", ""}, {"B", "x", "1000", ""}, {"C", "x", "1", ""}, {"D", "x", "1", ""}, {"E", "x", "1", ""}}
            << OptionalCells();
        QTest::newRow("thousands read whatever the separator")
            << "A1;x;1.000\nA2;x;1,000\nA3;x;1 000" << Rows{{"A1", "x", "1000", ""}, {"A2", "x", "1000", ""}, {"A3", "x", "1000", ""}}
            << OptionalCells();
        // In a comma list a quantity with a comma has to be quoted to stay one cell. Both
        // spellings give 1000.
        QTest::newRow("comma list reads point thousands")
            << "A1,x,1.000\nA2,x,\"1,000\"" << Rows{{"A1", "x", "1000", ""}, {"A2", "x", "1000", ""}} << OptionalCells();
        // A comma group with a point decimal can only be a thousand, whatever the list's mark.
        QTest::newRow("comma thousands with a point decimal in a semicolon list")
            << "A1;x;1,000.5\nA2;x;1,000.00\nA3;x;1,5" << Rows{{"A1", "x", "1000", ""}, {"A2", "x", "1000", ""}, {"A3", "x", "2", ""}}
            << OptionalCells();
        QTest::newRow("comma thousands with a point decimal in a comma list")
            << "A1,x,\"1,000.5\"" << Rows{{"A1", "x", "1000", ""}} << OptionalCells();
        // 1000 is the largest quantity kept as it is. 1001 comes out the same here;
        // changedQuantities checks that just the changed one is reported.
        QTest::newRow("the most, and one more") << "A,x,1000\nB,x,1001" << Rows{{"A", "x", "1000", ""}, {"B", "x", "1000", ""}}
                                                << OptionalCells();
        // Column headings in other languages, where the code column alone shows it.
        QTest::newRow("German heading") << "Strichcode,Artikel\nABC,Schraube" << Rows{{"ABC", "Schraube", "1", ""}}
                                        << headingOf({"Strichcode", "Artikel"});
        QTest::newRow("German article number") << "Artikel-Nr.;Bezeichnung\nABC;Mutter" << Rows{{"ABC", "Mutter", "1", ""}}
                                               << headingOf({"Artikel-Nr.", "Bezeichnung"});
        QTest::newRow("French heading") << "Code-barres;Désignation\nABC;Vis" << Rows{{"ABC", "Vis", "1", ""}}
                                        << headingOf({"Code-barres", "Désignation"});
        QTest::newRow("French article number") << "Numéro d'article,Nom\nABC,Vis" << Rows{{"ABC", "Vis", "1", ""}}
                                               << headingOf({"Numéro d'article", "Nom"});
        QTest::newRow("Spanish heading") << "Código de barras,Descripción\nABC,Tornillo"
                                         << Rows{{"ABC", "Tornillo", "1", ""}} << headingOf({"Código de barras", "Descripción"});
        QTest::newRow("Italian heading") << "Codice,Descrizione\nABC,Vite" << Rows{{"ABC", "Vite", "1", ""}}
                                         << headingOf({"Codice", "Descrizione"});
        QTest::newRow("Dutch heading") << "Streepjescode,Omschrijving\nABC,Schroef" << Rows{{"ABC", "Schroef", "1", ""}}
                                       << headingOf({"Streepjescode", "Omschrijving"});
        QTest::newRow("Portuguese heading") << "Código,Descrição\nABC,Parafuso" << Rows{{"ABC", "Parafuso", "1", ""}}
                                            << headingOf({"Código", "Descrição"});
        QTest::newRow("Polish heading") << "Kod kreskowy;Nazwa\nABC;Śruba" << Rows{{"ABC", "Śruba", "1", ""}}
                                        << headingOf({"Kod kreskowy", "Nazwa"});
        QTest::newRow("Swedish heading") << "Streckkod\tBenämning\nABC\tSkruv" << Rows{{"ABC", "Skruv", "1", ""}}
                                         << headingOf({"Streckkod", "Benämning"});
        QTest::newRow("Russian heading") << "Штрихкод;Наименование\n4006381333931;Молоко"
                                         << Rows{{"4006381333931", "Молоко", "1", ""}} << headingOf({"Штрихкод", "Наименование"});
        QTest::newRow("Turkish heading") << "Barkod;Ürün adı\n4006381333931;Çay"
                                         << Rows{{"4006381333931", "Çay", "1", ""}} << headingOf({"Barkod", "Ürün adı"});
        QTest::newRow("Japanese heading") << "バーコード,商品名\n4006381333931,牛乳"
                                          << Rows{{"4006381333931", "牛乳", "1", ""}} << headingOf({"バーコード", "商品名"});
        QTest::newRow("Japanese part number") << "品番,品名\nA-100,ボルト" << Rows{{"A-100", "ボルト", "1", ""}}
                                              << headingOf({"品番", "品名"});
        QTest::newRow("Finnish heading") << "Viivakoodi;Nimi\n4006381333931;Maito"
                                         << Rows{{"4006381333931", "Maito", "1", ""}} << headingOf({"Viivakoodi", "Nimi"});
        QTest::newRow("Greek heading") << "Κωδικός;Περιγραφή\nA1;Γάλα" << Rows{{"A1", "Γάλα", "1", ""}}
                                       << headingOf({"Κωδικός", "Περιγραφή"});
        QTest::newRow("Czech heading") << "Čárový kód;Název\nABC;Mléko" << Rows{{"ABC", "Mléko", "1", ""}}
                                       << headingOf({"Čárový kód", "Název"});
        QTest::newRow("German abbreviation") << "Art.-Nr.;Bezeichnung\nABC;Mutter" << Rows{{"ABC", "Mutter", "1", ""}}
                                             << headingOf({"Art.-Nr.", "Bezeichnung"});
        QTest::newRow("Portuguese abbreviation") << "Cód.;Descrição\nABC;Parafuso" << Rows{{"ABC", "Parafuso", "1", ""}}
                                                 << headingOf({"Cód.", "Descrição"});
        // The counterpart of the heading test's "-3" case in a whole reading: the record stays a
        // row, and its unreadable quantity becomes 1.
        QTest::newRow("an unreadable quantity with digits is a row")
            << "SKU-1;Box;-3\nSKU-2;Bag;2" << Rows{{"SKU-1", "Box", "1", ""}, {"SKU-2", "Bag", "2", ""}} << OptionalCells();
        QTest::newRow("a heading word over a code with digits") << "Menge Artikel,x\nA1,y" << Rows{{"A1", "y", "1", ""}}
                                                                << headingOf({"Menge Artikel", "x"});
        // A first line in another language is skipped only if it holds a known heading word. Any
        // other word is kept as a code, since a superfluous label is easier to notice than a
        // missing one.
        QTest::newRow("a foreign word that is no heading is a row")
            << "Schraube,x\nABC,y" << Rows{{"Schraube", "x", "1", ""}, {"ABC", "y", "1", ""}} << OptionalCells();
        // An unknown type name leaves the type empty and keeps the row, just as an empty type cell
        // does.
        QTest::newRow("type names, unknown ones give none")
            << "A1,x,1,qr\nA2,x,1,Datamatrix\nA3,x,1,"
            << Rows{{"A1", "x", "1", "qr"}, {"A2", "x", "1", ""}, {"A3", "x", "1", ""}} << OptionalCells();
        QTest::newRow("columns after the fourth are ignored")
            << "A1,x,2,Code 39,extra,more" << Rows{{"A1", "x", "2", "code39"}} << OptionalCells();
        QTest::newRow("quoted text over two lines keeps one LF")
            << "A1,\"one\r\ntwo\",1\r\nA2,\"three\rfour\",1"
            << Rows{{"A1", "one\ntwo", "1", ""}, {"A2", "three\nfour", "1", ""}} << OptionalCells();
        // The heading is reported even when no row follows it, so that the note can say why
        // nothing was added.
        QTest::newRow("only a heading") << "code,text" << Rows{} << headingOf({"code", "text"});
        QTest::newRow("empty text") << "" << Rows{} << OptionalCells();
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        QFETCH(OptionalCells, heading);
        const Rows::Import result = Rows::read(text);
        QCOMPARE(summaries(result.rows), rows);
        QCOMPARE(result.heading, heading);
        // Each text in the table is read again in pieces, so a case added above tests the reader's
        // handling of cuts without further work.
        QVERIFY(samePieceByPiece(text));
    }

    void rowsHaveFreshIds()
    {
        const QString text = QStringLiteral("A\nA\nA");
        // Three rows with the same code are read twice. Six different ids show that an id depends
        // neither on the row's content nor on its place in the list.
        QSet<QUuid> ids;
        for (int i = 0; i < 2; ++i)
            for (const LabelRow &row : Rows::read(text).rows)
                ids.insert(row.id);
        QCOMPARE(ids.size(), 6);
        // Also rules out the null id, which would count as one of the six if a single row had been
        // left without an id.
        QVERIFY(!ids.contains(QUuid()));
    }

    // Lines above the table without its separator are its title; a list of one column, or lines
    // below that do not agree, keep every line.
    void title_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QList<QStringList>>("rows");
        using Rows = QList<QStringList>;
        // The first line has no separator, which would make this a one-column list. The two lines
        // below agree on the comma, so the line above them is a title and the comma is used.
        QTest::newRow("a title line") << "Price list March\nABC,Box,2\nDEF,Bag,3" << QStringList{"Price list March"}
                                      << Rows{{"ABC", "Box", "2", ""}, {"DEF", "Bag", "3", ""}};
        // The comma inside the quotes does not count as a separator, so the line still qualifies
        // as a title. It is reported without its quotes, and the empty line is no title line.
        QTest::newRow("a title, a blank line and a heading")
            << "\"Prices, March\"\r\n\r\nCode;Name;Qty\r\nABC;Box;2\r\nDEF;Bag;3\r\n" << QStringList{"Prices, March"}
            << Rows{{"ABC", "Box", "2", ""}, {"DEF", "Bag", "3", ""}};
        QTest::newRow("three title lines") << "Shop\nMarch\nPrices\nA\tx\nB\ty" << QStringList{"Shop", "March", "Prices"}
                                           << Rows{{"A", "x", "1", ""}, {"B", "y", "1", ""}};
        // Three lines may be a title, as the row above shows, but four are taken as data. The
        // reading then stays without a separator, so "E,x" is one code with its comma.
        QTest::newRow("four lines are a column, not a title")
            << "A\nB\nC\nD\nE,x\nF,y" << QStringList{}
            << Rows{{"A", "", "1", ""}, {"B", "", "1", ""}, {"C", "", "1", ""}, {"D", "", "1", ""}, {"E,x", "", "1", ""}, {"F,y", "", "1", ""}};
        // A single line with a comma may be a code that holds one. Two lines have to agree before
        // the first line is given up as a title, and in the next row they name different
        // separators and so fail as well.
        QTest::newRow("one line below is not enough")
            << "Prices\nABC,Box" << QStringList{} << Rows{{"Prices", "", "1", ""}, {"ABC,Box", "", "1", ""}};
        QTest::newRow("lines below that disagree")
            << "Prices\nA,x\nB;y" << QStringList{} << Rows{{"Prices", "", "1", ""}, {"A,x", "", "1", ""}, {"B;y", "", "1", ""}};
        QTest::newRow("a separator on the first line") << "A,x\nB,y" << QStringList{} << Rows{{"A", "x", "1", ""}, {"B", "y", "1", ""}};
        QTest::newRow("a one-column list") << "A\nB\nC" << QStringList{} << Rows{{"A", "", "1", ""}, {"B", "", "1", ""}, {"C", "", "1", ""}};
        // As spreadsheets save a title cell above the headings: the row padded with separators.
        QTest::newRow("a padded title and an empty row")
            << "Voorraadlijst;;;\r\n;;;\r\nCode;Omschrijving;Aantal;Type\r\nA;Doos;2;\r\nB;Zak;3;\r\n" << QStringList{"Voorraadlijst"}
            << Rows{{"A", "Doos", "2", ""}, {"B", "Zak", "3", ""}};
        // Two padded titles, the second with digits in it. A year does not turn a title into a
        // code, whereas the cell made up of digits alone in the next row does count as one.
        QTest::newRow("padded titles in commas, with spaces and digits")
            << "Stock list,,\nMarch 2026,,\n,,\nA,Box,2\nB,Bag,3" << QStringList{"Stock list", "March 2026"}
            << Rows{{"A", "Box", "2", ""}, {"B", "Bag", "3", ""}};
        QTest::newRow("a code alone in a padded row is a row")
            << "4006381333931;;\nABC-1;Box;2\nABC-2;Bag;3" << QStringList{}
            << Rows{{"4006381333931", "", "1", ""}, {"ABC-1", "Box", "2", ""}, {"ABC-2", "Bag", "3", ""}};
        // The limit of three lines holds for padded titles too. The semicolon is still the
        // separator here, because it stands on the first line, so E and F keep their other cells.
        QTest::newRow("four padded lines are a column")
            << "A;;\nB;;\nC;;\nD;;\nE;x;1\nF;y;2" << QStringList{}
            << Rows{{"A", "", "1", ""}, {"B", "", "1", ""}, {"C", "", "1", ""}, {"D", "", "1", ""}, {"E", "x", "1", ""}, {"F", "y", "2", ""}};
        // The padded line has already chosen the semicolon, and the lines below do not use it.
        // They do not confirm a title, and their commas stay in the codes.
        QTest::newRow("a padded title over another separator is a row")
            << "Prices;;\nA,x,1\nB,y,2" << QStringList{}
            << Rows{{"Prices", "", "1", ""}, {"A,x,1", "", "1", ""}, {"B,y,2", "", "1", ""}};
        // The quote that a title's reading opens after a comma is plain text to a semicolon's.
        QTest::newRow("a quote across lines makes no title")
            << "Cod,\"Tex\nStan;;;\nKod;Nazwa\nA;\"x\";1\nB;y;2\nC;z;3" << QStringList{}
            << Rows{{"Cod,\"Tex", "", "1", ""}, {"Stan", "", "1", ""}, {"Kod", "Nazwa", "1", ""}, {"A", "x", "1", ""},
                    {"B", "y", "2", ""}, {"C", "z", "3", ""}};
        // The "sep=" line is neither title nor heading. It is taken off first, and the padded
        // title is looked for in what follows it.
        QTest::newRow("Excel's sep line then a title")
            << "sep=;\r\nPrices;;\r\nCode;Name;Qty\r\nA;x;2\r\nB;y;3\r\n" << QStringList{"Prices"}
            << Rows{{"A", "x", "2", ""}, {"B", "y", "3", ""}};
    }
    void title()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, title);
        QFETCH(QList<QStringList>, rows);
        const Rows::Import result = Rows::read(text);
        QCOMPARE(result.title, title);
        QCOMPARE(summaries(result.rows), rows);
        QVERIFY(samePieceByPiece(text));
    }

    // What the reading chose, kept for a preview to show: the separator, Excel's "sep=" line, the
    // title lines and the heading, by their row numbers.
    void readingChoices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalChar>("separator");
        QTest::addColumn<bool>("separatorLine");
        // Rows are numbered from 1 as a spreadsheet shows them, counting the "sep=" line, titles
        // and empty rows. In the next column 0 means that there is no heading.
        QTest::addColumn<QList<qsizetype>>("titleRows");
        QTest::addColumn<qsizetype>("headingRow");
        QTest::addColumn<QList<QStringList>>("rows");
        using Numbers = QList<qsizetype>;
        using Rows = QList<QStringList>;
        QTest::newRow("plain") << "A,x\nB,y" << OptionalChar(u',') << false << Numbers{} << qsizetype(0)
                               << Rows{{"A", "x", "1", ""}, {"B", "y", "1", ""}};
        QTest::newRow("a heading") << "Code\tName\nA\tx" << OptionalChar(u'\t') << false << Numbers{} << qsizetype(1)
                                   << Rows{{"A", "x", "1", ""}};
        // The title is row 1, the empty row is row 2 although nothing is reported for it, and so
        // the heading is row 3.
        QTest::newRow("a title, an empty row and a heading")
            << "Voorraadlijst;;;\n;;;\nCode;Omschrijving;Aantal;Type\nA;x;2;\nB;y;3;" << OptionalChar(u';') << false
            << Numbers{1} << qsizetype(3) << Rows{{"A", "x", "2", ""}, {"B", "y", "3", ""}};
        // The named separator applies to the whole text, so the semicolon in "x;y" stays part of
        // the cell.
        QTest::newRow("sep names the separator")
            << "sep=,\nCode,Name\nA,x;y" << OptionalChar(u',') << true << Numbers{} << qsizetype(2)
            << Rows{{"A", "x;y", "1", ""}};
        // The bar is not among the candidates that are counted, so it can be chosen through this
        // line only. The line is recognised with quotes around it too, as a program may save the
        // cell that way.
        QTest::newRow("sep in quotes, a separator no count knows")
            << "\"sep=|\"\nA|x|2\nB|y|3" << OptionalChar(u'|') << true << Numbers{} << qsizetype(0)
            << Rows{{"A", "x", "2", ""}, {"B", "y", "3", ""}};
        // Everything moves down by one below the "sep=" line: title 2, empty row 3, heading 4.
        QTest::newRow("sep, a title and a heading")
            << "sep=;\nStock;;\n;;\nSKU;Name;Qty\nA;x;2\nB;y;3" << OptionalChar(u';') << true << Numbers{2}
            << qsizetype(4) << Rows{{"A", "x", "2", ""}, {"B", "y", "3", ""}};
        QTest::newRow("a title without separators") << "Prices\n\nA,x\nB,y" << OptionalChar(u',') << false << Numbers{1}
                                                    << qsizetype(0) << Rows{{"A", "x", "1", ""}, {"B", "y", "1", ""}};
    }
    void readingChoices()
    {
        QFETCH(QString, text);
        QFETCH(OptionalChar, separator);
        QFETCH(bool, separatorLine);
        QFETCH(QList<qsizetype>, titleRows);
        QFETCH(qsizetype, headingRow);
        QFETCH(QList<QStringList>, rows);
        const Rows::Import result = Rows::read(text);
        QCOMPARE(result.separator, separator);
        QCOMPARE(result.separatorLine, separatorLine);
        QCOMPARE(result.titleRows, titleRows);
        QCOMPARE(result.headingRow, headingRow);
        QCOMPARE(summaries(result.rows), rows);
        QVERIFY(samePieceByPiece(text));
    }

    // The quantities that had to change are named by the row a spreadsheet shows them in.
    void changedQuantities_data()
    {
        // The four lists name rows that were changed for different reasons. In the cases below a
        // row appears in one of them at most, so that it is reported once.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("unread");
        QTest::addColumn<QList<qsizetype>>("capped");
        QTest::addColumn<QList<qsizetype>>("rounded");
        QTest::addColumn<QList<qsizetype>>("zero");
        using Numbers = QList<qsizetype>;
        QTest::newRow("clean") << "A,x,2\nB,x,1000\nD,x,\nE" << Numbers{} << Numbers{} << Numbers{} << Numbers{};
        // The heading is row 1 and "lots" row 2; the blank line takes number 3, 5000 is row 4,
        // "2-3" row 5, and 12.500 is read as 12500 in row 6. Hence rows 2 and 5 are unread and
        // rows 4 and 6 capped.
        QTest::newRow("counted from the heading and blank lines")
            << "Code,Text,Qty\nA,x,lots\n\nB,x,5000\nC,x,2-3\nD,x,12.500" << Numbers{2, 5} << Numbers{4, 6}
            << Numbers{} << Numbers{};
        QTest::newRow("the first row too") << "A,x,5000\nB,x,2" << Numbers{} << Numbers{1} << Numbers{} << Numbers{};
        QTest::newRow("1000 is kept, 1001 capped")
            << "A,x,1000\nB,x,1001\nC,x,999" << Numbers{} << Numbers{2} << Numbers{} << Numbers{};
        // The quantity is rounded before it is compared with the limit: 1000.5 becomes 1001 and is
        // reported as capped alone, while 1000.4 becomes 1000 and is reported as rounded.
        QTest::newRow("1000.5 in a comma list is capped, 1000.4 rounded")
            << "A,x,1000.5\nB,x,1000.4" << Numbers{} << Numbers{1} << Numbers{2} << Numbers{};
        QTest::newRow("after a title") << "Prices\nA;x;2\nB;x;?" << Numbers{3} << Numbers{} << Numbers{} << Numbers{};
        // Rows are records and not lines of text: the first one runs over two lines, so B is row
        // 2, as in a spreadsheet.
        QTest::newRow("a quoted line break is one row")
            << "A,\"a\nb\",2\nB,x,y" << Numbers{2} << Numbers{} << Numbers{} << Numbers{};
        QTest::newRow("fractions rounded, either way")
            << "A;x;1,5\nB;x;2,5\nC;x;2,4\nD;x;3" << Numbers{} << Numbers{} << Numbers{1, 2, 3} << Numbers{};
        // 0.4 rounds to 0 but is reported as rounded and not as zero, because the cell itself did
        // not say 0. "00" did, so it is listed with the plain 0.
        QTest::newRow("zero, and a fraction that rounds to it")
            << "A,x,0\nB,x,0.4\nC,x,00" << Numbers{} << Numbers{} << Numbers{2} << Numbers{1, 3};
        QTest::newRow("a scientific thousand is no change, a tenth is rounded, too large unreadable")
            << "A,x,1e3\nB,x,1E-1\nC,x,1e999" << Numbers{3} << Numbers{} << Numbers{2} << Numbers{};
        QTest::newRow("a negative quantity cannot be read") << "A,x,-3" << Numbers{1} << Numbers{} << Numbers{} << Numbers{};
    }
    void changedQuantities()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, unread);
        QFETCH(QList<qsizetype>, capped);
        QFETCH(QList<qsizetype>, rounded);
        QFETCH(QList<qsizetype>, zero);
        const Rows::Import result = Rows::read(text);
        QCOMPARE(result.unreadQuantities, unread);
        QCOMPARE(result.cappedQuantities, capped);
        QCOMPARE(result.roundedQuantities, rounded);
        QCOMPARE(result.zeroQuantities, zero);
        QVERIFY(samePieceByPiece(text));
    }

    // Once the rows kept are enough, the rest are counted with their labels and their
    // quantities still reported, but not kept; the note counts every row.
    void enoughRows()
    {
        // By row number the text holds the heading in 1, A in 2, B in 3, C in 4, a blank line in
        // 5, D in 6 and E in 7.
        const QString text = QStringLiteral("Code,Text,Qty\nA,x,2\nB,x,3\nC,x,lots\n\nD,x,5000\nE");
        QList<qsizetype> asked;
        // Records how many rows were kept each time the reading asks. It ends at two, so A and B
        // are kept and C, D and E are counted only.
        const Rows::Import result = Rows::read(text, [&](const QList<LabelRow> &rows) {
            asked.append(rows.size());
            return rows.size() == 2;
        });
        QCOMPARE(summaries(result.rows), (QList<QStringList>{{"A", "x", "2", ""}, {"B", "x", "3", ""}}));
        // The question comes before a row is kept, first with none, and is not put again once the
        // answer was yes. A callback can therefore be costly without being run for the whole rest
        // of a long list.
        QCOMPARE(asked, (QList<qsizetype>{0, 1, 2}));
        QCOMPARE(result.rowsLeftOut, 3);
        // C has an unreadable quantity and counts 1, D asks for 5000 and counts the limit of 1000,
        // and E has no quantity and counts 1. The labels left out are thus counted after the same
        // corrections as the rows kept.
        QCOMPARE(result.labelsLeftOut, 1 + 1000 + 1);
        QCOMPARE(result.unreadQuantities, QList<qsizetype>{4});
        QCOMPARE(result.cappedQuantities, QList<qsizetype>{6});
        // Two rows kept and three left out make five.
        QVERIFY(Rows::importNote(result).startsWith(QStringLiteral("Added 5 rows.")));
        QVERIFY(samePieceByPiece(text, [](const QList<LabelRow> &rows) { return rows.size() == 2; }));
    }

    // Cuts a whole reading never meets: inside a quoted field over lines, between a doubled
    // quote's halves, between CR and LF, inside the spaces before a quote, inside the title and
    // the lines that confirm it, after a marker; and a table start that needs the whole text.
    void piecesReadAsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        // The last record holds a cell of four quotes, which stands for a single one. In pieces of
        // one character the reader cannot tell at a quote whether it closes the field or is the
        // first half of a pair, and has to wait for the next piece.
        QTest::newRow("quoted field over lines")
            << "Code,Text,Qty\r\nA1,\"one\r\ntwo \"\"x\"\"\r\nthree\",2\r\nA2,\"\"\"\",1\r\n" << 2;
        QTest::newRow("CR LF and lone CR") << "A,1\r\nB,2\rC,3\r\n\r\nD,4\r" << 4;
        QTest::newRow("spaces before a quote") << "A,    \"x, y\"  ,3\nB,   plain  ,4\n" << 2;
        QTest::newRow("marker, title and heading")
            << u"\uFEFFPrice list\r\nMarch\r\n\r\nCode;Name;Qty\r\nA;x;1.000\r\nB;y;2,5\r\nC;z;?\r\n"_qs << 3;
        QTest::newRow("title confirmed by ten lines")
            << "Prices\n" + QStringLiteral("A\tx\t2\n").repeated(12) << 12;
        // The open quote takes in the other two lines, so one row is left. The reader learns that
        // the quote is not closed only when it is finished.
        QTest::newRow("quote never closed") << "A,\"never closed\nB,2\nC,3\n" << 1;
        QTest::newRow("no separator") << "one\ntwo\nthree" << 3;
        // The heading cannot be judged until a record with a code arrives, so the reader has to
        // hold it back over the blank lines, however many pieces they come in.
        QTest::newRow("heading judged by the row after a blank line") << "Code,Qty\n\n\nA,x\n" << 1;
    }
    void piecesReadAsWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        // Fixes the result itself. The comparison below would also pass if both ways of reading
        // were wrong in the same manner.
        QCOMPARE(Rows::read(text).rows.size(), rows);
        QVERIFY(samePieceByPiece(text));
        // Read again with the rows being enough after the first, so that the counts of what is
        // left out also agree for each cut.
        QVERIFY(samePieceByPiece(text, [](const QList<LabelRow> &kept) { return kept.size() == 1; }));
    }

    // Every spreadsheet export, its bytes handed over in pieces, is refused or not, decoded and
    // read to rows as whole.
    void exportsInPieces()
    {
        const QDir folder(TestSupport::dataFile(QStringLiteral("csv")));
        const QStringList names = folder.entryList({QStringLiteral("*.csv")});
        // Guards the loop. With a wrong folder or pattern the list would be empty and the test
        // would pass without having read a file.
        QVERIFY(names.size() >= 48);
        for (const QString &name : names) {
            const QByteArray bytes = TestSupport::readFile(folder.filePath(name));
            const ListReading::Result whole = ListReading::read(bytes, name);
            // Comparing two refused or empty results would prove little, so each file must first
            // read to rows as a whole.
            QVERIFY2(!whole.problem && !whole.imported.rows.isEmpty(), qPrintable(name));
            for (const qsizetype size : pieceSizes) {
                int passes = 0;
                const ListReading::Result pieces = ListReading::read(
                    [&](const ListReading::OnPiece &onPiece) {
                        // The source is called once for each pass over the bytes, and each call
                        // has to start again at the first byte. The count is checked below.
                        ++passes;
                        for (qsizetype at = 0; at < bytes.size(); at += size)
                            onPiece(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
                        // Tells the reading that the bytes came through to their end;
                        // listReadingProblems covers the opposite answer.
                        return true;
                    },
                    name);
                const QString what = QStringLiteral("%1 in pieces of %2").arg(name).arg(size);
                // Two passes are expected for each file. A source that can be read only once would
                // not serve this overload, and a third pass would cost another reading of the
                // file.
                QCOMPARE(passes, 2);
                QVERIFY2(withoutIds(pieces.imported) == withoutIds(whole.imported), qPrintable(what));
                QVERIFY2(pieces.repairs == whole.repairs, qPrintable(what));
            }
        }
    }

    // Refusals and failures are the same whichever way the bytes come.
    void listReadingProblems()
    {
        // Hands over the bytes and then reports whether reading them succeeded. With readable
        // false the bytes have all arrived, so that the failure is known from the return value
        // alone.
        const auto problem = [](const QByteArray &bytes, bool readable) {
            return ListReading::read(
                [&](const ListReading::OnPiece &onPiece) {
                    // Pieces of three bytes cut through the eight-byte PNG signature, so a check
                    // that looks at the first piece alone would miss it. The template argument of
                    // std::min is needed because 3 is an int and the remaining size a qsizetype.
                    for (qsizetype at = 0; at < bytes.size(); at += 3)
                        onPiece(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(3, bytes.size() - at)));
                    return readable;
                },
                QStringLiteral("l.csv"));
        };
        // The PNG signature of eight bytes and four more. The length is given, so the array does
        // not depend on where a string ends.
        const QByteArray png("\x89PNG\r\n\x1A\n....", 12);
        QCOMPARE(problem(png, true).problem, std::optional(ListReading::Problem::refused));
        // The refusal has to carry the same sentence whether the bytes came whole or in pieces.
        QCOMPARE(problem(png, true).refusal, ListReading::read(png, QStringLiteral("l.csv")).refusal);
        // The length is given because the text holds a zero byte, at which the array would
        // otherwise end. That byte is what gets the list refused.
        QCOMPARE(problem(QByteArray("A,1\nB,\0\n", 9), true).problem, std::optional(ListReading::Problem::refused));
        // The bytes are fine in themselves, so the result shows that a failed reading is reported
        // as such and not as a short but complete list. The line below reads the same bytes
        // without the failure.
        QCOMPARE(problem(QByteArray("A,1\n"), false).problem, std::optional(ListReading::Problem::unreadable));
        QVERIFY(!problem(QByteArray("A,1\n"), true).problem);
    }

    void importNote_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<OptionalCells>("heading");
        QTest::addColumn<QString>("note");
        const QString skipped = QStringLiteral(" looked like column headings, so it was skipped.");
        QTest::newRow("one row") << 1 << OptionalCells() << "Added 1 row.";
        QTest::newRow("rows") << 12 << OptionalCells() << "Added 12 rows.";
        QTest::newRow("nothing") << 0 << OptionalCells() << "No codes were found in that file.";
        QTest::newRow("only a heading")
            << 0 << headingOf({"code", "text"})
            << "No codes were found in that file. The first line (code, text)" + skipped;
        // Four cells are shown, as many as a list has columns. The fifth, "Notes", is left out
        // without a mark.
        QTest::newRow("the first four cells")
            << 2 << headingOf({"Code", "Text", "Qty", "Type", "Notes"})
            << "Added 2 rows. The first line (Code, Text, Qty, Type)" + skipped;
        // 53 letters, a comma, a space and five digits make exactly 60 characters, the longest
        // heading shown whole. One digit more gives 61, and then the first 60 are followed by an
        // ellipsis.
        const QString sixty = QString(53, u'x') + QStringLiteral(", 34567");
        QTest::newRow("60 characters are shown whole")
            << 1 << headingOf({QString(53, u'x'), "34567"}) << "Added 1 row. The first line (" + sixty + ")" + skipped;
        QTest::newRow("61 characters are cut to 60")
            << 1 << headingOf({QString(53, u'x'), "345678"}) << "Added 1 row. The first line (" + sixty + u"…)"_qs + skipped;
        // 59 letters, an e and a combining accent are 61 UTF-16 units but 60 characters as a
        // reader sees them, so nothing is cut. With a y added the cut falls after the accent;
        // counting units would separate it from its letter.
        const QString accented = QString(59, u'x') + u"e\u0301"_qs;
        QTest::newRow("an accent is no character of its own")
            << 1 << headingOf({accented}) << "Added 1 row. The first line (" + accented + ")" + skipped;
        QTest::newRow("an accent is never cut off")
            << 1 << headingOf({accented + u'y'}) << "Added 1 row. The first line (" + accented + u"…)"_qs + skipped;
    }
    void importNote()
    {
        QFETCH(int, rows);
        QFETCH(OptionalCells, heading);
        QFETCH(QString, note);
        // The rows are default ones, as many as the case asks for, because the note needs their
        // number and not their content.
        QCOMPARE(Rows::importNote({.rows = QList<LabelRow>(rows), .heading = heading}), note);
    }

    // The sentences after the count, each for something the user would otherwise not see.
    void importNoteChanges_data()
    {
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QList<qsizetype>>("unread");
        QTest::addColumn<QList<qsizetype>>("capped");
        QTest::addColumn<TextFile::Repairs>("repairs");
        QTest::addColumn<QString>("note");
        using Numbers = QList<qsizetype>;
        // No repair was made, so the note has no sentence about the text's encoding.
        const TextFile::Repairs clean;
        QTest::newRow("one title line") << QStringList{"Price list March"} << Numbers{} << Numbers{} << clean
                                        << "Added 2 rows. The first line (Price list March) looked like a title, so it was skipped.";
        QTest::newRow("two title lines") << QStringList{"Shop 4", "March"} << Numbers{} << Numbers{} << clean
                                         << "Added 2 rows. The first 2 lines (Shop 4; March) looked like a title, so they were skipped.";
        QTest::newRow("one unread quantity") << QStringList{} << Numbers{4} << Numbers{} << clean
                                             << "Added 2 rows. Row 4 had a quantity that could not be read and was set to 1.";
        QTest::newRow("three unread quantities") << QStringList{} << Numbers{4, 9, 12} << Numbers{} << clean
                                                 << "Added 2 rows. 3 rows had a quantity that could not be read and were set to 1 (rows 4, 9, 12).";
        // Six rows are counted but five are named, and an ellipsis stands for the rest, which
        // keeps the note short for a long list.
        QTest::newRow("the first five rows are named")
            << QStringList{} << Numbers{} << Numbers{2, 3, 5, 7, 11, 13} << clean
            << u"Added 2 rows. 6 rows asked for more than 1,000 labels and were set to 1,000 (rows 2, 3, 5, 7, 11, …)."_qs;
        QTest::newRow("one capped quantity") << QStringList{} << Numbers{} << Numbers{3} << clean
                                             << "Added 2 rows. Row 3 asked for more than 1,000 labels and was set to 1,000.";
        QTest::newRow("stray bytes") << QStringList{} << Numbers{} << Numbers{} << TextFile::Repairs{.windows1252Bytes = true}
                                     << "Added 2 rows. Some characters were not valid UTF-8 and were read as Windows-1252.";
        QTest::newRow("Mac OS Roman") << QStringList{} << Numbers{} << Numbers{} << TextFile::Repairs{.codePage = TextFile::Encoding::macRoman}
                                      << "Added 2 rows. The text was read as Mac OS Roman, as older Mac programs save it.";
        // Two separate repairs give two sentences, so one does not hide the other.
        QTest::newRow("damaged UTF-16")
            << QStringList{} << Numbers{} << Numbers{}
            << TextFile::Repairs{.unpairedSurrogates = true, .oddByteDropped = true}
            << u"Added 2 rows. Some characters were not valid UTF-16 and were replaced by \"\uFFFD\". The file ended in "
               "the middle of a character, which was left out."_qs;
        // Fixes the order of the sentences: title, unread quantities, capped quantities, then the
        // encoding.
        QTest::newRow("all at once, in order")
            << QStringList{"Prices"} << Numbers{5} << Numbers{6} << TextFile::Repairs{.windows1252Bytes = true}
            << "Added 2 rows. The first line (Prices) looked like a title, so it was skipped. Row 5 had a quantity that "
               "could not be read and was set to 1. Row 6 asked for more than 1,000 labels and was set to 1,000. Some "
               "characters were not valid UTF-8 and were read as Windows-1252.";
    }
    // The sentences for what this reading decided or changed that the user would not see.
    void importNoteOfChoices_data()
    {
        // The whole import is a column here, so each case sets just the members it is about and
        // leaves the others at their defaults.
        QTest::addColumn<Rows::Import>("result");
        QTest::addColumn<TextFile::Repairs>("repairs");
        QTest::addColumn<QString>("note");
        const QList<LabelRow> two(2);
        QTest::newRow("rounded") << Rows::Import{.rows = two, .roundedQuantities = {4}} << TextFile::Repairs{}
                                 << "Added 2 rows. Row 4 had a quantity with a fraction and was rounded to a whole number.";
        QTest::newRow("many rounded")
            << Rows::Import{.rows = two, .roundedQuantities = {2, 3, 4, 5, 6, 7}} << TextFile::Repairs{}
            << u"Added 2 rows. 6 rows had a quantity with a fraction and were rounded to whole numbers (rows 2, 3, 4, 5, 6, …)."_qs;
        QTest::newRow("zeros") << Rows::Import{.rows = two, .zeroQuantities = {2, 9}} << TextFile::Repairs{}
                               << "Added 2 rows. 2 rows had a quantity of 0 and were set to 1 (rows 2, 9).";
        QTest::newRow("a title under the first line and a heading under it")
            << Rows::Import{.rows = two, .heading = QStringList{"Code", "Name"}, .title = {"Prices"}, .titleRows = {2}, .headingRow = 4}
            << TextFile::Repairs{}
            << "Added 2 rows. Line 2 (Prices) looked like a title, so it was skipped. Line 4 (Code, Name) looked like "
               "column headings, so it was skipped.";
        // Rows 1 and 3 are not adjacent, so they are named one by one; "The first 2 lines" would
        // take in the skipped row between them. The next case shows how three numbers are joined.
        QTest::newRow("titles apart")
            << Rows::Import{.rows = two, .title = {"Shop", "March"}, .titleRows = {1, 3}} << TextFile::Repairs{}
            << "Added 2 rows. Lines 1 and 3 (Shop; March) looked like a title, so they were skipped.";
        QTest::newRow("three titles apart")
            << Rows::Import{.rows = two, .title = {"Shop", "March", "Draft"}, .titleRows = {1, 3, 5}} << TextFile::Repairs{}
            << "Added 2 rows. Lines 1, 3, and 5 (Shop; March; Draft) looked like a title, so they were skipped.";
        // The tab appears in the sentence as the character itself, just as it stands in the file.
        QTest::newRow("the sep line")
            << Rows::Import{.rows = two, .separator = u'\t', .separatorLine = true} << TextFile::Repairs{}
            << "Added 2 rows. The first line (sep=\t) named the separator, so it was skipped.";
        QTest::newRow("Central European")
            << Rows::Import{.rows = two} << TextFile::Repairs{.codePage = TextFile::Encoding::windows1250}
            << "Added 2 rows. The text was read as Central European (Windows-1250).";
        QTest::newRow("Japanese")
            << Rows::Import{.rows = two} << TextFile::Repairs{.codePage = TextFile::Encoding::shiftJis}
            << "Added 2 rows. The text was read as Japanese (Shift-JIS).";
        QTest::newRow("DOS")
            << Rows::Import{.rows = two} << TextFile::Repairs{.codePage = TextFile::Encoding::cp850}
            << "Added 2 rows. The text was read as Western European (DOS, code page 850).";
    }
    void importNoteOfChoices()
    {
        QFETCH(Rows::Import, result);
        QFETCH(TextFile::Repairs, repairs);
        QFETCH(QString, note);
        QCOMPARE(Rows::importNote(result, repairs), note);
    }

    // Rows pasted rather than read from a file say so when none had a code.
    void importNoteOfCopiedText()
    {
        // The source changes the sentence for an empty result. Once a row was added, the last
        // check expects the same words as for a file.
        QCOMPARE(Rows::importNote(Rows::Import{}, {}, Rows::Source::copiedText),
                 QStringLiteral("No codes were found in the copied text."));
        QCOMPARE(Rows::importNote(Rows::Import{}), QStringLiteral("No codes were found in that file."));
        QCOMPARE(Rows::importNote(Rows::Import{.rows = QList<LabelRow>(1), .heading = std::nullopt}, {}, Rows::Source::copiedText),
                 QStringLiteral("Added 1 row."));
    }

    void importNoteChanges()
    {
        QFETCH(QStringList, title);
        QFETCH(QList<qsizetype>, unread);
        QFETCH(QList<qsizetype>, capped);
        QFETCH(TextFile::Repairs, repairs);
        QFETCH(QString, note);
        // titleRows is left empty, so the sentences for these cases have to speak of the first
        // line or lines without row numbers. Members not named here keep their defaults.
        const Rows::Import result{.rows = QList<LabelRow>(2), .heading = std::nullopt, .title = title,
                                  .unreadQuantities = unread, .cappedQuantities = capped};
        QCOMPARE(Rows::importNote(result, repairs), note);
    }

    // One sheet saved by LibreOffice Calc in each encoding and with each separator; the
    // variants LibreOffice cannot write are derived from its files.
    void spreadsheetExports_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Four encodings with three separators make twelve files, each of which has to give the
        // same rows.
        for (const char *encoding : {"utf8", "utf16", "windows1252", "macroman"})
            for (const char *separator : {"comma", "semicolon", "tab"}) {
                const QString name = QStringLiteral("labels-%1-%2.csv").arg(encoding, separator);
                QTest::newRow(qPrintable(name)) << fileBytes(name);
            }
        QTest::newRow("UTF-8 with a marker") << QByteArray("\xEF\xBB\xBF") + fileBytes("labels-utf8-semicolon.csv");
        // Drops the two-byte marker at the start of the file. What is left is plain little-endian
        // UTF-16, from which the next three cases are made.
        const QByteArray utf16 = fileBytes("labels-utf16-comma.csv").sliced(2);
        QTest::newRow("UTF-16 little-endian without a marker") << utf16;
        QTest::newRow("UTF-16 big-endian with a marker") << QByteArray("\xFE\xFF") + swappedPairs(utf16);
        // With neither marker nor file name to go by, the decoding has to find the byte order in
        // the bytes themselves.
        QTest::newRow("UTF-16 big-endian without a marker") << swappedPairs(utf16);
    }
    void spreadsheetExports()
    {
        QFETCH(QByteArray, bytes);
        const auto text = TextFile::decode(bytes);
        QVERIFY(text);
        const Rows::Import result = Rows::read(*text);
        QCOMPARE(result.heading, headingOf({"Code", "Text", "Quantity", "Type"}));
        // The cells are chosen to hurt: leading zeros that a number would lose, a comma and a
        // semicolon within one text, quotes, a line break, and accented letters that differ in
        // bytes between the encodings.
        const QList<QStringList> expected = {
            {"00012345", "Café crème", "2", "code128"},
            {"4006381333931", "Water, still; 1.5 l", "12", "ean13"},
            {"0042", "He said \"hi\"", "3", ""},
            {"ABC-7", "Façade\nLine two", "1", "qr"},
            {"https://example.com/?q=a,b", "Brûlée, à la carte", "8", "qr"},
        };
        QCOMPARE(summaries(result.rows), expected);
    }

    // One stock sheet as English, German and French users keep it, saved by LibreOffice Calc in
    // each encoding and with each separator: headings in their language, thousands grouped with
    // ",", "." or a no-break space, a decimal comma or point.
    void localeExports_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("heading");
        QTest::addColumn<bool>("macRoman");
        const QMap<QString, QStringList> headings = {
            {"en", {"Code", "Item", "Quantity", "Type"}},
            {"de", {"Strichcode", "Artikel", "Menge", "Typ"}},
            {"fr", {"Code-barres", "Article", "Quantité", "Type"}},
        };
        // Three locales, four encodings and three separators make 36 files. A name is built from
        // all three parts, so a file missing from the set stops the run in fileBytes().
        for (const QString &locale : headings.keys())
            for (const char *encoding : {"utf8", "utf16", "windows1252", "macroman"})
                for (const char *separator : {"comma", "semicolon", "tab"}) {
                    const QString name = QStringLiteral("stock-%1-%2-%3.csv").arg(locale, encoding, separator);
                    // Only the Mac OS Roman files are to be reported as read in a code page. The
                    // others, Windows-1252 among them, are expected to need no mention.
                    QTest::newRow(qPrintable(name)) << fileBytes(name) << headings[locale] << (qstrcmp(encoding, "macroman") == 0);
                }
        const QByteArray utf16 = fileBytes("stock-de-utf16-comma.csv").sliced(2);
        QTest::newRow("German UTF-16 little-endian without a marker") << utf16 << headings["de"] << false;
        QTest::newRow("German UTF-16 big-endian without a marker") << swappedPairs(utf16) << headings["de"] << false;
    }
    void localeExports()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, heading);
        QFETCH(bool, macRoman);
        const auto decoded = TextFile::decoded(bytes);
        QVERIFY(decoded);
        // Compares the whole struct, so a repair reported by mistake fails here too and not just a
        // wrong code page.
        QCOMPARE(decoded->repairs, TextFile::Repairs{.codePage = macRoman ? std::optional(TextFile::Encoding::macRoman) : std::nullopt});
        const Rows::Import result = Rows::read(decoded->text);
        QCOMPARE(result.heading, OptionalCells(heading));
        const QList<QStringList> expected = {
            {"4006381333931", "Crème brûlée", "1000", "ean13"},
            {"ABC-7", "Straße, Müller", "1000", "code128"},
            {"00012345", "Genève; été", "3", ""},
            {"Zürich", "Façade", "7", "qr"},
        };
        QCOMPARE(summaries(result.rows), expected);
        // The heading is row 1, so row 3 is ABC-7. Its 1000 is the limit applied to a larger
        // quantity, while the 1000 in row 2 was written in the file, grouped as the locale does
        // it.
        QCOMPARE(result.cappedQuantities, QList<qsizetype>{3});
        QVERIFY(result.unreadQuantities.isEmpty());
    }

    // The stock sheet under a title row and an empty row, as users in eleven more locales keep
    // it, saved by LibreOffice Calc as UTF-8 and in the code pages their desktops save CSV in:
    // read with the text, headings and quantities the sheet held, on a desktop of the sheet's
    // language and on one of none.
    void codePageExports_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<OptionalEncoding>("codePage");
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QStringList>("heading");
        QTest::addColumn<QList<QStringList>>("rows");
        // One stock sheet in one language: the cells it must give, and the files it was saved to.
        struct Sheet {
            const char *name;
            const char *locale;
            QStringList title;
            QStringList heading;
            QStringList texts; // the four item texts, then the last row's code
            // The ending of each file name and the code page the decoding must report for it. An
            // empty one means that none is reported, as for UTF-8 and Windows-1252.
            QList<std::pair<const char *, OptionalEncoding>> files;
        };
        using E = TextFile::Encoding;
        const OptionalEncoding none;
        const QList<Sheet> sheets = {
            {"es", "es_ES", {"Inventario"}, {"Código", "Descripción", "Cantidad", "Tipo"},
             {"Jamón ibérico", "Niño, señal", "Año; añejo", "Piña", "Señor"},
             {{"utf8-semicolon", none}, {"windows1252-semicolon", none}, {"cp850-semicolon", E::cp850}}},
            {"it", "it_IT", {"Inventario"}, {"Codice", "Descrizione", "Quantità", "Tipo"},
             {"Caffè", "Perché, città", "Più; già", "Virtù", "Città"},
             {{"utf8-semicolon", none}, {"windows1252-semicolon", none}}},
            {"nl", "nl_NL", {"Voorraadlijst"}, {"Code", "Omschrijving", "Aantal", "Type"},
             {"Crème brûlée", "Ideeën, café", "Één; twee", "Coöperatie", "Coöp"},
             {{"utf8-semicolon", none}, {"windows1252-semicolon", none}}},
            {"pl", "pl_PL", {"Stan magazynu"}, {"Kod kreskowy", "Nazwa", "Ilość", "Typ"},
             {"Łódź", "Źródło, żółć", "Gęś; ślub", "Świeże", "Łódź"},
             {{"utf8-semicolon", none}, {"windows1250-semicolon", E::windows1250}}},
            {"sv", "sv_SE", {"Lagerlista"}, {"Streckkod", "Benämning", "Antal", "Typ"},
             {"Smörgåsbord", "Åsa, Öland", "Väg; ö", "Ärlig", "Göteborg"},
             {{"utf8-semicolon", none}, {"windows1252-semicolon", none}, {"macroman-semicolon", E::macRoman}}},
            {"pt_BR", "pt_BR", {"Estoque"}, {"Código", "Descrição", "Quantidade", "Tipo"},
             {"Pão de açúcar", "Maçã, limão", "Não; já", "Coração", "São"},
             {{"utf8-semicolon", none}, {"windows1252-semicolon", none}}},
            {"ru", "ru_RU", {"Остатки"}, {"Штрихкод", "Наименование", "Количество", "Тип"},
             {"Молоко", "Хлеб, ржаной", "Сыр; твёрдый", "Яблоко", "Москва"},
             {{"utf8-semicolon", none}, {"windows1251-semicolon", E::windows1251}}},
            {"tr", "tr_TR", {"Stok listesi"}, {"Barkod", "Ürün adı", "Miktar", "Tür"},
             {"Çay", "Şeker, ığdır", "Güneş; ılık", "İncir", "Iğdır"},
             {{"utf8-semicolon", none}, {"windows1254-semicolon", E::windows1254}}},
            {"ja", "ja_JP", {"在庫一覧"}, {"バーコード", "商品名", "数量", "種類"},
             {"日本語", "牛乳、低脂肪", "りんご；青森", "お茶", "東京"},
             {{"utf8-semicolon", none}, {"utf8-comma", none}, {"shiftjis-semicolon", E::shiftJis},
              {"shiftjis-comma", E::shiftJis}}},
            {"cs", "cs_CZ", {"Sklad"}, {"Čárový kód", "Název", "Množství", "Typ"},
             {"Žluťoučký kůň", "Řeřicha, čaj", "Příliš; ďábel", "Šťovík", "Plzeň"},
             {{"utf8-semicolon", none}, {"windows1250-semicolon", E::windows1250}}},
            {"el", "el_GR", {"Απόθεμα"}, {"Κωδικός", "Περιγραφή", "Ποσότητα", "Τύπος"},
             {"Γάλα", "Ψωμί, σίκαλη", "Τυρί; σκληρό", "Μήλο", "Αθήνα"},
             {{"utf8-semicolon", none}, {"windows1253-semicolon", E::windows1253}}},
        };
        for (const Sheet &sheet : sheets) {
            const QStringList &t = sheet.texts;
            // Codes, quantities and types are the same for each language. The last row also has
            // its code in the language, t[4], next to its text t[3], so a wrongly decoded code is
            // noticed as well as a wrong text.
            const QList<QStringList> rows = {
                {"4006381333931", t[0], "1000", "ean13"},
                {"ABC-7", t[1], "1000", "code128"},
                {"00012345", t[2], "3", ""},
                {t[4], t[3], "7", "qr"},
            };
            for (const auto &[file, codePage] : sheet.files) {
                const QString name = QStringLiteral("stock-%1-%2.csv").arg(QLatin1String(sheet.name), QLatin1String(file));
                // Each of the 26 files is read twice, which makes 52 cases. The C locale gives the
                // decoding no language to lean on, so the code page has to be found from the bytes
                // alone.
                for (const QString &locale : {QString::fromLatin1(sheet.locale), QStringLiteral("C")})
                    QTest::addRow("%s on %s", qPrintable(name), qPrintable(locale))
                        << fileBytes(name) << locale << codePage << sheet.title << sheet.heading << rows;
            }
        }
    }
    void codePageExports()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        QFETCH(OptionalEncoding, codePage);
        QFETCH(QStringList, title);
        QFETCH(QStringList, heading);
        QFETCH(QList<QStringList>, rows);
        // The locale stands in for the language of the user's desktop, so the test does not depend
        // on the machine it runs on.
        const auto decoded = TextFile::decoded(bytes, QLocale(locale));
        QVERIFY(decoded);
        QCOMPARE(decoded->repairs.codePage, codePage);
        const Rows::Import result = Rows::read(decoded->text);
        QCOMPARE(result.title, title);
        // The title is row 1, the empty row 2, the heading 3 and the data 4 to 7. So the capped
        // quantity in row 5 belongs to ABC-7 and the rounded one in row 6 to 00012345.
        QCOMPARE(result.titleRows, QList<qsizetype>{1});
        QCOMPARE(result.heading, OptionalCells(heading));
        QCOMPARE(result.headingRow, 3);
        QCOMPARE(summaries(result.rows), rows);
        QCOMPARE(result.cappedQuantities, QList<qsizetype>{5});
        QCOMPARE(result.roundedQuantities, QList<qsizetype>{6});
        QVERIFY(result.unreadQuantities.isEmpty() && result.zeroQuantities.isEmpty());
    }

    // Files made by hand in the shapes Excel (for Windows, as CSV UTF-8, for Mac), Google Sheets
    // and Numbers save: each read, through the file reading the window uses, to the rows the
    // sheet held, its title and heading skipped and every changed quantity named.
    void handMadeExports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<OptionalEncoding>("codePage");
        QTest::addColumn<bool>("separatorLine");
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QStringList>("heading");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("note");
        // The rows that the French, English and German sheets share; the English one adds a fifth.
        const QList<QStringList> stock = {
            {"4006381333931", "Crème brûlée", "1000", "ean13"},
            {"ABC-7", "Straße, Müller", "1000", "code128"},
            {"00012345", "Genève; été", "3", ""},
            {"Zürich", "Façade", "7", "qr"},
        };
        // The "sep=" line is row 1, the title 2, an empty row 3 and the heading 4, so the data
        // begin in row 5 and the changed quantities are in rows 6 and 7. The file is in
        // Windows-1252, for which no code page is reported.
        QTest::newRow("Excel, French") << "excel-fr-windows1252.csv" << OptionalEncoding() << true << QStringList{"Inventaire"}
                                       << QStringList{"Code-barres", "Désignation", "Quantité", "Type"} << stock
                                       << "Added 4 rows. The first line (sep=;) named the separator, so it was skipped. "
                                          "Line 2 (Inventaire) looked like a title, so it was skipped. Line 4 (Code-barres, "
                                          "Désignation, Quantité, Type) looked like column headings, so it was skipped. "
                                          "Row 6 asked for more than 1,000 labels and was set to 1,000. Row 7 had a quantity "
                                          "with a fraction and was rounded to a whole number.";
        QTest::newRow("Excel for Mac, Swedish")
            << "excel-mac-sv-macroman.csv" << OptionalEncoding(TextFile::Encoding::macRoman) << false
            << QStringList{"Lagerlista"} << QStringList{"Streckkod", "Benämning", "Antal", "Typ"}
            << QList<QStringList>{{"4006381333931", "Smörgåsbord", "1000", "ean13"},
                                  {"ABC-7", "Åsa, Öland", "1000", "code128"},
                                  {"00012345", "Väg; ö", "3", ""},
                                  {"Göteborg", "Ärlig", "7", "qr"}}
            << "Added 4 rows. The first line (Lagerlista) looked like a title, so it was skipped. Line 3 (Streckkod, "
               "Benämning, Antal, Typ) looked like column headings, so it was skipped. Row 5 asked for more than 1,000 "
               "labels and was set to 1,000. Row 6 had a quantity with a fraction and was rounded to a whole number. The "
               "text was read as Mac OS Roman, as older Mac programs save it.";
        // The added fifth row is row 8 of the file. Its quantity was 0, so it comes out as 1 and
        // has a sentence of its own at the end of the note.
        QTest::newRow("Excel, English, CSV UTF-8")
            << "excel-en-utf8.csv" << OptionalEncoding() << false << QStringList{"Stock list"}
            << QStringList{"Code", "Item", "Quantity", "Type"} << stock + QList<QStringList>{{"SKU-9", "Sample", "1", ""}}
            << "Added 5 rows. The first line (Stock list) looked like a title, so it was skipped. Line 3 (Code, Item, "
               "Quantity, Type) looked like column headings, so it was skipped. Row 5 asked for more than 1,000 labels "
               "and was set to 1,000. Row 6 had a quantity with a fraction and was rounded to a whole number. Row 8 had "
               "a quantity of 0 and was set to 1.";
        QTest::newRow("Google Sheets, Dutch")
            << "googlesheets-nl.csv" << OptionalEncoding() << false << QStringList{"Voorraadlijst"}
            << QStringList{"Code", "Omschrijving", "Aantal", "Type"}
            << QList<QStringList>{{"4006381333931", "Crème brûlée", "1000", "ean13"},
                                  {"ABC-7", "Ideeën, café", "1000", "code128"},
                                  {"00012345", "Één; twee", "3", ""},
                                  {"Coöp", "Coöperatie", "7", "qr"}}
            << "Added 4 rows. The first line (Voorraadlijst) looked like a title, so it was skipped. Line 3 (Code, "
               "Omschrijving, Aantal, Type) looked like column headings, so it was skipped. Row 5 asked for more than "
               "1,000 labels and was set to 1,000. Row 6 had a quantity with a fraction and was rounded to a whole number.";
        QTest::newRow("Numbers, German")
            << "numbers-de.csv" << OptionalEncoding() << false << QStringList{"Tabelle 1"}
            << QStringList{"Strichcode", "Artikel", "Menge", "Typ"} << stock
            << "Added 4 rows. The first line (Tabelle 1) looked like a title, so it was skipped. Line 2 (Strichcode, "
               "Artikel, Menge, Typ) looked like column headings, so it was skipped. Row 4 asked for more than 1,000 "
               "labels and was set to 1,000. Row 5 had a quantity with a fraction and was rounded to a whole number.";
    }
    void handMadeExports()
    {
        QFETCH(QString, name);
        QFETCH(OptionalEncoding, codePage);
        QFETCH(bool, separatorLine);
        QFETCH(QStringList, title);
        QFETCH(QStringList, heading);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, note);
        // Goes through the reading by path instead of decoding and reading in two steps. The next
        // line keeps a reference into this object, so the object has to stay alive to the end of
        // the test.
        const ListReading::File file = ListReading::readFile(TestSupport::dataFile(QStringLiteral("csv/") + name));
        const ListReading::Result &list = file.list;
        QVERIFY(!list.problem);
        QVERIFY(list.reading);
        QCOMPARE(list.repairs.codePage, codePage);
        QCOMPARE(list.imported.separatorLine, separatorLine);
        QCOMPARE(list.imported.title, title);
        QCOMPARE(list.imported.heading, OptionalCells(heading));
        QCOMPARE(summaries(list.imported.rows), rows);
        // The note needs both results: the import for rows, title, heading and quantities, and the
        // repairs for the sentence about the encoding.
        QCOMPARE(Rows::importNote(list.imported, list.repairs), note);
    }

    // Random bytes, and the fixtures with random damage, are always read to rows a list can
    // hold. Seeded, so that a failure can be repeated.
    void anyBytesReadToSoundRows()
    {
        // All choices below draw from this one generator, so a call added or removed in between
        // changes the bytes of every later round.
        QRandomGenerator random(20261216);
        QList<QByteArray> seeds;
        for (const char *name : {"labels-utf8-comma.csv", "labels-utf16-tab.csv", "labels-macroman-semicolon.csv"})
            seeds.append(fileBytes(name));
        // Bytes that change how a text is read: the quote, separators, line ends, space and zero,
        // then 0xEF, 0xFE and 0xFF from the encoding markers, and 0xD8 and 0xDC, the high bytes of
        // UTF-16 surrogates. The braces add no closing zero, so sizeof counts just these 13.
        const char interesting[] = {'"', ',', ';', '\t', '\r', '\n', ' ', '\0', char(0xEF), char(0xFE), char(0xFF), char(0xD8), char(0xDC)};
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes;
            // Every third round starts from random bytes, the other two from a damaged fixture.
            // Pure noise seldom holds a sound table, and damage to a real one reaches the later
            // steps of the reading.
            if (round % 3 == 0) {
                // The length is 0 to 599, so empty input can occur too.
                bytes.resize(random.bounded(600));
                // About one byte in four is taken from the list above, because quotes and line
                // ends would be rare among evenly spread values.
                for (char &b : bytes)
                    b = random.bounded(4) == 0 ? interesting[random.bounded(int(sizeof interesting))]
                                               : char(random.bounded(256));
            } else {
                bytes = seeds[random.bounded(seeds.size())];
                // One to seven changes are made to a copy, so the seeds stay whole for later
                // rounds. The loop stops once the bytes are used up, because there is no position
                // left to draw.
                for (int m = random.bounded(1, 8); m > 0 && !bytes.isEmpty(); --m) {
                    const qsizetype at = random.bounded(bytes.size());
                    switch (random.bounded(4)) {
                    case 0: bytes[at] = char(random.bounded(256)); break;
                    case 1: bytes.insert(at, interesting[random.bounded(int(sizeof interesting))]); break;
                    case 2: bytes.remove(at, random.bounded(1, 8)); break;
                    // Copies up to 39 bytes from one place to another, which can repeat half a
                    // record or shift UTF-16 text by an odd byte.
                    default: bytes.insert(at, bytes.mid(random.bounded(bytes.size()), random.bounded(1, 40))); break;
                    }
                }
            }
            const auto text = TextFile::decode(bytes);
            // Mac OS Roman reads any bytes; only text holding U+0000 is refused.
            QVERIFY2(text || bytes.contains('\0'), bytes.toHex().constData());
            if (!text)
                continue;
            // One random cut of 1 to 39 characters for each round, compared with the whole
            // reading. The message holds the bytes in hex and the size, enough to repeat the
            // failure alone.
            const qsizetype size = random.bounded(1, 40);
            QVERIFY2(withoutIds(readInPieces(*text, size)) == withoutIds(Rows::read(*text)),
                     qPrintable(QStringLiteral("%1 in pieces of %2").arg(QLatin1String(bytes.toHex())).arg(size)));
            // What must hold for a row whatever the bytes were: it has a code, code and text carry
            // no blanks at their ends, and the quantity lies between 1 and 1000.
            for (const LabelRow &row : Rows::read(*text).rows) {
                QVERIFY(!row.code.isEmpty());
                QCOMPARE(Blanks::trimmed(row.code), row.code);
                QCOMPARE(Blanks::trimmed(row.text), row.text);
                QVERIFY(row.quantity >= 1 && row.quantity <= 1000);
            }
        }
    }
};

// Supplies main() with a QCoreApplication and no GUI, so the tests run without a display. The
// include below it is needed because the Q_OBJECT class is defined in a source file, whose
// generated code has to be compiled along with it.
QTEST_GUILESS_MAIN(RowsTest)
#include "tst_rows.moc"
