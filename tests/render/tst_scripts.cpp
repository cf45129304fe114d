// Label text in every common script, on paper as on screen: the PDF drawn by poppler and by mupdf
// looks like the preview picture, its text is extracted by both as it was typed, the words'
// boxes fit the label, and making a PDF leaves later previews as they were.
#include "labelgeometry.h"
#include "labeltext.h"
#include "pdf.h"
#include "pdftools.h"
#include "preview.h"

#include "barcode/barcode.h"
#include "sheet/geometry.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using Geometry::pointsPerMM;
using TestSupport::preset;
using TestSupport::row;

constexpr double pixelsPerMM = 8;
constexpr double dpi = pixelsPerMM * 25.4;

// One row per script: Latin with its ligatures, the other scripts in the recommended fonts.
const QList<std::pair<const char *, QString>> scripts = {
    {"Latin with ligatures", u"office fine flat"_qs},
    {"Greek", u"Ελληνικά γράμματα"_qs},
    {"Cyrillic", u"Кириллица текст"_qs},
    {"Arabic", u"مرحبا بالعالم"_qs},
    {"Hebrew", u"שלום עולם"_qs},
    {"Chinese", u"条形码标签"_qs},
    {"Japanese", u"バーコードのラベル"_qs},
    {"Thai", u"สวัสดีครับ"_qs},
    {"Devanagari", u"नमस्ते किताब"_qs},
    {"emoji", u"Box 📦 ok ✅"_qs},
};

RenderJob oneLabel(const QString &text)
{
    return {.rows = {row(QStringLiteral("A1"), 1, text)}, .sheet = preset(QStringLiteral("roll-50x25")), .start = 1,
            .symbology = Symbology::code128, .showText = true, .borders = false};
}

// The text line's area of the label, in pixels at pixelsPerMM, kept clear of the position outline.
QRect textPixels(const RenderJob &job)
{
    const Encoded encoded = Barcode::make(job.rows.first().code, Symbology::code128);
    const QRectF frame = LabelRenderer::framesInPoints(job.sheet).first();
    const QRectF area = *LabelRenderer::geometry(encoded, frame, true).textRect;
    const double f = pixelsPerMM / pointsPerMM;
    return QRectF(area.x() * f, area.y() * f, area.width() * f, area.height() * f).toAlignedRect().adjusted(2, 1, -2, -1);
}

// The ink of the area's pixels (darkness in grey levels) column by column, left to right.
QList<double> inkByColumn(const QImage &image, const QRect &area)
{
    QList<double> result(area.width(), 0.0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            result[x - area.left()] += 255 - qGray(image.pixel(x, y));
    return result;
}

// How the found ink differs from the expected, or nothing: in all (the readers draw glyph edges
// a little bolder or lighter than Qt), or in where it lies, the share of all ink left of each
// column. A glyph missing, blank or out of place moves its share of the ink; the readers' edges,
// a pixel either way, move at most 1.4 %.
QString inkDiffers(const QList<double> &found, const QList<double> &expected)
{
    const double foundAll = std::accumulate(found.begin(), found.end(), 0.0);
    const double expectedAll = std::accumulate(expected.begin(), expected.end(), 0.0);
    if (foundAll < 0.9 * expectedAll || foundAll > 1.12 * expectedAll)
        return QStringLiteral("ink %1 where the preview has %2").arg(foundAll).arg(expectedAll);
    double foundLeft = 0, expectedLeft = 0;
    for (qsizetype x = 0; x < expected.size(); ++x) {
        foundLeft += found.value(x);
        expectedLeft += expected[x];
        const double moved = std::abs(foundLeft / foundAll - expectedLeft / expectedAll);
        if (moved > 0.025)
            return QStringLiteral("%1 of the ink has moved across column %2").arg(moved).arg(x);
    }
    return {};
}

// The pixels of the area in colour (not grey): what only colour glyphs draw.
int colourful(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
        }
    }
    return count;
}

// The lines of extracted text, without the direction marks poppler adds round right-to-left
// text, spaces simplified.
QStringList lines(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\u200e\u200f\u202a-\u202e\u2066-\u2069]")));
    QStringList result;
    for (const QString &line : text.split(u'\n'))
        if (const QString simple = line.simplified(); !simple.isEmpty())
            result.append(simple);
    return result;
}

} // namespace

class ScriptsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scripts_data()
    {
        QTest::addColumn<QString>("text");
        for (const auto &[name, text] : ::scripts)
            QTest::newRow(name) << text;
    }

    // Poppler and mupdf draw the label's text as the preview does: the same ink in the same
    // places, colour emoji included (a blank where the preview has ink differs by all of it).
    void scripts()
    {
        QFETCH(QString, text);
        const RenderJob job = oneLabel(text);
        const RenderResult result = LabelRenderer::pdf(job);
        QCOMPARE(TestSupport::qpdfProblems(result.data), QString());
        const auto preview = LabelRenderer::pageImage(job, 0, pixelsPerMM);
        QVERIFY(preview);
        const QRect area = textPixels(job);
        const QList<double> expected = inkByColumn(*preview, area);
        QVERIFY2(std::count_if(expected.begin(), expected.end(), [](double ink) { return ink > 0; }) > 5,
                 "the preview shows the text");
        const QList<std::pair<const char *, QImage>> drawn = {
            {"pdftoppm", TestSupport::rasteriseInColour(result.data, 1, dpi)},
            {"mutool draw", TestSupport::rasteriseWithMupdf(result.data, 1, dpi)}};
        for (const auto &[reader, page] : drawn) {
            // Poppler rounds the page's height a pixel up, and draws it a pixel higher.
            const QRect placed = area.translated(0, preview->height() - page.height());
            QVERIFY(page.rect().contains(placed));
            const QString differs = inkDiffers(inkByColumn(page, placed), expected);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(reader), differs)));
            const int colours = colourful(page, placed), expectedColours = colourful(*preview, area);
            QVERIFY2(colours >= expectedColours / 2 && colours <= 2 * expectedColours + 10,
                     qPrintable(QStringLiteral("%1: %2 pixels in colour where the preview has %3")
                                    .arg(QLatin1String(reader)).arg(colours).arg(expectedColours)));
        }

        // Search and copy give the characters typed, in the order typed.
        QVERIFY2(lines(TestSupport::readingText(result.data, 1)).contains(text),
                 qPrintable(lines(TestSupport::readingText(result.data, 1)).join(u" | ")));
        QVERIFY2(lines(TestSupport::mupdfText(result.data, 1)).contains(text),
                 qPrintable(lines(TestSupport::mupdfText(result.data, 1)).join(u" | ")));

        // Every word's box lies on the label and is no taller than its glyphs can be.
        const Encoded encoded = Barcode::make(QStringLiteral("A1"), Symbology::code128);
        const QRectF frame = LabelRenderer::framesInPoints(job.sheet).first();
        const QRectF textArea = *LabelRenderer::geometry(encoded, frame, true).textRect;
        const auto fitted = LabelRenderer::fitLine(text, textArea.size(), true);
        QVERIFY(fitted);
        for (const TestSupport::Word &word : TestSupport::pageWords(result.data, 1)) {
            if (word.text == u"A1")
                continue;
            QVERIFY2(frame.contains(word.box) && word.box.height() < 1.6 * fitted->size,
                     qPrintable(QStringLiteral("%1 at %2, %3, %4 x %5, text of %6 pt").arg(word.text)
                                    .arg(word.box.x()).arg(word.box.y()).arg(word.box.width())
                                    .arg(word.box.height()).arg(fitted->size)));
        }
    }

    // Text wrapped beside a QR symbol, several scripts and lines: both readers give its
    // characters in order, line after line.
    void wrappedBesideQR()
    {
        const QString text = u"条形码标签 条形码标签 条形码标签 مرحبا بالعالم مرحبا 📦✅ ok"_qs;
        RenderJob job = oneLabel(text);
        job.rows.first().code = QStringLiteral("https://example.com/a");
        job.symbology = Symbology::qr;
        const RenderResult result = LabelRenderer::pdf(job);
        QString typed = text;
        typed.remove(u' ');
        for (QString found : {TestSupport::readingText(result.data, 1), TestSupport::mupdfText(result.data, 1)}) {
            found = lines(found).join(QString());
            found.remove(u' ');
            QCOMPARE(found, typed);
        }
    }

    // Latin text stays in the label fonts: no glyph of it comes from another font.
    void latinStaysInTheLabelFonts()
    {
        const RenderResult result = LabelRenderer::pdf(oneLabel(::scripts.first().second));
        for (const QString &font : TestSupport::fonts(result.data))
            QVERIFY2(!font.contains(QStringLiteral("Type 3")), qPrintable(font));
    }

    // The batch making a PDF and then the preview picture in one run gives the picture it gives
    // alone: whatever the PDF writer asks of the fonts leaves them as the preview finds them.
    void previewAfterPDF()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray csv = "Code,Text,Quantity\n";
        int n = 0;
        for (const auto &[name, text] : ::scripts)
            csv += QStringLiteral("S%1,%2,1\n").arg(++n).arg(text).toUtf8();
        const QString list = dir.filePath(QStringLiteral("list.csv"));
        QVERIFY(TestSupport::writeFile(list, csv));
        const auto picture = [&](const QStringList &more) {
            QProcess batch;
            batch.start(TestSupport::batchPath(), QStringList{QStringLiteral("--csv"), list, QStringLiteral("--sheet"),
                                                              QStringLiteral("a4-21")} + more);
            return batch.waitForFinished(60000) && batch.exitCode() == 0;
        };
        const QString alone = dir.filePath(QStringLiteral("alone.png")), after = dir.filePath(QStringLiteral("after.png"));
        QVERIFY(picture({QStringLiteral("--png"), alone}));
        QVERIFY(picture({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("--png"), after}));
        const QImage a(alone), b(after);
        QVERIFY(!a.isNull());
        QVERIFY(a == b);
    }
};

QTEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
