// Labels printed through real printer drivers and read back from the dots the printer would put
// on paper: every row the checks do not call too small must scan, with zxing-cpp and with zbar,
// and every row that does not scan must have been called too small. Rolls go through CUPS's ZPL label printer driver, A4
// sheets through CUPS's generic PCL laser printer and through Ghostscript rasterising for a 1-bit
// office printer.
#include "decode.h"
#include "labelgeometry.h"
#include "pdf.h"
#include "printers.h"
#include "testsupport.h"
#include "zpl.h"
#include "zbarreader.h"

#include "barcode/barcode.h"
#include "barcode/gtin.h"
#include "barcode/symbology.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The drivers, the PPD each is compiled to (none: Ghostscript alone) and the resolutions tried.
enum class Printer { zplLabel, pclLaser, ghostscript };

// A null ppd means the driver has no PPD: PrinterDotsTest::ppd() then gives an empty path and
// initTestCase() has no resolutions to check.
struct Driver {
    Printer printer;
    const char *name;
    const char *ppd;
    QList<int> resolutions;
};

// The entries must stay in the order of the Printer enum, because driver() uses the enum value as
// the index: pclLaser is 1 and so finds "PCL". Each resolution listed here adds test rows for
// every symbology.
const Driver drivers[] = {
    {Printer::zplLabel, "ZPL", "zebra.ppd", {203, 300, 600}},
    {Printer::pclLaser, "PCL", "generpcl.ppd", {300, 600}},
    {Printer::ghostscript, "gs", nullptr, {203, 300, 600}},
};

const Driver &driver(Printer printer) { return drivers[static_cast<size_t>(printer)]; }

// The bodies in codes() are one digit shorter than length, 12 digits for an EAN-13, which leaves
// the check digit to GTIN::complete().
QString complete(const QString &body, int length) { return GTIN::text(GTIN::complete(body, length)); }

QStringList completed(const QStringList &bodies, int length)
{
    QStringList result;
    for (const QString &body : bodies)
        result << complete(body, length);
    return result;
}

// Codes of several lengths, so that on small labels some come near or under the size limit.
QStringList codes(Symbology type)
{
    // 152 characters long. The space at the end keeps the last and first words apart when the QR
    // case repeats the text.
    static const QString words = QStringLiteral(
        "QUILLMARK LABEL 4815-1623-42 SHELF B7 AISLE 12 BATCH 2026-11-03 LOT 7781 "
        "EXPIRY 2027-05 WAREHOUSE NORTH GATE 3 PALLET 0042 OF 0120 CHECKED BY QA TEAM 9 ");
    switch (type) {
    case Symbology::code128:
        return {QStringLiteral("QM7"), QStringLiteral("QM-4815"), QStringLiteral("QM-4815-1623"),
                QStringLiteral("481516234200"), QStringLiteral("QUILL-4815-1623-42"),
                QStringLiteral("QUILLMARK-4815-1623-4242")};
    case Symbology::code39:
        return {QStringLiteral("Q7"), QStringLiteral("QM-48"), QStringLiteral("QM-4815"),
                QStringLiteral("QM-4815-16"), QStringLiteral("QUILL-4815-16")};
    case Symbology::ean13:
        return completed({QStringLiteral("400638133393"), QStringLiteral("501234567890"),
                          QStringLiteral("871125300120"), QStringLiteral("590123412345"),
                          QStringLiteral("761234567890")},
                         13);
    case Symbology::upca:
        return completed({QStringLiteral("03600029145"), QStringLiteral("12345678901"),
                          QStringLiteral("72527273070"), QStringLiteral("04210000526"),
                          QStringLiteral("81234567890")},
                         12);
    case Symbology::ean8:
        return completed({QStringLiteral("9638507"), QStringLiteral("5512345"), QStringLiteral("4006381"),
                          QStringLiteral("7351353"), QStringLiteral("2012345")},
                         8);
    case Symbology::itf14:
        return completed({QStringLiteral("1540014128876"), QStringLiteral("0001234560001"),
                          QStringLiteral("1501234567890"), QStringLiteral("3761234567890"),
                          QStringLiteral("9012345678901")},
                         14);
    case Symbology::qr:
        // trimmed() drops a space left at the cut: left(150) ends in the space after TEAM, so that
        // code has 149 characters. The longest code needs the text twice, since one copy has fewer
        // than 300.
        return {words.left(12).trimmed(), words.left(40).trimmed(), words.left(90).trimmed(),
                words.left(150).trimmed(), words.repeated(2).left(300).trimmed()};
    }
    return {};
}

