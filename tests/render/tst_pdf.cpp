// The PDF document, read back with poppler, qpdf and zxing-cpp: exact page sizes, labels where
// their frames are, which rows take positions, borders, progress and the 50000-label cap.
#include "pdf.h"

#include "decode.h"
#include "documentrows.h"
#include "fonts.h"
#include "labelgeometry.h"
#include "labeltext.h"
#include "pdffile.h"
#include "pdftools.h"

#include "barcode/barcode.h"
#include "barcode/gtin.h"
#include "doc/sheets.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"
#include "testsupport.h"

#include <QRawFont>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using TestSupport::preset;
using TestSupport::row;

using Geometry::pointsPerMM;

// A frame in millimetres as pixels of a page rasterised at dpi.
QRect pixels(const QRectF &mm, double dpi)
{
    const double f = dpi / 25.4;
    return QRectF(mm.x() * f, mm.y() * f, mm.width() * f, mm.height() * f).toAlignedRect();
}

// The darkest grey in a rectangle of the image.
int darkest(const QImage &image, const QRect &area)
{
    int result = 255;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            result = std::min(result, qGray(image.pixel(x, y)));
    return result;
}

// Whether both side edges of the frame carry a border stroke, looked for at mid-height a few
// pixels round the frame's left and right edges (the label itself stays well inside).
bool bordered(const QImage &page, const QRectF &frameMM, double dpi)
{
    const QRect f = pixels(frameMM, dpi);
    const int y = f.center().y();
    return darkest(page, QRect(f.left() - 1, y - 2, 4, 5)) < 128 &&
           darkest(page, QRect(f.right() - 2, y - 2, 4, 5)) < 128;
}

QList<int> borderedSlots(const QImage &page, const SheetSpec &sheet, double dpi)
{
    QList<int> result;
    const QList<QRectF> frames = Geometry::frames(sheet);
    for (int slot = 0; slot < frames.size(); ++slot)
        if (bordered(page, frames[slot], dpi))
            result.append(slot);
    return result;
}

// The texts zxing-cpp reads inside one frame of a rasterised page.
QStringList decodedIn(const QImage &page, const QRectF &frameMM, double dpi, Symbology type)
{
    QStringList result;
    const QRect frame = pixels(frameMM, dpi);
    for (const auto &found : TestSupport::decodeAll(page.copy(frame), {type}))
        result.append(found.text);
    return result;
}

// Every rectangle the first page fills or strokes, in points from the page's top-left corner:
// the page's operators are followed through q, Q and cm.
QList<QRectF> drawnRects(const QByteArray &pdf)
{
    QList<QRectF> result;
    QTransform ctm;
    QList<QTransform> saved;
    QList<double> operands;
    std::optional<double> top; // the writer's page matrix flips y at the top edge
    for (const QString &token : TestSupport::pageContent(pdf, 1).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                     Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const double value = token.toDouble(&isNumber);
        if (isNumber) {
            operands.append(value);
            continue;
        }
        if (token == u"q") {
            saved.append(ctm);
        } else if (token == u"Q" && !saved.isEmpty()) {
            ctm = saved.takeLast();
        } else if (token == u"cm" && operands.size() == 6) {
            const QTransform m(operands[0], operands[1], operands[2], operands[3], operands[4], operands[5]);
            if (!top)
                top = operands[5];
            ctm = m * ctm;
        } else if (token == u"re" && operands.size() == 4 && top) {
            const QRectF pdfRect = ctm.mapRect(QRectF(operands[0], operands[1], operands[2], operands[3]));
            result.append(QRectF(pdfRect.left(), *top - pdfRect.bottom(), pdfRect.width(), pdfRect.height()));
        }
        operands.clear();
    }
    return result;
}

bool near(const QRectF &a, const QRectF &b)
{
    const double e = 2e-5; // the writer keeps nine significant digits
    return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e &&
           std::abs(a.width() - b.width()) < e && std::abs(a.height() - b.height()) < e;
}

