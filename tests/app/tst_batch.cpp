// quillmark-batch as a user runs it: inputs, settings, the check lines, the files it writes,
// its exit status and its one-line errors.
#include "checks.h"
#include "pdftools.h"
#include "testsupport.h"

#include "barcode/encoded.h"
#include "doc/docfile.h"
#include "sheet/geometry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using TestSupport::readFile;
using TestSupport::row;
using TestSupport::writeFile;

// The status stays -1 when the command does not end by itself, which matches none of the statuses
// the tests expect, so a crash or a hang fails the first comparison.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The tests' own sheet catalogue, and a folder of the user's own templates.
QString catalogueFolder() { return TestSupport::dataFile(QStringLiteral("catalogue")); }
// Where batch() tells the command to look for the user's own templates. The default keeps the
// templates of whoever runs the tests out of the sheet counts. A test that points it elsewhere has
// to put it back, since the tests after it share it.
QString userConfig = QStringLiteral("/nonexistent");

// Runs the command to its end and returns its status and both outputs, kept apart because many
// tests compare each one exactly. The defaults give English texts and the tests' own catalogue; a
// test names another locale or folder only when that is what it looks at.
Run batch(const QStringList &arguments, const QString &locale = QStringLiteral("en_US.UTF-8"),
          const QString &catalogue = catalogueFolder())
{
    QProcess process;
    // Starts from the real environment, so the command still finds its libraries, and then
    // replaces just what would make results differ between machines. LC_ALL is used because it
    // overrides LANG and the other LC_ variables, and the two XDG folders decide which sheet
    // templates are found.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), catalogue);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), userConfig);
    process.setProcessEnvironment(environment);
    process.start(TestSupport::batchPath(), arguments);
    // A command that cannot start, runs past two minutes or dies from a signal gives the default
    // Run, so no half-read output is compared.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Empty parts are dropped, so the newline that ends the output does not count as one more line.
// Blank lines are therefore not noticed by tests that compare through this.
QStringList lines(const QString &text) { return text.split(u'\n', Qt::SkipEmptyParts); }

// The advice that ends a summary. It begins with a space because the tests append it straight to
// the sentence before it.
const QString printLine = QStringLiteral(" Print at 100% (actual size), not 'fit to page'.");

} // namespace

