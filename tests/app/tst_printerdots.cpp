// Labels printed through real printer drivers and read back from the dots the printer would put
// on paper: every row the checks do not call too small must scan, and every row that does not
// scan must have been called too small. Rolls go through CUPS's ZPL label printer driver, A4
// sheets through Ghostscript rasterising for a 1-bit office printer.
#include "decode.h"
#include "labelgeometry.h"
#include "pdf.h"
#include "printers.h"
#include "testsupport.h"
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

const QList<int> resolutions = {203, 300, 600};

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
    static const QString words = QStringLiteral(
        "QUILLMARK LABEL 4815-1623-42 SHELF B7 AISLE 12 BATCH 2026-11-03 LOT 7781 "
        "EXPIRY 2027-05 WAREHOUSE NORTH GATE 3 PALLET 0042 OF 0120 CHECKED BY QA TEAM 9 ");
    switch (type) {
    case Symbology::code128:
        return {QStringLiteral("QM7"), QStringLiteral("QM-4815"), QStringLiteral("QM-4815-1623"),
                QStringLiteral("QUILL-4815-1623-42"), QStringLiteral("QUILLMARK-4815-1623-4242")};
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
        return {words.left(12).trimmed(), words.left(40).trimmed(), words.left(90).trimmed(),
                words.left(150).trimmed()};
    }
    return {};
}

struct BatchRun {
    int status = -1;
    QString out;
    QString err;
};

BatchRun batch(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    // Built-in sheets only: the makers' catalogue is not read.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/nonexistent"));
    process.setProcessEnvironment(environment);
    process.start(TestSupport::batchPath(), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The rows (from 1) that the check lines name with this kind of finding.
QSet<int> rowsWith(const QString &checkLines, const QString &kind)
{
    const QRegularExpression line(QStringLiteral("^row (\\d+): %1: ").arg(kind), QRegularExpression::MultilineOption);
    QSet<int> result;
    for (const QRegularExpressionMatch &match : line.globalMatch(checkLines))
        result.insert(match.captured(1).toInt());
    return result;
}

// Rolls print one label a page on a label printer; the sheets' pages go to an office printer and
// are cut into their label positions, in slot order.
QList<QImage> printedLabels(const QString &ppd, const SheetSpec &sheet, const QString &pdf, int dpi)
{
    if (sheet.id.startsWith(QStringLiteral("roll-")))
        return TestSupport::zplLabels(ppd, pdf, QSizeF(sheet.pageWidth, sheet.pageHeight), dpi);
    const QList<QImage> pages = TestSupport::ghostscriptPages(pdf, dpi);
    if (pages.isEmpty())
        return {};
    QList<QImage> labels;
    const double scale = dpi / 72.0;
    for (const QRectF &frame : LabelRenderer::framesInPoints(sheet)) {
        const QRectF dots(frame.x() * scale, frame.y() * scale, frame.width() * scale, frame.height() * scale);
        labels << pages.first().copy(dots.toAlignedRect().intersected(pages.first().rect()));
    }
    return labels;
}

// The narrowest bar or QR square in printer dots, as the label geometry lays it out.
double moduleDots(const QString &code, Symbology type, const SheetSpec &sheet, int dpi)
{
    const QRectF label = LabelRenderer::framesInPoints(sheet).first();
    return LabelRenderer::geometry(Barcode::make(code, type), QRectF(QPointF(), label.size()), false).module * dpi /
           72.0;
}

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

class PrinterDotsTest : public QObject {
    Q_OBJECT

    QTemporaryDir driverFolder;
    QString ppd;

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = TestSupport::missingPrintTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY(driverFolder.isValid());
        ppd = TestSupport::zplPPD(driverFolder.path());
        QVERIFY2(!ppd.isEmpty(), "ppdc could not compile CUPS's sample drivers");
        const QList<int> offered = TestSupport::resolutions(ppd);
        for (const int dpi : resolutions)
            QVERIFY2(offered.contains(dpi), qPrintable(QStringLiteral("the ZPL driver has no %1 dpi").arg(dpi)));
    }

    void printedLabelsScanUnlessWarned_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("dpi");
        for (const char *sheet : {"roll-40x30", "roll-50x25", "a4-65", "a4-21"})
            for (const int dpi : resolutions)
                for (const Symbology type : Symbologies::all)
                    QTest::addRow("%s %s %d dpi", qPrintable(Symbologies::displayName(type)), sheet, dpi)
                        << type << QString::fromLatin1(sheet) << dpi;
    }

    void printedLabelsScanUnlessWarned()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, sheet);
        QFETCH(int, dpi);
        const QStringList list = codes(type);
        const SheetSpec spec = TestSupport::preset(sheet);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("list.csv"));
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        QVERIFY(TestSupport::writeFile(csv, ("code\n" + list.join(u'\n') + u'\n').toUtf8()));

        const BatchRun run = batch({QStringLiteral("--csv"), csv, QStringLiteral("--sheet"), sheet,
                                    QStringLiteral("--type"), Symbologies::storedName(type), QStringLiteral("--check"),
                                    QStringLiteral("--pdf"), pdf});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QVERIFY2(rowsWith(run.out, QStringLiteral("error")).isEmpty(), qPrintable(run.out));
        const QSet<int> warned = rowsWith(run.out, QStringLiteral("too small"));

        const QList<QImage> labels = printedLabels(ppd, spec, pdf, dpi);
        QVERIFY2(labels.size() >= list.size(), "the driver printed fewer labels than the list has rows");

        QStringList broken;
        int zxingRead = 0;
        int zbarRead = 0;
        for (int i = 0; i < list.size(); ++i) {
            const QString &code = list.at(i);
            const Reading reading = read(labels.at(i), type, code);
            zxingRead += reading.zxingRead;
            zbarRead += reading.zbarRead;
            const bool isWarned = warned.contains(i + 1);
            if (!isWarned && !reading.zxingRead)
                broken << QStringLiteral("%1 on %2 at %3 dpi: \"%4\" was not called too small but does not scan "
                                         "(module %5 dots; zxing saw %6; zbar saw %7)")
                              .arg(Symbologies::displayName(type), sheet)
                              .arg(dpi)
                              .arg(code)
                              .arg(moduleDots(code, type, spec, dpi), 0, 'f', 2)
                              .arg(seen(reading.zxing), seen(reading.zbar));
        }
        qInfo("%s %s %d dpi: zxing %d/%lld, zbar %d/%lld, warned %lld", qPrintable(Symbologies::displayName(type)),
              qPrintable(sheet), dpi, zxingRead, list.size(), zbarRead, list.size(), warned.size());
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
    }
};

QTEST_MAIN(PrinterDotsTest)
#include "tst_printerdots.moc"