// The default status of -1 is what batch() hands back for a run that did not finish, so a caller
// that checks for 0 fails on it.
struct BatchRun {
    int status = -1;
    QString out;
    QString err;
};

BatchRun batch(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables of the machine. rowsWith() looks for
    // English words in the output, so the locale has to be fixed.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    // Built-in sheets only: the makers' catalogue is not read.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/nonexistent"));
    process.setProcessEnvironment(environment);
    process.start(TestSupport::batchPath(), arguments);
    // Waits two minutes at most. A program that cannot start, hangs or crashes gives the default
    // BatchRun without its output; one that exits by itself with a non-zero code keeps its output
    // for the failure message.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The rows (from 1) that the check lines name with this kind of finding.
QSet<int> rowsWith(const QString &checkLines, const QString &kind)
{
    // MultilineOption lets ^ match at the start of every line, so "row 3: too small: ..." yields 3
    // wherever it stands in the output. The kind goes into the pattern unescaped and must hold no
    // special characters. A row named twice counts once in the set.
    const QRegularExpression line(QStringLiteral("^row (\\d+): %1: ").arg(kind), QRegularExpression::MultilineOption);
    QSet<int> result;
    for (const QRegularExpressionMatch &match : line.globalMatch(checkLines))
        result.insert(match.captured(1).toInt());
    return result;
}

// The labels in slot order: a label printer prints one a page, an office printer's pages are cut
// into their label positions.
QList<QImage> printedLabels(Printer printer, const QString &ppd, const SheetSpec &sheet, const QString &pdf, int dpi)
{
    // The roll's page is the label itself, so the images come back one for each label and need no
    // cutting.
    if (printer == Printer::zplLabel)
        return TestSupport::zplLabels(ppd, pdf, QSizeF(sheet.pageWidth, sheet.pageHeight), dpi);
    const QList<QImage> pages = printer == Printer::pclLaser
                                    ? TestSupport::cupsRasterPages(ppd, pdf, QStringLiteral("A4"), dpi)
                                    : TestSupport::ghostscriptPages(pdf, dpi);
    // The empty list makes the caller's size check fail; without this return, first() below would
    // be called on an empty list.
    if (pages.isEmpty())
        return {};
    QList<QImage> labels;
    // PDF lengths are in points, 72 to the inch: at 300 dpi a point is about 4.17 dots, and a
    // frame 72 points wide becomes 300 dots.
    const double scale = dpi / 72.0;
    for (const QRectF &frame : LabelRenderer::framesInPoints(sheet)) {
        const QRectF dots(frame.x() * scale, frame.y() * scale, frame.width() * scale, frame.height() * scale);
        // toAlignedRect() rounds outwards, so no dot of the label is lost: a left edge at 42.5
        // dots becomes 42. The cut is clipped to the page because copy() fills whatever lies
        // outside the image with pixels of value 0. Only the first page is cut, so the whole list
        // must fit on one sheet; codes() gives six codes at most.
        labels << pages.first().copy(dots.toAlignedRect().intersected(pages.first().rect()));
    }
    return labels;
}

// The narrowest bar or QR square in whole printer dots, as the label geometry lays it out for
// the printer.
long moduleDots(const QString &code, Symbology type, const SheetSpec &sheet, int dpi)
{
    // The first frame stands for all of them, and only its size is used: the geometry is laid out
    // from the origin. The result serves the failure message alone and does not decide whether a
    // row passes.
    const QRectF label = LabelRenderer::framesInPoints(sheet).first();
    const DotGrid grid = DotGrid::ofPrinter(dpi);
    return grid.dots(
        LabelRenderer::geometry(Barcode::make(code, type), QRectF(QPointF(), label.size()), false, grid).module);
}

// The two flags decide the verdict; the lists are kept so that a failure can show what each reader
// saw instead.
struct Reading {
    QStringList zxing; // "format: text" of each symbol zxing-cpp found
    QStringList zbar;  // the text of each symbol zbar found
    bool zxingRead = false;
    bool zbarRead = false;
};

Reading read(const QImage &label, Symbology type, const QString &code)
{
    Reading reading;
    for (const TestSupport::Decoded &found : TestSupport::decodeAll(label, {type}, false)) {
        reading.zxing << found.format + QStringLiteral(": ") + found.text;
        // One symbol with exactly the expected text is enough, and further symbols on the label do
        // not undo it. A partial or altered text does not count as read.
        reading.zxingRead = reading.zxingRead || found.text == code;
    }
    reading.zbar = TestSupport::zbarTexts(label, type);
    reading.zbarRead = reading.zbar.contains(code);
    return reading;
}

QString seen(const QStringList &found)
{
    return found.isEmpty() ? QStringLiteral("nothing") : found.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs initTestCase() first and calls each _data() slot before the slot it feeds. The
// printing tests rely on that order: the PPDs must be in driverFolder, or missingTools filled,
// before any row is set up. The folder and its PPDs last as long as the test object.
class PrinterDotsTest : public QObject {
    Q_OBJECT

    QTemporaryDir driverFolder;
    // Empty when all the tools are there. Otherwise it holds the reason shown when the printing
    // tests are skipped.
    QString missingTools;

    QString ppd(Printer printer) const
    {
        return driver(printer).ppd ? driverFolder.filePath(QString::fromLatin1(driver(printer).ppd)) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        missingTools = TestSupport::missingPrintTools();
        // A plain return instead of QSKIP, which would skip every test here: zplGraphics() needs
        // no printer tools and still runs.
        if (!missingTools.isEmpty())
            return;
        QVERIFY(driverFolder.isValid());
        QVERIFY2(TestSupport::compileSampleDrivers(driverFolder.path()),
                 "ppdc could not compile CUPS's sample drivers");
        for (const Driver &each : drivers) {
            if (!each.ppd)
                continue;
            // A resolution the PPD does not offer stops the run here, before any label is printed
            // at it.
            const QList<int> offered = TestSupport::resolutions(ppd(each.printer));
            for (const int dpi : each.resolutions)
                QVERIFY2(offered.contains(dpi),
                         qPrintable(QStringLiteral("%1 offers no %2 dpi").arg(each.ppd).arg(dpi)));
        }
    }

    // The forms of ZPL's ~DG data, read back into rows of hexadecimal digits.
    void zplGraphics_data()
    {
        QTest::addColumn<QByteArray>("zpl");
        QTest::addColumn<QStringList>("rows");
        // Turns the expected rows into strings; fromLatin1() copies the text, so a pointer into a
        // temporary QByteArray is fine.
        const auto rows = [](std::initializer_list<const char *> hex) {
            QStringList result;
            for (const char *row : hex)
                result << QString::fromLatin1(row);
            return result;
        };
        // The numbers after the name are the bytes in all and the bytes in a row: 4 and 2 make two
        // rows of four digits.
        QTest::newRow("plain digits") << QByteArray("~DGR:A.GRF,4,2,\nF00F\n0A50\n") << rows({"F00F", "0A50"});
        QTest::newRow("G to Y repeat the next digit 1 to 19 times")
            << QByteArray("~DGR:A.GRF,12,6,IF0GAH1K2\nLCL3\n") << rows({"FFF0A1122222", "CCCCCC333333"});
        // Counts in a row add up: z is 400, g is 20 and H is 2, so zgHC is 422 Cs. With 0, four Es
        // from JE and 8 that makes 428 digits, the 214 bytes of the single row.
        QTest::newRow("g to z add 20 to 400")
            << QByteArray("~DGR:A.GRF,214,214,zgHC0JE8") << rows({QByteArray(422, 'C').append("0EEEE8").constData()});
        // Rows of six digits: the comma fills the rest after 1 with zeros, ! fills the rest after
        // 0 with Fs, and the colon copies the row above.
        QTest::newRow("comma and ! fill the row, colon repeats it")
            << QByteArray("~DGR:A.GRF,9,3,1,\n0!\n:\n") << rows({"100000", "0FFFFF", "0FFFFF"});
        QTest::newRow("two graphics with other commands between")
            << QByteArray("~DGR:A.GRF,1,1,80^XA^FO0,0^XGR:A.GRF,1,1^FS^XZ~DGR:B.GRF,1,1,01")
            << rows({"80", "01"});
        // The first graphic promises two bytes and brings one. It is dropped, and so is the
        // complete graphic after it, hence no rows at all.
        QTest::newRow("data cut short stops the list") << QByteArray("~DGR:A.GRF,2,1,80~DGR:B.GRF,4,2,FF")
                                                       << QStringList();
    }

    void zplGraphics()
    {
        QFETCH(QByteArray, zpl);
        QFETCH(QStringList, rows);
        QStringList read;
        // Rows of all graphics go into one list, in order. width() / 8 counts the bytes that hold
        // dots at one bit a pixel, so the padding QImage puts at the end of a scan line stays out:
        // 16 dots give two bytes, four digits.
        for (const QImage &graphic : TestSupport::zplGraphics(zpl))
            for (int y = 0; y < graphic.height(); ++y)
                read << QString::fromLatin1(
                    QByteArray(reinterpret_cast<const char *>(graphic.constScanLine(y)), graphic.width() / 8)
                        .toHex()
                        .toUpper());
        QCOMPARE(read, rows);
    }

    void printedLabelsScanUnlessWarned_data()
    {
        // Skipping here, before any row exists, skips the whole test function once instead of once
        // for each row.
        if (!missingTools.isEmpty())
            QSKIP(qPrintable(missingTools));
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<Printer>("printer");
        QTest::addColumn<int>("dpi");
        // Adds a row for each symbology at each resolution of the driver. The row name carries all
        // four values, so a single combination can be picked on the command line.
        const auto add = [](const char *sheet, const Driver &through) {
            for (const int dpi : through.resolutions)
                for (const Symbology type : Symbologies::all)
                    QTest::addRow("%s %s %s %d dpi", qPrintable(Symbologies::storedName(type)), sheet, through.name,
                                  dpi)
                        << type << QString::fromLatin1(sheet) << through.printer << dpi;
        };
        for (const char *roll : {"roll-40x30", "roll-50x25"})
            add(roll, driver(Printer::zplLabel));
        for (const char *sheet : {"a4-65", "a4-21"})
            add(sheet, driver(Printer::ghostscript));
        // The outer columns of a4-65 reach into the generic laser printer's unprintable margins.
        add("a4-21", driver(Printer::pclLaser));
    }

    void printedLabelsScanUnlessWarned()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, sheet);
        QFETCH(Printer, printer);
        QFETCH(int, dpi);
        const QStringList list = codes(type);
        const SheetSpec spec = TestSupport::preset(sheet);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("list.csv"));
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        // The header takes the first line and each code one line after it. The codes hold no
        // commas, quotes or line breaks, so they need no quoting.
        QVERIFY(TestSupport::writeFile(csv, ("code\n" + list.join(u'\n') + u'\n').toUtf8()));

        // The batch run gets the same dpi that the driver prints at below, so that the layout is
        // made for the dots it will land on.
        const BatchRun run = batch({QStringLiteral("--csv"), csv, QStringLiteral("--sheet"), sheet,
                                    QStringLiteral("--type"), Symbologies::storedName(type), QStringLiteral("--dpi"),
                                    QString::number(dpi), QStringLiteral("--check"), QStringLiteral("--pdf"), pdf});
        // Rows called too small must not change the exit status: the run has to end with 0 even
        // when it warns. A run that hung or crashed has -1 and stops here.
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QVERIFY2(rowsWith(run.out, QStringLiteral("error")).isEmpty(), qPrintable(run.out));
        const QSet<int> warned = rowsWith(run.out, QStringLiteral("too small"));

        const QList<QImage> labels = printedLabels(printer, ppd(printer), spec, pdf, dpi);
        // More labels than rows are expected on A4, where the empty positions of the sheet are cut
        // out too. Fewer would make labels.at(i) below run past the end.
        QVERIFY2(labels.size() >= list.size(), "the driver printed fewer labels than the list has rows");

        QStringList broken;
        int zxingRead = 0;
        int zbarRead = 0;
        int warnedButRead = 0; // how cautious the checks are
        for (int i = 0; i < list.size(); ++i) {
            const QString &code = list.at(i);
            const Reading reading = read(labels.at(i), type, code);
            zxingRead += reading.zxingRead;
            zbarRead += reading.zbarRead;
            // Labels and codes count from 0, the check lines from 1: labels.at(0) belongs to "row
            // 1".
            const bool isWarned = warned.contains(i + 1);
            warnedButRead += isWarned && reading.zxingRead && reading.zbarRead;
            // Both readers must succeed on a row without a warning; one alone is not enough. A
            // warned row cannot fail the test, whether it scans or not. Failures are collected so
            // that one run reports every bad row of the list.
            if (!isWarned && !(reading.zxingRead && reading.zbarRead))
                broken << QStringLiteral("%1 on %2 through %3 at %4 dpi: \"%5\" was not called too small but does "
                                         "not scan (module %6 dots; zxing saw %7; zbar saw %8)")
                              .arg(Symbologies::displayName(type), sheet, QString::fromLatin1(driver(printer).name))
                              .arg(dpi)
                              .arg(code)
                              .arg(moduleDots(code, type, spec, dpi))
                              .arg(seen(reading.zxing), seen(reading.zbar));
        }
        // Printed before the final check, so the counts appear for failing rows as well.
        qInfo("read by zxing %d/%lld, by zbar %d/%lld; called too small %lld, of them read by both %d", zxingRead,
              list.size(), zbarRead, list.size(), warned.size(), warnedButRead);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
    }
};

// The test class is defined in this .cpp, so its moc output has to be included here for Q_OBJECT
// to link.
QTEST_MAIN(PrinterDotsTest)
#include "tst_printerdots.moc"