// The tests run one after another in the order declared and share one temporary folder, where
// names such as list.csv and out.pdf are used again and again. Each test therefore writes its own
// inputs, and one that checks that a file was not written removes an older one first.
class BatchTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Only builds the name. Nothing is created, so it also serves for files that are meant to be
    // missing.
    QString path(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    // The help is checked for the options and sheet ids it must mention, not for its whole text,
    // so its wording can change without touching this test.
    void helpAndVersion()
    {
        const Run help = batch({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        for (const char *option : {"--doc", "--csv", "--sheet", "--type", "--start", "--no-text", "--dpi",
                                      "--no-borders", "--write-doc", "--check", "--pdf", "--png",
                                      "--page", "--ppmm", "--list-sheets", "roll-100x50", "a4-65"})
            QVERIFY2(help.out.contains(option), qPrintable(option));
        // The built-in sheets by the id --sheet takes, then the name as the user's language has it.
        QVERIFY(help.out.contains(QStringLiteral("\n  a4-21           A4, 21 labels, 63.5 x 38.1 mm\n")));
        // The same sheet in German keeps its id in the first column, while its name gets a decimal
        // comma and German words. The column width is part of the comparison.
        const Run german = batch({QStringLiteral("--help")}, QStringLiteral("de_DE.UTF-8"));
        QVERIFY2(german.out.contains(QStringLiteral("\n  a4-21           A4, 21 Etiketten, 63,5 x 38,1 mm\n")), qPrintable(german.out));
        QVERIFY(german.out.contains(QStringLiteral("\n  roll-4x6        Versandetikett, 4 x 6 Zoll\n")));
        const Run version = batch({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        // The version comes from the build's definition, so a new release needs no change here.
        // The comparison is exact, final newline included.
        QCOMPARE(version.out, QStringLiteral("quillmark-batch %1\n").arg(QUILLMARK_VERSION));
    }

    // Bad arguments and unreadable input: status 2, nothing on standard output, one line on
    // standard error, and no file written.
    void refusals_data()
    {
        // Each row gives the arguments and the sentence expected after the command's name. File
        // names are written bare in both; refusals() puts the temporary folder before them. An
        // argument with a dot is taken for a file name there, so a new row must not use a dot in
        // any other kind of value.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown argument") << QStringList{"--colour"} << "Unknown argument: --colour (see --help).";
        QTest::newRow("missing value") << QStringList{"--check", "--doc"} << "--doc needs a value.";
        // An unknown sheet is answered with the three nearest names, so these rows depend on the
        // built-in list and on the tests' catalogue. Adding a sheet to either can change the
        // expected sentences.
        QTest::newRow("unknown sheet") << QStringList{"--sheet", "a5-8"}
                                       << "There is no sheet \"a5-8\". The closest are \"a4-1\", \"a4-21\", and \"a4-24\" "
                                          "(--list-sheets lists them all).";
        QTest::newRow("unknown catalogue sheet")
            << QStringList{"--sheet", "testa 516"}
            << "There is no sheet \"testa 516\". The closest are \"Testa 5160\", \"Testa 80\", and \"Testa OV-6\" "
               "(--list-sheets lists them all).";
        // This sheet is left out of the catalogue, so it has to be treated like any unknown name
        // and must not turn up among the suggestions either.
        QTest::newRow("left-out catalogue sheet")
            << QStringList{"--sheet", "Beta Labels CD-2"}
            << "There is no sheet \"Beta Labels CD-2\". The closest are \"Beta Labels PC-1\", \"Beta Labels J8160\", "
               "and \"Beta Labels L7160\" (--list-sheets lists them all).";
        // Compared by its start alone, it is nearest the first names holding an x.
        QTest::newRow("a name of 100 000 characters")
            << QStringList{"--sheet", QString(100000, u'x')}
            << "There is no sheet \"" + QString(100000, u'x') +
                   "\". The closest are \"roll-50x25\", \"roll-40x30\", and \"roll-57x32\" (--list-sheets lists them all).";
        // The name is quoted back as typed, and the user is sent to the list of types in the help.
        QTest::newRow("unknown type") << QStringList{"--type", "PDF417"} << "\"PDF417\" is not a barcode type (--help lists them).";
        QTest::newRow("start 0") << QStringList{"--start", "0"} << "--start needs a whole number of at least 1, not \"0\".";
        // 71 is the number just below the lowest resolution accepted, 72, so this row pins the
        // lower limit.
        QTest::newRow("dpi too coarse") << QStringList{"--dpi", "71"}
                                        << "--dpi needs a resolution from 72 to 4800 dots per inch, or 0, not \"71\".";
        // The command takes a bare number only, unlike SheetForm::setPrinterResolution, which also
        // accepts the unit.
        QTest::newRow("dpi with its unit") << QStringList{"--dpi", "203dpi"}
                                           << "--dpi needs a resolution from 72 to 4800 dots per inch, or 0, not \"203dpi\".";
        QTest::newRow("page not a number") << QStringList{"--png", "x.png", "--page", "two"}
                                           << "--page needs a whole number of at least 1, not \"two\".";
        QTest::newRow("ppmm 0") << QStringList{"--png", "x.png", "--ppmm", "0"} << "--ppmm needs a number above 0, not \"0\".";
        // The value 3 would be accepted with --png. The refusal is about the missing option, not
        // the number.
        QTest::newRow("ppmm without png") << QStringList{"--ppmm", "3"} << "--page and --ppmm belong to --png.";
        // The system's own reason ends the line, which is in English because batch() sets the
        // locale.
        QTest::newRow("missing document") << QStringList{"--doc", "missing.json", "--pdf", "out.pdf"}
                                          << "missing.json could not be read: No such file or directory";
        QTest::newRow("not a document") << QStringList{"--doc", "list.csv", "--pdf", "out.pdf"}
                                        << "list.csv is not a Quillmark document.";
        QTest::newRow("missing CSV") << QStringList{"--csv", "missing.csv", "--pdf", "out.pdf"}
                                     << "missing.csv could not be read: No such file or directory";
        // The two labels of list.csv fit on one sheet, so sheet 2 does not exist. This is known
        // only after the list has been read, which makes it the one row whose import note comes
        // before the error.
        QTest::newRow("page past the end") << QStringList{"--csv", "list.csv", "--png", "out.png", "--page", "2"}
                                           << "There is no sheet 2: the document has 1.";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Written for all the rows, including the one that passes it to --doc to see a CSV list
        // turned away as a document.
        QVERIFY(writeFile(path("list.csv"), "A,Apple\nB,Banana\n"));
        // A file left by an earlier row or test would look like one written by this run.
        QFile::remove(path("out.pdf"));
        QFile::remove(path("out.png"));
        // Turns bare file names into paths in the temporary folder: "out.pdf" gets the folder in
        // front, while "a5-8" and "203dpi" have no dot and stay as they are.
        for (QString &argument : arguments)
            if (argument.contains(u'.'))
                argument = path(argument);
        const Run run = batch(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // Two lines are expected only when list.csv is given together with --csv. As --doc it is
        // refused before any row is added, so no note is printed.
        const QStringList errors = lines(run.err);
        // The import note of a list read comes first.
        QCOMPARE(errors.size(), arguments.contains(path(QStringLiteral("list.csv"))) &&
                                        arguments.contains(QStringLiteral("--csv")) ? 2 : 1);
        // Makes the same change to the sentence as was made to the arguments: "missing.json"
        // becomes the folder's path followed by missing.json. The words are replaced wherever they
        // stand, so an expected sentence must not use "missing" in its ordinary sense.
        message.replace(QStringLiteral("missing"), path(QStringLiteral("missing")))
            .replace(QStringLiteral("list.csv"), path(QStringLiteral("list.csv")));
        // The last line is compared because an import note may stand before it.
        QCOMPARE(errors.last(), QStringLiteral("quillmark-batch: ") + message);
        QVERIFY(!QFile::exists(path("out.pdf")) && !QFile::exists(path("out.png")));
    }

    // The CSV note names what the reading changed, the file's encoding included, and a code
    // with a character no one sees gets a --check line that names it and stays one line.
    void csvNoteAndUnseenCharacters()
    {
        // The literal is cut after the byte escapes because a hexadecimal escape takes in every
        // hex digit that follows; without the cut, the A and B of the code would become part of
        // the escape. The bytes are not valid UTF-8, so the reading has to find the older
        // encoding.
        QVERIFY(writeFile(path("list.csv"), "Price list March\nCaf\x8E" "AB\xCA" "1,Cr\x8Fme,2\nB-2,x,lots\n"));
        const Run run = batch({"--csv", path("list.csv"), "--type", "Code 128", "--check"});
        // Row 1 cannot be made, and one such row is enough for status 1.
        QCOMPARE(run.status, 1);
        // The note counts lines of the file, title included: the quantity "lots" is on the third
        // line and is called row 3. The check below counts rows of the document, where the line
        // after the title is row 1.
        QCOMPARE(lines(run.err), QStringList{"Added 2 rows. The first line (Price list March) looked like a title, so "
                                             "it was skipped. Row 3 had a quantity that could not be read and was set "
                                             "to 1. The text was read as Mac OS Roman, as older Mac programs save it."});
        // The code holds both an é and a non-breaking space, and the line names only the é, which
        // stands first.
        QCOMPARE(lines(run.out).first(),
                 QStringLiteral("row 1: error: The character \"é\" cannot go in a Code 128 barcode."));
        // Now the non-breaking space is the only character Code 128 cannot take, written as its
        // two UTF-8 bytes. It must be called by its name, since printing it would show the user
        // nothing but a gap.
        QVERIFY(writeFile(path("list.csv"), "AB\xC2\xA0" "1,x\n"));
        const Run unseen = batch({"--csv", path("list.csv"), "--type", "Code 128", "--check"});
        QCOMPARE(lines(unseen.out).first(),
                 QStringLiteral("row 1: error: The code contains a non-breaking space, which cannot go in a Code 128 "
                                "barcode."));
    }

    // A file that is clearly not a list is refused with what it is, and nothing is written.
    void notAList_data()
    {
        // The sentences are given whole, because they are all the user gets to understand what was
        // picked by mistake.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("PNG") << "notalist/labels.png" << "This is a picture, not a CSV list.";
        QTest::newRow("ZIP") << "notalist/labels.zip" << "This is a compressed archive, not a CSV list.";
        // The old binary workbook is refused with advice on how to save it as CSV, while the newer
        // kinds, xlsx and ods, are read as lists, as listReading() shows.
        QTest::newRow("xls") << "workbook/cells.xls"
                             << "This is a spreadsheet file, not a CSV list. In your spreadsheet program choose "
                                "Save As and the CSV format.";
        // A small file that unpacks to a huge one must be turned away by its unpacked size, with
        // nothing added, instead of filling the memory.
        QTest::newRow("zip bomb") << "workbook/bomb.xlsx"
                                  << "This workbook unpacks to more than 256 MB, far more than a list of labels, so "
                                     "nothing was added.";
    }
    void notAList()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QString list = TestSupport::dataFile(file);
        QFile::remove(path("out.pdf"));
        const Run run = batch({"--csv", list, "--pdf", path("out.pdf")});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // The whole of standard error is this one line, so it also proves that no import note was
        // printed for a file that was refused.
        QCOMPARE(lines(run.err), QStringList{QStringLiteral("quillmark-batch: ") + list + QStringLiteral(": ") + message});
        QVERIFY(!QFile::exists(path("out.pdf")));
    }

    // A workbook is a list as a CSV file is: --list and --csv alike, its first worksheet or the
    // one --worksheet names; a worksheet it lacks is refused with the names it has. The reading
    // may be chosen: encoding, separator, first row, columns.
    void listReading_data()
    {
        // The columns hold the arguments, the codes the document should then have in order, and
        // the single line on standard error, which is the import note for a list read and the
        // error for one refused.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("codes"); // empty: refused
        QTest::addColumn<QString>("err");
        const QString cells = TestSupport::dataFile(QStringLiteral("workbook/cells.xlsx"));
        const QString stock = TestSupport::dataFile(QStringLiteral("workbook/stock-de.ods"));
        // No worksheet is named, so the first one is read. The code 00012345 must keep its leading
        // zeros, which would be lost if it were handled as a number.
        QTest::newRow("--list, first worksheet")
            << QStringList{"--list", stock} << QStringList{"4006381333931", "ABC-7", "00012345", "Zürich"}
            << "Added 4 rows. The first line (Strichcode, Artikel, Menge, Typ) looked like column headings, so it "
               "was skipped. Row 3 asked for more than 1,000 labels and was set to 1,000. Row 4 had a quantity with a "
               "fraction and was rounded to a whole number.";
        // A workbook given to --csv is read as well, and the name picks a worksheet other than the
        // first.
        QTest::newRow("--csv, a worksheet named") << QStringList{"--csv", cells, "--worksheet", "Returns"}
                                                  << QStringList{"R-1", "R-2"} << "Added 2 rows.";
        const QString macRoman = TestSupport::dataFile(QStringLiteral("csv/stock-fr-macroman-semicolon.csv"));
        QTest::newRow("--columns, --first-row")
            << QStringList{"--list", macRoman, "--columns", "B,a,-", "--first-row", "4"}
            << QStringList{"Genève; été", "Façade"}
            << "Added 2 rows. The first 3 lines (Code-barres; 4006381333931; ABC-7) looked like a title, so they "
               "were skipped. The text was read as Mac OS Roman, as older Mac programs save it.";
        // Without a separator each line is one code, with its commas and quotation marks
        // untouched. The third code even ends in the comma that stood before an empty type. The
        // heading line is still recognised and skipped.
        QTest::newRow("--encoding, --separator")
            << QStringList{"--list", TestSupport::dataFile(QStringLiteral("csv/stock-en-utf8-comma.csv")), "--encoding",
                           "utf-8", "--separator", "none"}
            << QStringList{"4006381333931,Crème brûlée,\"1,000\",EAN-13", "ABC-7,\"Straße, Müller\",\"12,500\",Code 128",
                           "00012345,Genève; été,2.5,", "Zürich,Façade,7,QR"}
            << "Added 4 rows. The first line (Code,Item,Quantity,Type) looked like column headings, so it was skipped.";
        // A list without a code column could give no labels, so the option itself is refused. The
        // line names the option and not the file.
        QTest::newRow("--columns without a code") << QStringList{"--list", macRoman, "--columns", "-,A"} << QStringList{}
                                                  << "quillmark-batch: --columns needs the columns of the code, text, "
                                                     "quantity and type, as A,B,C,D (- for none), not \"-,A\".";
        QTest::newRow("no such worksheet")
            << QStringList{"--list", cells, "--worksheet", "Stock"} << QStringList{}
            << "quillmark-batch: " + cells
                + ": This workbook has no worksheet named \"Stock\"; its worksheets are \"Labels\", \"Returns\".";
    }
    void listReading()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, codes);
        QFETCH(QString, err);
        // The refused rows check that this file does not exist, and the row before them has just
        // written it.
        QFile::remove(path("out.json"));
        const Run run = batch(arguments + QStringList{"--write-doc", path("out.json")});
        QCOMPARE(lines(run.err), QStringList{err});
        // No expected codes means a refusal, which ends with status 2. Notes about skipped lines
        // or changed quantities leave the status at 0.
        QCOMPARE(run.status, codes.isEmpty() ? 2 : 0);
        if (codes.isEmpty()) {
            QVERIFY(!QFile::exists(path("out.json")));
            return;
        }
        const auto written = DocFile::decode(readFile(path("out.json")));
        QVERIFY(written);
        // The codes are gathered in document order and compared as one list, so a missing, added
        // or swapped row shows up in the failure message.
        QStringList read;
        for (const LabelRow &r : written->rows)
            read.append(r.code);
        QCOMPARE(read, codes);
    }

    // Rows from a CSV list are appended to the document's; the settings change the document,
    // which is written as the application saves it.
    void inputsAndSettings()
    {
        // The document starts with a row of its own, which has to come through unchanged and stay
        // in front of the rows from the list.
        LabelDoc doc;
        doc.rows = {row(QStringLiteral("FIRST"), 2)};
        QVERIFY(writeFile(path("doc.json"), DocFile::encode(doc)));
        // Semicolons separate the fields, so the comma in "Jam, strawberry" belongs to the text.
        // The quoted text has a line break inside and must still make one row. The last row leaves
        // its type empty.
        QVERIFY(writeFile(path("list.csv"),
                      "Code;Text;Quantity;Type\n4006381333931;Jam, strawberry;3;EAN-13\nB-2;\"Two\nlines\";1;\n"));
        // The type is given in lower case and start 99 is past the end of a sheet of 65 labels;
        // both are accepted rather than refused.
        const Run run = batch({"--doc", path("doc.json"), "--csv", path("list.csv"), "--sheet", "a4-65",
                               "--type", "code 39", "--start", "99", "--no-text", "--borders",
                               "--write-doc", path("out.json")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());
        // The note joins the heading cells with commas although the file uses semicolons.
        QCOMPARE(lines(run.err), QStringList{"Added 2 rows. The first line (Code, Text, Quantity, Type) "
                                             "looked like column headings, so it was skipped."});
        const auto written = DocFile::decode(readFile(path("out.json")));
        QVERIFY(written);
        QCOMPARE(written->rows.size(), 3);
        QCOMPARE(written->rows[0], doc.rows[0]);
        QCOMPARE(written->rows[1].code, QStringLiteral("4006381333931"));
        QCOMPARE(written->rows[1].text, QStringLiteral("Jam, strawberry"));
        QCOMPARE(written->rows[1].quantity, 3);
        QCOMPARE(written->rows[1].symbology, Symbology::ean13);
        QCOMPARE(written->rows[2].text, QStringLiteral("Two\nlines"));
        // An empty type cell stores no type on the row, so the row follows the document's default,
        // here Code 39. The row above has its own type and is not touched by --type.
        QCOMPARE(written->rows[2].symbology, std::nullopt);
        QCOMPARE(written->sheetID, QStringLiteral("a4-65"));
        QCOMPARE(written->symbology, Symbology::code39);
        QCOMPARE(written->start, 65); // held to the sheet's last position
        QCOMPARE(written->showText, false);
        QCOMPARE(written->borders, true);
    }

    // One line per finding in list order, as the row checks word them, then the summary; the
    // status says whether any row cannot be made.
    void checkLines()
    {
        // Small labels, two by two, so that one sheet holds four and an EAN-13 barcode comes out
        // too fine to scan.
        LabelDoc doc;
        doc.sheetID = QStringLiteral("custom");
        doc.custom.labelWidth = 20;
        doc.custom.labelHeight = 10;
        doc.custom.columns = 2;
        doc.custom.rows = 2;
        // The first row is too small to scan, the second ends in 2 where the check digit should be
        // 1, the third looks like a number Excel has shortened and has a text too long for the
        // label, and the fourth gives no finding.
        doc.rows = {row(QStringLiteral("4006381333931"), 2, {}, Symbology::ean13),
                    row(QStringLiteral("4006381333932"), 1, {}, Symbology::ean13),
                    row(QStringLiteral("1.23457E+11"), 1, QStringLiteral("A text far too long to fit on a label this small")),
                    row(QStringLiteral("OK"))};
        QVERIFY(writeFile(path("doc.json"), DocFile::encode(doc)));
        const Run run = batch({"--doc", path("doc.json"), "--check"});
        QCOMPARE(run.status, 1);

        // The expected lines are built from Checks::row, the row check itself, so this part proves
        // that the command prints each finding once, in row order, and within a row as error, then
        // too small, then notes. The sentences spelled out further down pin the wording.
        QStringList expected;
        for (qsizetype i = 0; i < doc.rows.size(); ++i) {
            const RowCheck check = Checks::row(doc.rows[i], doc.symbology, doc.sheet(), doc.showText);
            const QString prefix = QStringLiteral("row %1: ").arg(i + 1);
            if (check.error)
                expected << prefix + "error: " + *check.error;
            if (check.tooSmall)
                expected << prefix + "too small: " + *check.tooSmall;
            for (const Checks::Note &note : check.notes)
                expected << prefix + "note: " + Checks::sentence(note);
        }
        // Without this, a change to the checks could leave a kind of line out of the list above
        // and the comparison would pass without testing it.
        for (const char *kind : {": error: ", ": too small: ", ": note: "})
            QVERIFY(!expected.filter(kind).isEmpty()); // the fixture gives every kind of line
        const QStringList out = lines(run.out);
        // The last line is the summary and is checked on its own below.
        QCOMPARE(out.mid(0, out.size() - 1), expected);
        QCOMPARE(out[0], QStringLiteral("row 1: too small: Too small to scan: the thinnest bars would be "
                                        "0.16 mm wide (at least 0.19 mm is needed). It will still print, "
                                        "but use bigger labels or a shorter code."));
        QVERIFY(out.contains(QStringLiteral("row 2: error: ") + BarcodeError::badCheckDigit(1).errorDescription()));
        // The first row asks for two labels and the third and fourth for one each, which makes 4.
        // The second row cannot be made and is not counted.
        QVERIFY(out.last().startsWith(QStringLiteral("4 labels on 1 sheet. 1 row has a problem and will be left out.")));
        QVERIFY(out.last().endsWith(printLine));

        // The later row goes first. Removing row 0 first would move the others up, and index 1
        // would then take out the row with the shortened number.
        doc.rows.removeAt(1);
        doc.rows.removeAt(0);
        doc.sheetID = QStringLiteral("a4-21");
        // The row with the shortened number is now first. Its long text is cleared so that only
        // the note about Excel is left.
        doc.rows[0].text.clear();
        QVERIFY(writeFile(path("doc.json"), DocFile::encode(doc)));
        const Run clean = batch({"--doc", path("doc.json"), "--check"});
        // A note alone does not change the status. Only rows that cannot be made do.
        QCOMPARE(clean.status, 0);
        QCOMPARE(lines(clean.out),
                 (QStringList{"row 1: note: Excel shortened this number: format the column as Text and save again.",
                              "2 labels on 1 sheet." + printLine}));
    }

    // The printer's resolution is kept in the document and counts dots in the checks: a 30 × 20 mm
    // label gives EAN-13 bars of 0.24 mm, enough at exact size but one dot at 203 dpi. 0 sets it
    // back to any printer, and the document reads as before.
    void printerResolution()
    {
        // No resolution is set, so the document begins as one for any printer, and its file is
        // what the last step compares with.
        LabelDoc doc;
        doc.sheetID = QStringLiteral("custom");
        doc.custom.labelWidth = 30;
        doc.custom.labelHeight = 20;
        doc.rows = {row(QStringLiteral("4006381333931"), 1, {}, Symbology::ean13)};
        QVERIFY(writeFile(path("doc.json"), DocFile::encode(doc)));
        const Run exact = batch({"--doc", path("doc.json"), "--check"});
        // Bars of 0.24 mm are above the 0.19 mm a scanner needs, so nothing is said about size.
        QCOMPARE(exact.status, 0);
        QVERIFY2(!exact.out.contains(QStringLiteral("too small")), qPrintable(exact.out));

        // One dot at 203 dpi is 25.4 / 203 = 0.125 mm. Bars of 0.24 mm are not quite two dots
        // wide, so they get one whole dot, shown as 0.13 mm, which is below 0.19 mm.
        const Run at203 = batch({"--doc", path("doc.json"), "--dpi", "203", "--write-doc", path("203.json"), "--check"});
        // Bars too small to scan are a warning: the label can still be printed, so the status
        // stays 0.
        QCOMPARE(at203.status, 0);
        QVERIFY2(lines(at203.out).first().startsWith("row 1: too small: Too small to scan: the thinnest bars would be "
                                                     "1 dot wide (0.13 mm) on a 203 dpi printer"),
                 qPrintable(at203.out));
        QCOMPARE(DocFile::decode(readFile(path("203.json")))->printerDPI, std::optional(203));

        // Starts from the document that carries 203, so the 0 has something to clear.
        const Run back = batch({"--doc", path("203.json"), "--dpi", "0", "--write-doc", path("any.json")});
        QCOMPARE(back.status, 0);
        // Compared byte for byte: after the 0 the file must not differ in any way from one that
        // never had a resolution.
        QCOMPARE(readFile(path("any.json")), readFile(path("doc.json")));
    }

    // A sheet nothing can be printed on is a finding of its own; asked for a PDF, the command
    // writes no file at all, gives the sheet's sentence and ends with status 1, as the window
    // refuses to print or save it.
    void unusableSheet_data()
    {
        // Each row spoils one number of an otherwise usable sheet and gives the sentence expected.
        // In the last, 3 labels of 150 mm make 450 mm on a page of 210 mm.
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<QString>("problem");
        QTest::newRow("label width 0") << 3 << 0.0 << "The label width must be more than 0 and at most 2000 mm.";
        QTest::newRow("no columns") << 0 << 63.5 << "Columns must be between 1 and 100.";
        QTest::newRow("labels wider than the page")
            << 3 << 150.0 << "3 labels of 150 mm need 450 mm, but the page is 210 mm wide: the label width is too big "
                             "for 3 columns.";
    }
    void unusableSheet()
    {
        QFETCH(int, columns);
        QFETCH(double, labelWidth);
        QFETCH(QString, problem);
        LabelDoc doc;
        doc.sheetID = QStringLiteral("custom");
        doc.custom.columns = columns;
        doc.custom.labelWidth = labelWidth;
        // With no gap and no left margin, the width needed is the labels' alone, which is why the
        // last row can say exactly 450 mm.
        doc.custom.gapX = 0;
        doc.custom.left = 0;
        doc.rows = {row(QStringLiteral("A"))};
        QVERIFY(writeFile(path("doc.json"), DocFile::encode(doc)));
        const Run check = batch({"--doc", path("doc.json"), "--check"});
        QCOMPARE(check.status, 1);
        // The sheet's line comes before the rows' and has no row number, since it concerns them
        // all.
        QCOMPARE(lines(check.out).value(0), "sheet: error: " + problem);

        // The old contents show whether the target was touched. A target that was emptied or
        // replaced would differ.
        QVERIFY(writeFile(path("out.pdf"), "the previous file"));
        QFile::remove(path("copy.json"));
        // The document is asked for along with the PDF to show that nothing is written when one of
        // the outputs cannot be made, even the one that could be.
        const Run pdf = batch({"--doc", path("doc.json"), "--write-doc", path("copy.json"), "--pdf", path("out.pdf")});
        // Status 1, not 2: the arguments and the input could be read, but the document has a
        // problem.
        QCOMPARE(pdf.status, 1);
        QCOMPARE(lines(pdf.err), QStringList{"quillmark-batch: No PDF can be made on this sheet: " + problem});
        QCOMPARE(readFile(path("out.pdf")), QByteArray("the previous file"));
        QVERIFY(!QFile::exists(path("copy.json")));
    }

    // Every sheet, one a line: name, description, labels, paper, with tabs between.
    void listSheets()
    {
        const Run run = batch({"--list-sheets"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QStringList list = lines(run.out);
        // 20 built-in sheets and the 7 usable ones of the tests' catalogue. Other tests here count
        // on the same numbers, so a new sheet changes them too.
        QCOMPARE(list.size(), 27);
        QCOMPARE(list.first(), QStringLiteral("a4-21\tA4, 21 labels, 63.5 x 38.1 mm\t63.5 x 38.1 mm, 21 labels\t210 x 297 mm"));
        // Index 20 is the first sheet after the built-in ones. This maker's template names its
        // paper, so "A4" stands before the size; the last sheet's does not and shows the size
        // alone.
        QCOMPARE(list[20], QStringLiteral("Beta Labels J8160\tAddress labels 63.5 x 38.1 mm\t63.5 x 38.1 mm, 21 labels\t"
                                          "A4, 210 x 297 mm"));
        QCOMPARE(list.last(), QStringLiteral("Testa P-100\tName Badges\t63.5 x 25.4 mm, 30 labels\t215.9 x 279.4 mm"));

        // Without a catalogue only the built-in sheets are there.
        QCOMPARE(lines(batch({"--list-sheets"}, QStringLiteral("en_US.UTF-8"), QStringLiteral("/nonexistent")).out).size(), 20);

        // In German the reader's columns are German and the first is still what --sheet takes;
        // the makers' own descriptions and paper names stay as they wrote them.
        const QStringList german = lines(batch({"--list-sheets"}, QStringLiteral("de_DE.UTF-8")).out);
        QCOMPARE(german.size(), 27);
        QCOMPARE(german.first(), QStringLiteral("a4-21\tA4, 21 Etiketten, 63,5 x 38,1 mm\t63,5 x 38,1 mm, 21 Etiketten\t210 x 297 mm"));
        QCOMPARE(german[20], QStringLiteral("Beta Labels J8160\tAddress labels 63.5 x 38.1 mm\t63,5 x 38,1 mm, 21 Etiketten\t"
                                            "A4, 210 x 297 mm"));
        // Each name is taken from the German list as printed, up to the first tab, and given back
        // to --sheet. With no rows in the document, status 0 means that the name was accepted and
        // the sheet is usable.
        for (const QString &line : german) {
            const QString name = line.section(u'\t', 0, 0);
            const Run check = batch({"--sheet", name, "--check"}, QStringLiteral("de_DE.UTF-8"));
            QVERIFY2(check.status == 0, qPrintable(name + QStringLiteral(": ") + check.err));
        }
    }

    // A template file that cannot be read is named in one line, and a link to a FIFO is never
    // waited on; everything else goes on.
    void brokenTemplateFile_data()
    {
        // Both rows expect one line that names the file, and differ in the reason. For the broken
        // XML only the start of the reason is given, because the rest depends on the parser.
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("problem");
        QTest::newRow("broken XML") << false << ": line ";
        QTest::newRow("link to a FIFO") << true << " could not be read: it is not a regular file.";
    }
    void brokenTemplateFile()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, problem);
        const QString folder = path("config/libglabels/templates");
        // The other row, or the test of the replaced template, may have left its files here, and
        // they would be read along with this one.
        QDir(path("config")).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/broken-templates.xml");
        if (fifo) {
            QFile::remove(path("fifo"));
            // Opening a FIFO for reading normally waits until someone writes to it, and nobody
            // does here. A command that opened it would hang until batch() gives up, and the test
            // would then see status -1.
            QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
            QVERIFY(QFile::link(path("fifo"), file));
        } else {
            QVERIFY(QFile::copy(TestSupport::dataFile(QStringLiteral("catalogue/broken/broken-templates.xml")), file));
        }
        userConfig = path("config");
        const Run run = batch({"--list-sheets"});
        // Put back before the first comparison. A failed comparison leaves the function at once,
        // and the tests after it would then run with this folder.
        userConfig = QStringLiteral("/nonexistent");
        QCOMPARE(run.status, 0);
        // The unreadable file costs none of the other sheets: the list is as long as in
        // listSheets().
        QCOMPARE(lines(run.out).size(), 27);
        const QStringList errors = lines(run.err);
        QCOMPARE(errors.size(), 1);
        // The path shown is the one in the templates folder, even when that is a link, so it is
        // the place the user would look.
        QVERIFY2(errors[0].startsWith(QStringLiteral("Skipped a sheet template file that could not be read: ") + file +
                                      problem),
                 qPrintable(errors[0]));
    }

    // The user's own template that replaces a maker's sheet but cannot be used leaves out that
    // sheet and its equivalents, and says so once.
    void unusableReplacementIsSaid()
    {
        // The user's own folder, which is read in addition to the tests' catalogue, so the
        // template below can replace the maker's sheet.
        const QString folder = path("config/libglabels/templates");
        QDir(path("config")).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // The template has the brand and part of a maker's sheet but does not fit its paper: three
        // labels of 80 mm need 240 mm, and A4 is 210 mm wide.
        QVERIFY(writeFile(folder + QStringLiteral("/mine.xml"), R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Testa" part="5160" size="A4" _description="Too wide">
    <Label-rectangle id="0" width="80mm" height="30mm">
      <Layout nx="3" ny="8" x0="0" y0="0" dx="80mm" dy="30mm"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)"));
        userConfig = path("config");
        const Run run = batch({"--list-sheets"});
        userConfig = QStringLiteral("/nonexistent");
        QCOMPARE(run.status, 0);
        // Two fewer than the usual 27: the replaced Testa 5160 and Testa 80, which is made like
        // it.
        QCOMPARE(lines(run.out).size(), 25);
        // The tab ends the name, so another sheet whose name merely begins the same way would not
        // be mistaken for it.
        QVERIFY(!run.out.contains(QStringLiteral("Testa 5160\t")) && !run.out.contains(QStringLiteral("Testa 80\t")));
        // One message covers both missing sheets. A second line for Testa 80 would fail here.
        QCOMPARE(lines(run.err),
                 QStringList{"The sheet template Testa 5160 replaces the maker's sheet of that name, but it cannot be "
                             "used: 3 labels of 80 mm need 240 mm, but the page is 210 mm wide: the label width is too "
                             "big for 3 columns. The maker's sheet and the sheets made like it are left out."});
    }

    // A maker's sheet by brand and part in any letter case: the document carries it as its
    // custom sheet, so it prints the same where there is no catalogue, on its exact paper size.
    void catalogueSheet()
    {
        QVERIFY(writeFile(path("list.csv"), "A,Apple,30\nB,Banana,12\n"));
        // The name is typed in capitals, but the id stored further down is spelled as in the
        // catalogue.
        const Run run = batch({"--csv", path("list.csv"), "--sheet", "TESTA 5160", "--write-doc", path("doc.json"),
                               "--pdf", path("out.pdf")});
        QCOMPARE(run.status, 0);
        QCOMPARE(lines(run.out), QStringList{"42 labels on 2 sheets." + printLine});
        const auto written = DocFile::decode(readFile(path("doc.json")));
        QVERIFY(written);
        // A catalogue sheet is kept as a custom sheet with the maker's id. This is why SheetForm
        // asks the catalogue before it calls a sheet the user's own.
        QCOMPARE(written->sheetID, QStringLiteral("custom"));
        QCOMPARE(written->custom.id, QStringLiteral("Testa 5160"));
        QCOMPARE(written->custom.name, QStringLiteral("Testa 5160, Address Labels"));
        // The measures come from inches and must not be rounded on the way: 2.625 in is 66.675 mm,
        // and 3/16 in is 4.7625 mm.
        QCOMPARE(written->custom.labelWidth, 66.675);
        QCOMPARE(written->custom.left, 4.7625);

        // Only the saved document is given, and the catalogue folder does not exist, so every
        // measure of the sheet has to come from the document itself.
        const Run elsewhere = batch({"--doc", path("doc.json"), "--pdf", path("again.pdf")}, QStringLiteral("en_US.UTF-8"),
                                    QStringLiteral("/nonexistent"));
        QCOMPARE(elsewhere.status, 0);
        QCOMPARE(elsewhere.out, run.out);
        for (const char *file : {"out.pdf", "again.pdf"}) {
            const QByteArray pdf = readFile(path(file));
            QCOMPARE(TestSupport::qpdfProblems(pdf), QString());
            // The page size is in points, 72 to the inch, and is compared in hundredths of a
            // point: 8.5 in is 612 points, hence 61200.
            const auto info = TestSupport::pdfInfo(pdf);
            QVERIFY(info);
            QCOMPARE(info->pages, 2);
            QCOMPARE(qRound(info->pageSize.width() * 100), 61200); // US Letter, 8.5 x 11 in
            QCOMPARE(qRound(info->pageSize.height() * 100), 79200);
        }
    }

    // A roll has one label to a page, so 30 and 12 labels make 42 pages. The page is the label:
    // 100 mm is 283.46 points and 50 mm is 141.73, compared in hundredths.
    void pdfAndSummary()
    {
        QVERIFY(writeFile(path("list.csv"), "A,Apple,30\nB,Banana,12\n"));
        const Run run = batch({"--csv", path("list.csv"), "--sheet", "roll-100x50", "--pdf", path("out.pdf")});
        QCOMPARE(run.status, 0);
        QCOMPARE(lines(run.out), QStringList{"42 labels on 42 sheets." + printLine});
        const QByteArray pdf = readFile(path("out.pdf"));
        QCOMPARE(TestSupport::qpdfProblems(pdf), QString());
        const auto info = TestSupport::pdfInfo(pdf);
        QVERIFY(info);
        QCOMPARE(info->pages, 42);
        QCOMPARE(qRound(info->pageSize.width() * 100), 28346);
        QCOMPARE(qRound(info->pageSize.height() * 100), 14173);
    }

    // A file that cannot be written leaves the command with one line and status 2.
    void unwritableTarget()
    {
        // The folders in the path do not exist and the command is not expected to make them. No
        // list is read, so the error is the only line.
        const Run run = batch({"--pdf", path("no/such/folder/out.pdf")});
        QCOMPARE(run.status, 2);
        const QStringList errors = lines(run.err);
        QCOMPARE(errors.size(), 1);
        // Only the start is compared, because the reason after it is the system's.
        QVERIFY(errors[0].startsWith(QStringLiteral("quillmark-batch: ") + path("no/such/folder/out.pdf") +
                                     " could not be written"));
    }

    void previewPicture()
    {
        QVERIFY(writeFile(path("list.csv"), "A,Apple,30\n"));
        // The sheet is not named, so the default A4 one with 21 labels is used, and 30 labels
        // leave 9 for the second sheet.
        const Run run = batch({"--csv", path("list.csv"), "--png", path("out.png"), "--page", "2", "--ppmm", "2"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());
        const QImage image(path("out.png"));
        // At 2 pixels per millimetre, A4's 210 x 297 mm becomes 420 x 594.
        QCOMPARE(image.size(), QSize(420, 594));
        // Sheet 2 holds the last 9 of 30 labels: the first three rows of positions, nothing below.
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        // Tells whether a band of pixel rows, from top up to but not including bottom, holds a
        // dark pixel. Anything from 100 up counts as paper, so faint edges and light lines are not
        // taken for print.
        auto inked = [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < grey.width(); ++x)
                    if (qGray(grey.pixel(x, y)) < 100)
                        return true;
            return false;
        };
        // The top margin is 15.15 mm and each label is 38.1 mm high, so three rows of labels end
        // at 129.45 mm, about pixel 258.
        QVERIFY(inked(int(15.15 * 2), int((15.15 + 3 * 38.1) * 2)));
        // Begins two pixels further down, so that rounding or a blurred edge of the third row does
        // not count as print below it.
        QVERIFY(!inked(int((15.15 + 3 * 38.1) * 2) + 2, grey.height()));
    }

    // The summary in the user's language, its numbers grouped as the locale writes them.
    void summaryInTheUsersLocale()
    {
        // 60 rows of 1,000 labels go past the 50,000 one document can hold. At 21 to a sheet,
        // 50,000 labels need 2,381 sheets, the last one partly filled.
        QByteArray csv;
        for (int i = 0; i < 60; ++i)
            csv += "C" + QByteArray::number(i) + ",,1000\n";
        QVERIFY(writeFile(path("list.csv"), csv));
        const Run run = batch({"--csv", path("list.csv"), "--check"}, QStringLiteral("de_DE.UTF-8"));
        // Reaching the limit is told in the summary but is no error.
        QCOMPARE(run.status, 0);
        QCOMPARE(lines(run.out),
                 QStringList{QStringLiteral(
                     "50.000 Etiketten auf 2.381 Bögen. Die Liste verlangt 60.000 Etiketten, aber ein Dokument fasst "
                     "50.000: Nur die ersten 50.000 werden erstellt. Teilen Sie die Liste auf, um den Rest zu drucken. "
                     "Drucken Sie mit 100 % (tatsächliche Größe), nicht mit „An Seite anpassen“.")});
    }

    // A PDF leaves the rows past the one that fills the document unchecked but counts what they
    // ask for; --check still checks every row.
    void rowsPastTheCap()
    {
        // 50 rows of 1,000 labels fill the document exactly, so the two rows added next lie past
        // the limit: first one with a check digit that does not match, then a good one.
        QByteArray csv;
        for (int i = 0; i < 50; ++i)
            csv += "4006381333931,,1000\n";
        csv += "4006381333932,,1\n4006381333931,,1\n";
        QVERIFY(writeFile(path("list.csv"), csv));
        const QStringList list{"--csv", path("list.csv"), "--type", "EAN-13"};
        // The number of labels asked for is left open, because it is the only part of this text
        // that differs between the three runs.
        const QString capped = QStringLiteral("50,000 labels on 2,381 sheets. The list asks for %1 labels, but one "
                                              "document can hold 50,000: only the first 50,000 are made. Split "
                                              "the list to print the rest.");

        const Run pdf = batch(list + QStringList{"--pdf", path("out.pdf")});
        // Row 51 cannot be made, yet the status is 0, because a PDF run stops checking once the
        // document is full.
        QCOMPARE(pdf.status, 0);
        // 50,000 and the two single labels. The unchecked row 51 is counted as well.
        QCOMPARE(lines(pdf.out), QStringList{capped.arg("50,002") + printLine});
        const auto info = TestSupport::pdfInfo(readFile(path("out.pdf")));
        QVERIFY(info);
        // The file really has the pages the summary speaks of: 50,000 labels at 21 to a page.
        QCOMPARE(info->pages, 2381);
        QVERIFY(pdf.err.contains(QStringLiteral("Added 52 rows.")));

        // A second list after the document is full is only counted.
        const Run twice = batch(list + QStringList{"--csv", path("list.csv"), "--pdf", path("out.pdf")});
        QCOMPARE(twice.status, 0);
        // Twice the 50,002 labels of one list, while the number made stays at 50,000.
        QCOMPARE(lines(twice.out), QStringList{capped.arg("100,004") + printLine});

        const Run check = batch(list + QStringList{"--check"});
        // The same list now ends with status 1, because --check reaches row 51.
        QCOMPARE(check.status, 1);
        // Once row 51 is known to be unusable, its label is taken off what the list asks for:
        // 50,001 instead of 50,002.
        QCOMPARE(lines(check.out),
                 (QStringList{"row 51: error: " + BarcodeError::badCheckDigit(1).errorDescription(),
                              capped.arg("50,001") + " 1 row has a problem and will be left out." + printLine}));
    }

    // On a terminal a long document shows a bar that reaches 100 %; elsewhere nothing.
    void progressOnATerminal()
    {
        // A process started by the test has pipes, not a terminal. The tool script runs a command
        // on a terminal of its own; where it is not installed the test is skipped and not failed.
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("util-linux's script is needed to give the command a terminal");
        // 2,000 labels, enough work for the command to show its bar.
        QVERIFY(writeFile(path("list.csv"), "LONG,,1000\nLIST,,1000\n"));
        // The command goes to script as one line for a shell, so each path is put in single quotes
        // to keep spaces in it together.
        const QString command = QStringLiteral("'%1' --csv '%2' --pdf '%3'")
                                    .arg(TestSupport::batchPath(), path("list.csv"), path("out.pdf"));
        QProcess process;
        // The options run the command quietly and hand its status on, and /dev/null takes the
        // recording script would otherwise save as a file.
        process.start(script, {"-qec", command, "/dev/null"});
        QVERIFY(process.waitForFinished(120000));
        // On a terminal both outputs of the command arrive together, so the bar is found here
        // although the run below looks for it on standard error.
        const QString shown = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("Making the PDF [")) && shown.contains(QStringLiteral("] 100%")),
                 qPrintable(shown));

        // The same work through pipes, as in a script or a scheduled job, where a bar redrawn in
        // place would only clutter the messages.
        const Run piped = batch({"--csv", path("list.csv"), "--pdf", path("out.pdf")});
        QCOMPARE(piped.status, 0);
        QVERIFY(!piped.err.contains(QStringLiteral("Making the PDF")));
    }
};

// Runs without a display: the test starts the command as a process and reads pictures with QImage,
// which needs no window system.
QTEST_GUILESS_MAIN(BatchTest)
#include "tst_batch.moc"