// A code of the type that differs by n, and the text zxing-cpp reads from it.
QString codeFor(Symbology type, int n)
{
    auto gtin = [&](int length) {
        QString body = QStringLiteral("9400638130000%1").arg(n, 2, 10, QLatin1Char('0')).right(length - 1);
        return GTIN::text(GTIN::complete(body, length));
    };
    switch (type) {
    case Symbology::code128:
        return QStringLiteral("Lot 128-%1/x").arg(n);
    case Symbology::ean13:
        return gtin(13);
    case Symbology::upca:
        return gtin(12);
    case Symbology::ean8:
        return gtin(8);
    case Symbology::itf14:
        return gtin(14);
    case Symbology::code39:
        return QStringLiteral("CODE39-%1").arg(n);
    case Symbology::qr:
        return QStringLiteral("https://example.org/grüße/%1").arg(n);
    }
    return {};
}

} // namespace

class PdfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSupport::useEnglish(); }
    // Every built-in sheet, filled with bordered labels: the page is the sheet's exact size, qpdf
    // finds the file sound, and the borders lie exactly on the label positions.
    void pageSizes_data()
    {
        QTest::addColumn<SheetSpec>("sheet");
        for (const SheetSpec &sheet : Sheets::presets())
            QTest::newRow(qPrintable(sheet.id)) << sheet;
    }
    void pageSizes()
    {
        QFETCH(SheetSpec, sheet);
        const int perPage = Layout::perPage(sheet);
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("A1"), perPage)},
            .sheet = sheet, .start = 1, .symbology = Symbology::code128, .showText = true,
            .borders = true});
        QCOMPARE(result.pages, 1);
        QCOMPARE(result.labels, perPage);
        QCOMPARE(TestSupport::qpdfProblems(result.data), QString());
        const auto info = TestSupport::pdfInfo(result.data);
        QVERIFY(info);
        QCOMPARE(info->pages, 1);
        QVERIFY2(std::abs(info->pageSize.width() - sheet.pageWidth * pointsPerMM) < 0.001 &&
                     std::abs(info->pageSize.height() - sheet.pageHeight * pointsPerMM) < 0.001,
                 qPrintable(QStringLiteral("%1 x %2 pt").arg(info->pageSize.width()).arg(info->pageSize.height())));

        // Nothing is drawn outside the label positions, and their union is all covered.
        const QList<QRectF> frames = Geometry::frames(sheet);
        const QRectF span = frames.first().united(frames.last());
        const QImage page = TestSupport::rasterise(result.data, 1, 254); // 10 pixels a mm
        QVERIFY(!page.isNull());
        QRect ink;
        for (int y = 0; y < page.height(); ++y) {
            const uchar *line = page.constScanLine(y);
            for (int x = 0; x < page.width(); ++x)
                if (line[x] < 160)
                    ink |= QRect(x, y, 1, 1);
        }
        QCOMPARE(QRectF(ink).adjusted(-1, -1, 1, 1).contains(pixels(span, 254)), true);
        QCOMPARE(pixels(span, 254).adjusted(-1, -1, 1, 1).contains(ink), true);

        // At 100 pixels a millimetre the outer edges of the borders at the top-left and at the
        // bottom-right of the labels are where the frames say, to a hundredth of a millimetre:
        // the page's top edge is exact.
        const auto outerEdges = [&](QPointF cornerMM, bool fromTopLeft) {
            const QPoint corner = (cornerMM * 100).toPoint();
            const QRect area(corner - QPoint(50, 50), QSize(100, 100));
            const QImage image = TestSupport::rasterise(result.data, 1, 2540, area);
            QPoint found(-1, -1);
            for (int i = 0; i < 100; ++i) {
                const int at = fromTopLeft ? i : 99 - i;
                if (found.x() < 0 && darkest(image, QRect(at, 0, 1, 100)) < 128)
                    found.setX(area.x() + at + (fromTopLeft ? 0 : 1));
                if (found.y() < 0 && darkest(image, QRect(0, at, 100, 1)) < 128)
                    found.setY(area.y() + at + (fromTopLeft ? 0 : 1));
            }
            return found;
        };
        for (const bool topLeft : {true, false}) {
            const QPointF cornerMM = topLeft ? span.topLeft() : span.bottomRight();
            const QPoint edge = outerEdges(cornerMM, topLeft);
            QVERIFY2((edge - (cornerMM * 100).toPoint()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("border corner at %1, %2 hundredths of a mm, frames at %3, %4")
                                    .arg(edge.x()).arg(edge.y()).arg(cornerMM.x() * 100).arg(cornerMM.y() * 100)));
        }
    }

    // The exact figures of one label: bars at their exact width, QR squares 0.01 pt larger, one
    // rectangle per run of dark modules, and the border 0.2 pt inside the frame.
    void drawnRectangles_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Symbology>("type");
        QTest::newRow("Code 128 bars") << QStringLiteral("Quillmark 42") << Symbology::code128;
        QTest::newRow("QR squares") << QStringLiteral("https://example.org/a") << Symbology::qr;
    }
    void drawnRectangles()
    {
        QFETCH(QString, code);
        QFETCH(Symbology, type);
        const SheetSpec sheet = preset(QStringLiteral("a4-21"));
        const RenderResult result =
            LabelRenderer::pdf({.rows = {row(code, 1, {}, type)}, .sheet = sheet, .start = 2,
                .symbology = Symbology::code128, .showText = true, .borders = true});
        const QRectF frame = LabelRenderer::framesInPoints(sheet)[1];
        const Encoded encoded = std::get<Encoded>(EncodingCache::shared().encoded(code, type));
        const LabelGeometry g = LabelRenderer::geometry(encoded, frame, false);

        QList<QRectF> expected{frame.adjusted(0.2, 0.2, -0.2, -0.2)};
        const auto runs = [&](const auto &modules, auto add) {
            for (size_t a = 0; a < modules.size();) {
                size_t b = a;
                while (b < modules.size() && modules[b])
                    ++b;
                if (b > a)
                    add(double(a), double(b - a));
                a = b + 1;
            }
        };
        const QRectF c = g.codeRect;
        if (encoded.isLinear()) {
            runs(encoded.linear().modules, [&](double a, double n) {
                expected.append(QRectF(c.x() + a * g.module, c.y(), n * g.module, c.height()));
            });
        } else {
            for (size_t m = 0; m < encoded.matrix().size(); ++m)
                runs(encoded.matrix()[m], [&](double a, double n) {
                    expected.append(QRectF(c.x() + a * g.module, c.y() + double(m) * g.module,
                                           n * g.module + 0.01, g.module + 0.01));
                });
        }
        const QList<QRectF> drawn = drawnRects(result.data);
        QCOMPARE(drawn.size(), expected.size());
        for (qsizetype i = 0; i < drawn.size(); ++i)
            QVERIFY2(near(drawn[i], expected[i]), qPrintable(QStringLiteral("rectangle %1").arg(i)));
    }

    // A full A4 page of 21 different codes of each type, rasterised at a printer's 300 dpi:
    // zxing-cpp reads every label's own code inside its own frame.
    void everyPositionDecodes_data()
    {
        QTest::addColumn<Symbology>("type");
        for (const Symbology type : Symbologies::all)
            QTest::newRow(qPrintable(Symbologies::storedName(type))) << type;
    }
    void everyPositionDecodes()
    {
        QFETCH(Symbology, type);
        const SheetSpec sheet = preset(QStringLiteral("a4-21"));
        QList<LabelRow> rows;
        for (int n = 0; n < 21; ++n)
            rows.append(row(codeFor(type, n), 1, QStringLiteral("Label %1").arg(n)));
        const RenderResult result = LabelRenderer::pdf({.rows = rows, .sheet = sheet, .start = 1,
            .symbology = type, .showText = true, .borders = false});
        QCOMPARE(result.labels, 21);
        const double dpi = 300;
        const QImage page = TestSupport::rasterise(result.data, 1, dpi);
        const QList<QRectF> frames = Geometry::frames(sheet);
        for (int n = 0; n < 21; ++n)
            QCOMPARE(decodedIn(page, frames[n], dpi, type), QStringList{codeFor(type, n)});
    }

    // A long document is drawn in parts side by side and joined: every page keeps its place,
    // its labels and its exact size.
    void longDocumentKeepsPageOrder()
    {
        const SheetSpec sheet = preset(QStringLiteral("roll-50x25"));
        QList<LabelRow> rows;
        for (int n = 1; n <= 40; ++n)
            rows.append(row(QStringLiteral("PAGE-%1").arg(n), 1, QStringLiteral("Page %1").arg(n)));
        const RenderResult result = LabelRenderer::pdf({.rows = rows, .sheet = sheet, .start = 1,
            .symbology = Symbology::code128, .showText = true, .borders = true});
        QCOMPARE(result.pages, 40);
        QCOMPARE(TestSupport::qpdfProblems(result.data), QString());
        const auto info = TestSupport::pdfInfo(result.data);
        QCOMPARE(info->pages, 40);
        QCOMPARE(qRound(info->pageSize.width() * 100), 14173);
        const QRectF frame = Geometry::frames(sheet).first();
        for (const int page : {1, 2, 19, 20, 21, 22, 39, 40})
            QCOMPARE(decodedIn(TestSupport::rasterise(result.data, page, 300), frame, 300, Symbology::code128),
                     QStringList{QStringLiteral("PAGE-%1").arg(page)});
    }

    // The labels' text is text in the document: on pages drawn by both parts, pdftotext reads
    // each line as it was written (spaces as spaces, ligatures as their letters, a character the
    // label fonts lack from the font that has it) and finds it exactly where it was set and as
    // wide as it was measured. Every font is embedded and maps its codes to Unicode.
    void textIsFoundWhereItIsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fontType");
        QTest::newRow("kerned pairs") << QStringLiteral("AVATAR Wave To") << QStringLiteral("CID Type 0C (OT)");
        QTest::newRow("bold spaces") << QStringLiteral("Lot 42 blue") << QStringLiteral("CID Type 0C (OT)");
        QTest::newRow("ligatures") << QStringLiteral("fifty flat office") << QStringLiteral("CID Type 0C (OT)");
        QTest::newRow("a character of another font") << QStringLiteral("Best \u2605 choice") << QStringLiteral("Type 3");
    }
    void textIsFoundWhereItIsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(QString, fontType);
        const SheetSpec sheet = preset(QStringLiteral("roll-50x25"));
        QList<LabelRow> rows;
        for (int n = 1; n <= 20; ++n)
            rows.append(row(QStringLiteral("PAGE-%1").arg(n), 1, text));
        const RenderResult result = LabelRenderer::pdf({.rows = rows, .sheet = sheet, .start = 1,
            .symbology = Symbology::code128, .showText = true, .borders = false});
        QCOMPARE(result.pages, 20);
        QCOMPARE(TestSupport::qpdfProblems(result.data), QString());

        const QRectF frame = LabelRenderer::framesInPoints(sheet).first();
        for (const int page : {1, 20}) {
            const QString code = QStringLiteral("PAGE-%1").arg(page);
            QCOMPARE(TestSupport::pageText(result.data, page).split(u'\n', Qt::SkipEmptyParts).mid(0, 2),
                     (QStringList{code, text}));
            const Encoded encoded = std::get<Encoded>(EncodingCache::shared().encoded(code, Symbology::code128));
            const QRectF area = *LabelRenderer::geometry(encoded, frame, true).textRect;
            const auto fitted = LabelRenderer::fitLine(text, area.size(), true);
            QVERIFY(fitted);
            const double left = area.left() + (area.width() - fitted->width) / 2;
            const QList<TestSupport::Word> words = TestSupport::pageWords(result.data, page);
            QCOMPARE(words.size(), 1 + text.count(u' ') + 1);
            const auto boxOf = [&](const QString &word) {
                const auto found = std::find_if(words.begin(), words.end(),
                                                [&](const TestSupport::Word &w) { return w.text == word; });
                return found == words.end() ? QRectF() : found->box;
            };
            const QRectF first = boxOf(text.section(u' ', 0, 0)), last = boxOf(text.section(u' ', -1));
            QVERIFY2(std::abs(first.left() - left) < 0.01 && std::abs(last.right() - (left + fitted->width)) < 0.01,
                     qPrintable(QStringLiteral("set from %1 to %2, found from %3 to %4").arg(left)
                                    .arg(left + fitted->width).arg(first.left()).arg(last.right())));
            QVERIFY(area.contains(QPointF(left, first.center().y())));
        }
        // The bold font's codes stand for the text's characters, its space for U+0020: Qt's own
        // writer mapped it to a tab, which copied text kept.
        const QHash<uint, QString> bold = TestSupport::unicodeMap(result.data, QStringLiteral("NimbusSans-Bold"));
        const QRawFont boldFont = QRawFont::fromFont(Fonts::label(true));
        QCOMPARE(bold.value(boldFont.glyphIndexesForString(QStringLiteral(" ")).value(0)), QStringLiteral(" "));
        for (const QChar c : text)
            if (const auto glyph = boldFont.glyphIndexesForString(c).value(0); bold.contains(glyph))
                QCOMPARE(bold.value(glyph), QString(c));
        const QStringList fonts = TestSupport::fonts(result.data);
        QVERIFY2(fonts.size() >= 2, qPrintable(fonts.join(u'\n')));
        QVERIFY(std::any_of(fonts.begin(), fonts.end(), [&](const QString &font) { return font.contains(fontType); }));
        for (const QString &font : fonts)
            QVERIFY2(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes +\\d+ +0 *$")).match(font).hasMatch(),
                     qPrintable(font));
    }

    void emptyListGivesOneBlankPage()
    {
        const RenderResult result = LabelRenderer::pdf({.rows = {}, .sheet = preset(QStringLiteral("a4-21")),
            .start = 1, .symbology = Symbology::code128, .showText = true, .borders = true});
        QCOMPARE(result.pages, 1);
        QCOMPARE(result.labels, 0);
        QCOMPARE(result.capped, false);
        QCOMPARE(TestSupport::qpdfProblems(result.data), QString());
        QCOMPARE(TestSupport::pdfInfo(result.data)->pages, 1);
        const QImage page = TestSupport::rasterise(result.data, 1, 72);
        QCOMPARE(darkest(page, page.rect()), 255);
    }

    // Two rows of 30000: the document stops at 50000 labels, in the middle of the second row;
    // the last of its 770 pages holds the 15 labels left.
    void capAt50000Labels()
    {
        const SheetSpec sheet = preset(QStringLiteral("a4-65"));
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("FIRST"), 30000), row(QStringLiteral("SECOND"), 30000)},
            .sheet = sheet, .start = 1, .symbology = Symbology::code128, .showText = false,
            .borders = true});
        QCOMPARE(result.labels, 50000);
        QCOMPARE(result.capped, true);
        QCOMPARE(result.pages, 770);
        QCOMPARE(TestSupport::pdfInfo(result.data)->pages, 770);
        const QImage last = TestSupport::rasterise(result.data, 770, 300);
        QList<int> firstFifteen(15);
        std::iota(firstFifteen.begin(), firstFifteen.end(), 0);
        QCOMPARE(borderedSlots(last, sheet, 300), firstFifteen);
    }

    // Rows written as quantities, a "!" for a code that cannot be made; the rows the document
    // reaches end with the one that fills its last label.
    void rowsInDocument_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<qsizetype>("reached");
        QTest::newRow("fewer labels than a document holds") << "10 5" << qsizetype(2);
        QTest::newRow("the last label filled by a row's last copy") << "49999 1 1" << qsizetype(2);
        QTest::newRow("the last label filled in the middle of a row") << "30000 30000 1" << qsizetype(2);
        QTest::newRow("bad rows and empty quantities take no labels") << "49999 !5 0 -3 1 7" << qsizetype(5);
        QTest::newRow("a bad row at the cap is passed over") << "50000" << qsizetype(1);
        QTest::newRow("past the first block of rows") << QString("10 ").repeated(5000) + "10" << qsizetype(5000);
    }
    void rowsInDocument()
    {
        QFETCH(QString, list);
        QFETCH(qsizetype, reached);
        QList<LabelRow> rows;
        for (const QString &item : list.split(u' ', Qt::SkipEmptyParts)) {
            const bool bad = item.startsWith(u'!');
            rows.append(bad ? row(QStringLiteral("4006381333932"), item.mid(1).toInt(), {}, Symbology::ean13)
                            : row(QStringLiteral("GOOD"), item.toInt()));
        }
        QCOMPARE(LabelRenderer::rowsInDocument(rows, Symbology::code128), reached);

        // Read one row at a time, the rows kept end with the same row.
        LabelRenderer::DocumentFill fill(Symbology::code128);
        QList<LabelRow> kept;
        for (const LabelRow &next : rows) {
            if (fill.filledBy(kept))
                break;
            kept.append(next);
        }
        QCOMPARE(kept.size(), reached);
    }

    // Of the rows past the one that fills the document, only the first that can take a label is
    // encoded, to know the list asks for more; the rows after it are left alone.
    void rowsPastTheDocumentAreNotEncoded()
    {
        const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
        QList<LabelRow> rows;
        for (int i = 0; i < 50; ++i)
            rows.append(row(tag + QString::number(i), 1000));
        rows.append(row(tag + QStringLiteral("-NEXT")));
        rows.append(row(tag + QStringLiteral("-LAST")));
        const size_t before = EncodingCache::shared().size();
        const RenderResult result =
            LabelRenderer::pdf({.rows = rows, .sheet = preset(QStringLiteral("a4-65")), .start = 1,
                                .symbology = Symbology::code128, .showText = false});
        QCOMPARE(result.labels, 50000);
        QCOMPARE(result.capped, true);
        QCOMPARE(EncodingCache::shared().size() - before, size_t(51));
    }

    // A row whose code cannot be made is left out and counted; the next row moves up into its
    // position.
    void badRowTakesNoPosition()
    {
        const SheetSpec sheet = preset(QStringLiteral("a4-21"));
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("FIRST")), row(QStringLiteral("4006381333932"), 5, {}, Symbology::ean13),
             row(QStringLiteral("THIRD"))}, .sheet = sheet, .start = 1, .symbology = Symbology::code128, .showText = true, .borders = true});
        QCOMPARE(result.skippedRows, 1);
        QCOMPARE(result.labels, 2);
        const QImage page = TestSupport::rasterise(result.data, 1, 300);
        QCOMPARE(borderedSlots(page, sheet, 300), (QList<int>{0, 1}));
        const QList<QRectF> frames = Geometry::frames(sheet);
        QCOMPARE(decodedIn(page, frames[1], 300, Symbology::code128), QStringList{"THIRD"});
    }

    // Start at position 20 of 21: two labels on the first sheet, one on the second, and only
    // the positions that receive a label have a border.
    void startPositionAndBorders()
    {
        const SheetSpec sheet = preset(QStringLiteral("a4-21"));
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("ONE")), row(QStringLiteral("TWO")), row(QStringLiteral("THREE"))},
            .sheet = sheet, .start = 20, .symbology = Symbology::code128, .showText = true,
            .borders = true});
        QCOMPARE(result.pages, 2);
        QCOMPARE(result.labels, 3);
        const QList<QRectF> frames = Geometry::frames(sheet);
        const QImage first = TestSupport::rasterise(result.data, 1, 300);
        const QImage second = TestSupport::rasterise(result.data, 2, 300);
        QCOMPARE(borderedSlots(first, sheet, 300), (QList<int>{19, 20}));
        QCOMPARE(borderedSlots(second, sheet, 300), (QList<int>{0}));
        QCOMPARE(decodedIn(first, frames[19], 300, Symbology::code128), QStringList{"ONE"});
        QCOMPARE(decodedIn(first, frames[20], 300, Symbology::code128), QStringList{"TWO"});
        QCOMPARE(decodedIn(second, frames[0], 300, Symbology::code128), QStringList{"THREE"});
    }

    void progressByWholePercent_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<double>>("reported");
        QTest::newRow("one page") << 1 << QList<double>{1};
        QTest::newRow("three pages") << 3 << QList<double>{0.33, 0.66, 1};
        QList<double> hundredAndOne;
        for (int percent = 0; percent <= 100; ++percent)
            hundredAndOne.append(percent / 100.0);
        QTest::newRow("250 pages, each percent once") << 250 << hundredAndOne;
    }
    void progressByWholePercent()
    {
        QFETCH(int, pages);
        QFETCH(QList<double>, reported);
        QList<double> seen;
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("P"), pages)},
            .sheet = preset(QStringLiteral("roll-50x25")), .start = 1, .symbology = Symbology::code128,
            .showText = false, .borders = false}, [&](double value) { seen.append(value); });
        QCOMPARE(result.pages, pages);
        QCOMPARE(seen, reported);
    }

    // An unusable sheet gives no document, but still counts the rows that cannot be made.
    void unusableSheetGivesNothing()
    {
        SheetSpec sheet = preset(QStringLiteral("a4-21"));
        sheet.labelWidth = 0;
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("A")), row(QStringLiteral("12"), 1, {}, Symbology::ean8)},
            .sheet = sheet, .start = 1, .symbology = Symbology::code128, .showText = true,
            .borders = true});
        QCOMPARE(result, (RenderResult{{}, 0, 0, 1, false}));
    }

    // Labels reaching 1 mm past the page still print; the page cuts them off.
    void saneSheetThatDoesNotFitStillRenders()
    {
        SheetSpec sheet = preset(QStringLiteral("a4-21"));
        const double reach = sheet.left + 3 * sheet.labelWidth + 2 * sheet.gapX;
        sheet.left += sheet.pageWidth + 1 - reach;
        QVERIFY(Geometry::isSane(sheet) && !Geometry::fits(sheet));
        const RenderResult result = LabelRenderer::pdf({.rows = {row(QStringLiteral("A"), 21)},
            .sheet = sheet, .start = 1, .symbology = Symbology::code128, .showText = true,
            .borders = false});
        QCOMPARE(result.pages, 1);
        QCOMPARE(result.labels, 21);
        QCOMPARE(TestSupport::qpdfProblems(result.data), QString());
    }

    // Numbers as the writer writes them: at most `decimals` decimals and no trailing zeros; past
    // its stated range the bound, never a number wrapped round.
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("written");
        QTest::newRow("whole") << 12.0 << 6 << "12";
        QTest::newRow("six decimals") << 1.2345678 << 6 << "1.234568";
        QTest::newRow("negative") << -0.5 << 6 << "-0.5";
        QTest::newRow("rounds to zero") << 1e-9 << 6 << "0";
        QTest::newRow("one decimal, half away from zero") << 2.25 << 1 << "2.3";
        QTest::newRow("beyond the range") << 1e13 << 6 << "9200000000000";
        QTest::newRow("below the range") << -1e13 << 6 << "-9200000000000";
        QTest::newRow("not a number") << std::nan("") << 6 << "0";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, written);
        std::string out;
        Pdf::number(out, value, decimals);
        QCOMPARE(QString::fromStdString(out), written);
    }

    void prepareKeepsRowsThatEncode()
    {
        const LabelRow good = row(QStringLiteral("96385074"), 0, {}, Symbology::ean8);
        const LabelRow bad = row(QStringLiteral("ABC"), 2, {}, Symbology::ean13);
        const LabelRow plain = row(QStringLiteral("ABC1"), 3);
        const auto prepared = LabelRenderer::prepare({good, bad, plain}, Symbology::code39);
        QCOMPARE(prepared.rows, (QList<LabelRow>{good, plain}));
        QCOMPARE(prepared.skipped, 1);
        QCOMPARE(prepared.codes.size(), 2);
        QCOMPARE(*prepared.codes.value(plain.id), Barcode::make(QStringLiteral("ABC1"), Symbology::code39));
    }
};

QTEST_MAIN(PdfTest)
#include "tst_pdf.moc"
