// Refusing files that are clearly not text lists: each known signature, spreadsheets known by
// their name or by what they hold, zero bytes in 8-bit text; and the lists that must still pass,
// UTF-16 with its zero bytes among them; the same of a file handed over in pieces.
#include "import/listfile.h"

#include "testsupport.h"

#include <QTest>

using TestSupport::dataFile;
using TestSupport::readFile;

namespace {

const QString spreadsheet = QStringLiteral(
    "This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.");
const QString picture = QStringLiteral("This is a picture, not a CSV list.");
const QString pdf = QStringLiteral("This is a PDF document, not a CSV list.");
const QString archive = QStringLiteral("This is a compressed archive, not a CSV list.");
const QString binary = QStringLiteral("This is not a text file, so it cannot be a CSV list.");

// Eight signature bytes and 504 zero bytes make 512 in all. They hold no workbook name, so a row
// built on them alone is judged by its file name.
const QByteArray ole = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0');

QByteArray file(const QString &name) { return readFile(dataFile(name)); }

} // namespace

// Each row of refusal_data() is judged twice by refusal(): once with all its bytes in one call,
// then piece by piece through ListFile::Check. Both ways must give the same sentence.
class ListFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusal_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence"); // empty: taken as a list

        QTest::newRow("PNG") << file(QStringLiteral("notalist/labels.png")) << "labels.png" << picture;
        QTest::newRow("PNG named .csv") << file(QStringLiteral("notalist/labels.png")) << "labels.csv" << picture;
        QTest::newRow("JPEG") << QByteArray::fromHex("ffd8ffe000104a464946") << "photo.jpg" << picture;
        QTest::newRow("GIF87a") << QByteArray("GIF87a\x01\x00\x01\x00") << "a.gif" << picture;
        QTest::newRow("GIF89a") << QByteArray("GIF89a\x01\x00\x01\x00") << "a.gif" << picture;
        QTest::newRow("PDF") << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") << "labels.pdf" << pdf;
        QTest::newRow("ZIP of a list") << file(QStringLiteral("notalist/labels.zip")) << "labels.zip" << archive;
        // An end-of-directory record alone, 4 + 18 = 22 bytes, is the smallest valid ZIP. It has
        // no file entry, so the usual first signature "PK\3\4" is absent.
        QTest::newRow("empty ZIP") << QByteArray::fromHex("504b0506") + QByteArray(18, '\0') << "e.zip" << archive;
        QTest::newRow("xlsx") << file(QStringLiteral("notalist/labels.xlsx")) << "labels.xlsx" << spreadsheet;
        QTest::newRow("xlsx named .csv, known by its workbook")
            << file(QStringLiteral("notalist/labels.xlsx")) << "export.csv" << spreadsheet;
        QTest::newRow("ods") << file(QStringLiteral("notalist/labels.ods")) << "labels.ods" << spreadsheet;
        QTest::newRow("ods named .txt, known by its media type")
            << file(QStringLiteral("notalist/labels.ods")) << "labels.txt" << spreadsheet;
        // The same bytes as "ZIP of a list", so the name alone turns the answer from archive to
        // spreadsheet. The capitals show that the ending is matched in either case.
        QTest::newRow("any ZIP named .XLSX") << file(QStringLiteral("notalist/labels.zip")) << "LABELS.XLSX" << spreadsheet;
        QTest::newRow("xls by name") << ole << "old.xls" << spreadsheet;
        // "Workbook" in UTF-16, eight characters in 16 bytes. The length is given because the
        // constructor would otherwise stop at the first zero byte.
        QTest::newRow("xls named .csv, known by its workbook stream")
            << ole + QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16) << "old.csv" << spreadsheet;
        QTest::newRow("another OLE file") << ole << "memo.doc" << binary;
        QTest::newRow("zero byte in UTF-8 text") << QByteArray("4006381333931,Tea\n", 18) + '\0' + "x\n" << "l.csv" << binary;
        // The literal is split so that the "a" is not read as one more hex digit of \xBF.
        QTest::newRow("zero byte after the UTF-8 marker") << QByteArray("\xEF\xBB\xBF" "a\0b", 6) << "l.csv" << binary;

        QTest::newRow("UTF-8 list") << file(QStringLiteral("csv/labels-utf8-comma.csv")) << "l.csv" << QString();
        QTest::newRow("Windows-1252 list") << file(QStringLiteral("csv/labels-windows1252-tab.csv")) << "l.tab" << QString();
        QTest::newRow("UTF-16 list with its marker")
            << file(QStringLiteral("csv/labels-utf16-semicolon.csv")) << "l.csv" << QString();
        // mid(2) cuts off the two marker bytes, so the zero bytes must be recognised as UTF-16
        // from the text itself.
        QTest::newRow("UTF-16 list without a marker")
            << file(QStringLiteral("csv/labels-utf16-semicolon.csv")).mid(2) << "l.csv" << QString();
        QTest::newRow("empty file") << QByteArray() << "l.csv" << QString();
        // "PK" is followed here by the character "0", not by the byte 3, and the GIF and PDF
        // openings stand at the start of later lines, not of the file.
        QTest::newRow("codes that begin like signatures")
            << QByteArray("PK03-04;Box\nGIF87a-2;Gift\n%PDF-A;Form\n") << "l.csv" << QString();
        // The counterpart of "any ZIP named .XLSX": the ending refuses nothing by itself when the
        // bytes are text.
        QTest::newRow("a text list named .xlsx") << QByteArray("4006381333931;Tea\n") << "l.xlsx" << QString();
    }
    void refusal()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        // Stops a row that expects a refusal from running on no bytes. Rows with no sentence are
        // let through, because an empty file is itself a valid case.
        QVERIFY2(!bytes.isEmpty() || sentence.isEmpty(), "fixture missing");
        QCOMPARE(ListFile::refusal(bytes, name).value_or(QString()), sentence);
        // Handed over in pieces, with the signatures and the workbook names cut between them.
        for (const qsizetype size : {1, 2, 3, 7, 64, 4096}) {
            // A new Check for each size, so that nothing seen in one round helps the next.
            ListFile::Check check;
            // With size 7 the workbook name at bytes 512 to 527 is cut at 518 and 525. For the
            // empty file the loop never runs, and refusal() must answer without any add().
            for (qsizetype at = 0; at < bytes.size(); at += size)
                check.add(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
            QCOMPARE(check.refusal(name).value_or(QString()), sentence);
        }
    }
};

QTEST_GUILESS_MAIN(ListFileTest)
#include "tst_listfile.moc"
