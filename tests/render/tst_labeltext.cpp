// Label text: one line sized to 85 % of its area, shrunk to fit and cut with "…" below 5 pt;
// bold text wrapped beside a QR symbol; and both drawn where they were measured, whatever the
// resolution of the device under the painter.
#include "fonts.h"
#include "labelgeometry.h"
#include "labelsink.h"
#include "labeltext.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

namespace {

// Where the dark pixels of an image lie, in pixels.
QRect ink(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The outline of a text in the label font at `size` points, with its baseline origin at
// `origin`: where its ink must appear.
QRectF outline(const QString &text, double size, bool bold, QPointF origin)
{
    QPainterPath path;
    path.addText(QPointF(), Fonts::label(bold), text);
    const QRectF b = path.boundingRect();
    const double k = size / Fonts::unitSize;
    return QRectF(origin.x() + b.x() * k, origin.y() + b.y() * k, b.width() * k, b.height() * k);
}

// True when the ink (pixels) matches the outline (points at `scale` pixels per point) to a pixel.
bool sameBox(const QRect &ink, const QRectF &points, double scale)
{
    const QRectF expected(points.x() * scale, points.y() * scale, points.width() * scale, points.height() * scale);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.01; };
    return near(ink.left(), expected.left()) && near(ink.right() + 1, expected.right())
           && near(ink.top(), expected.top()) && near(ink.bottom() + 1, expected.bottom());
}

QString describe(const QRect &ink, const QRectF &points, double scale)
{
    return QStringLiteral("ink %1,%2 %3x%4 expected %5,%6 %7x%8")
        .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
        .arg(points.x() * scale).arg(points.y() * scale).arg(points.width() * scale).arg(points.height() * scale);
}

constexpr double pixelsPerPoint = 10;

// A white image of `size` points at 10 pixels per point, `dpi` as the device's resolution.
QImage whiteImage(QSizeF size, int dpi)
{
    QImage image((size * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

template<typename Draw>
QImage drawn(QSizeF size, int dpi, Draw draw)
{
    QImage image = whiteImage(size, dpi);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    draw(painter);
    return image;
}

} // namespace

class LabelTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("two lines, outer spaces trimmed") << "  first\nsecond  " << "first second";
        QTest::newRow("CR LF becomes two spaces") << "a\r\nb" << "a  b";
        QTest::newRow("tabs trimmed, inner tab kept") << "\tA\tB\t" << "A\tB";
        QTest::newRow("other line breaks") << QString("a\u2028b\u2029c\u0085d\re") << "a b c d e";
        QTest::newRow("no-break space trimmed") << QString("\u00a0x\u00a0") << "x";
        QTest::newRow("only line breaks") << "\n\n" << "";
    }
    void oneLine()
    {
        QFETCH(QString, text);
        QTEST(LabelRenderer::oneLine(text), "line");
    }

    void fitLine()
    {
        const QString text = QStringLiteral("Blue ceramic mug, 350 ml");
        const double at85 = LabelRenderer::lineWidth(text, 8.5, true);

        const auto roomy = LabelRenderer::fitLine(text, QSizeF(at85 + 1, 10), true);
        QVERIFY(roomy);
        QCOMPARE(roomy->size, 8.5);
        QCOMPARE(roomy->text, text);
        QCOMPARE(roomy->width, at85);

        QVERIFY2(!LabelRenderer::fitLine(text, QSizeF(500, 5.8), true), "4.93 pt is below 5 pt");
        QVERIFY(!LabelRenderer::fitLine(text, QSizeF(1, 50), true));
        QVERIFY(!LabelRenderer::fitLine(text, QSizeF(50, 1), true));
        QVERIFY(!LabelRenderer::fitLine(" \n ", QSizeF(50, 10), true));

        const double at12 = LabelRenderer::lineWidth(text, 12, false);
        const auto shrunk = LabelRenderer::fitLine(text, QSizeF(at12 / 1.5, 12 / 0.85), false);
        QVERIFY(shrunk);
        QCOMPARE(shrunk->size, 8.0);
        QCOMPARE(shrunk->text, text);
        QVERIFY(shrunk->width <= at12 / 1.5 + 1e-9);
    }

    // Twice as wide as its area at 8.5 pt would need 4.25 pt: drawn at 5 pt, cut with "…"
    // after as many characters as fit.
    void truncation()
    {
        const QString text = QStringLiteral("Blue ceramic mug, 350 ml");
        const double width = LabelRenderer::lineWidth(text, 8.5, true) / 2;
        const auto line = LabelRenderer::fitLine(text, QSizeF(width, 10), true);
        QVERIFY(line);
        QCOMPARE(line->size, 5.0);
        QVERIFY(line->text.endsWith(QStringLiteral("…")));
        const QString kept = line->text.chopped(1);
        QVERIFY(text.startsWith(kept));
        QVERIFY(line->width <= width);
        QCOMPARE(line->width, LabelRenderer::lineWidth(line->text, 5, true));
        const QString oneMore = text.left(kept.size() + 1) + QStringLiteral("…");
        QVERIFY(LabelRenderer::lineWidth(oneMore, 5, true) > width);
    }

    void truncationKeepsCharactersWhole()
    {
        const QString text = QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301");
        const double width = LabelRenderer::lineWidth(text, 5, false) / 2;
        const auto line = LabelRenderer::fitLine(text, QSizeF(width, 10), false);
        QVERIFY(line && line->text.endsWith(QStringLiteral("…")));
        const QString kept = line->text.chopped(1);
        QVERIFY(!kept.isEmpty());
        QVERIFY2(kept.endsWith(QChar(0x0301)), "an accent is never separated from its letter");
    }

    void noRoomEvenForTheMarkKeepsTheLine()
    {
        const double mark = LabelRenderer::lineWidth(QStringLiteral("…"), 5, true);
        const auto line = LabelRenderer::fitLine(QStringLiteral("WWWW"), QSizeF(mark * 0.9, 10), true);
        QVERIFY(line);
        QCOMPARE(line->size, 5.0);
        QCOMPARE(line->text, QStringLiteral("WWWW"));
        const auto onlyMark = LabelRenderer::fitLine(QStringLiteral("WWWW"), QSizeF(mark + 0.01, 10), true);
        QVERIFY(onlyMark);
        QCOMPARE(onlyMark->text, QStringLiteral("…"));
    }

    // The checks' question, answered quickly where it can be, agrees with drawing at the edge.
    void lineCutAgreesWithDrawing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("digits") << "4006381333931" << false;
        QTest::newRow("Latin text") << "Blue ceramic mug, 350 ml" << true;
        QTest::newRow("one character") << "W" << true;
        QTest::newRow("Greek, always shaped") << QString("\u0391\u03b8\u03ae\u03bd\u03b1") << true;
    }
    void lineCutAgreesWithDrawing()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        const double atFive = LabelRenderer::lineWidth(text, 5, bold);
        for (double factor : {0.5, 0.999, 1.001, 1.5, 3.0}) {
            const QSizeF area(atFive * factor, 30);
            const auto drawn = LabelRenderer::fitLine(text, area, bold);
            QVERIFY(drawn);
            QCOMPARE(LabelRenderer::lineCut(text, area, bold), factor < 1);
            QCOMPARE(drawn->size == LabelRenderer::minLineSize, factor < 1);
        }
    }

    void lineRoom()
    {
        QVERIFY(LabelRenderer::lineRoom(QSizeF(1.01, 5 / 0.85)));
        QVERIFY(!LabelRenderer::lineRoom(QSizeF(1, 50)));
        QVERIFY(!LabelRenderer::lineRoom(QSizeF(50, 5.8)));
    }

    void fitWrapped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("cut");
        QTest::newRow("30 pt high starts at 30 / 3.4") << "Hi" << 100.0 << 30.0 << 30 / 3.4 << false;
        QTest::newRow("100 pt high starts at 14") << "Hi" << 100.0 << 100.0 << 14.0 << false;
        QTest::newRow("12 pt high starts at 5") << "Hi" << 100.0 << 12.0 << 5.0 << false;
        QTest::newRow("only spaces") << "   " << 100.0 << 100.0 << 0.0 << false;
        QTest::newRow("only line breaks") << "\n\r\n" << 100.0 << 100.0 << 0.0 << false;
        QTest::newRow("4 pt wide") << "Hi" << 4.0 << 100.0 << 0.0 << true;
        QTest::newRow("under 5 pt high") << "Hi" << 100.0 << 4.99 << 0.0 << true;
        // Lines are 1.2 em apart: three lines at 8.82 pt need 31.76 pt, at 8.32 pt 29.96.
        QTest::newRow("three lines shrink one step") << "a\nb\nc" << 100.0 << 30.0 << 30 / 3.4 - 0.5 << false;
        QTest::newRow("a CR LF pair is one line break") << "a\r\nb\r\nc" << 100.0 << 30.0 << 30 / 3.4 - 0.5 << false;
        // Three lines at 14 pt need 50.4 pt: 0.01 pt of tolerance, not more.
        QTest::newRow("within the tolerance") << "a\nb\nc" << 100.0 << 50.395 << 14.0 << false;
        QTest::newRow("past the tolerance") << "a\nb\nc" << 100.0 << 50.385 << 13.5 << false;
        QTest::newRow("too much even at 5 pt") << "a\nb\nc\nd\ne" << 100.0 << 20.0 << 5.0 << true;
        // Kept whole, the word would fit on one line at 11.76 pt; broken, it needs four lines of
        // three letters at 6.76 pt.
        QTest::newRow("a long word breaks anywhere") << "WWWWWWWWWW" << 20.0 << 40.0 << 40 / 3.4 - 5 << false;
        // The first size that fits lies many half points down, and sizes above and below it
        // are tried out of order; text with tabs is tried size by size.
        QTest::newRow("a sentence twelve steps down") << "Blue ceramic mug, 350 ml, no. 49999" << 40.0 << 50.0
                                                      << 8.0 << false;
        QTest::newRow("a sentence ten steps down") << "Blue ceramic mug, 350 ml, no. 49999" << 55.0 << 48.6
                                                   << 9.0 << false;
        QTest::newRow("tabs") << "Price:\t4.99\tEUR each, while stocks last" << 40.0 << 40.0 << 40 / 3.4 - 5.5
                              << false;
    }
    void fitWrapped()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, height);
        const LabelRenderer::WrappedFit fit = LabelRenderer::fitWrapped(text, width, height);
        QTEST(fit.size, "size");
        QTEST(fit.cut, "cut");
    }

    void wrapsAtWords()
    {
        // At 10 pt (34 pt high) one word fits a line but not two; two lines need 24 pt.
        const double word = LabelRenderer::lineWidth(QStringLiteral("Carton"), 10, true);
        const auto fit = LabelRenderer::fitWrapped(QStringLiteral("Carton Carton"), word + 1, 34);
        QCOMPARE(fit.size, 10.0);
        QCOMPARE(fit.cut, false);
        const auto three = LabelRenderer::fitWrapped(QStringLiteral("Carton Carton Carton"), word + 1, 34);
        QVERIFY2(three.size < 10, "three lines need 36 pt");
    }

    // The glyphs land where the measures put them: centred across, the baseline 0.22 × size
    // above the centred position; the same on devices of any resolution.
    void drawLinePlacesTheText_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("bold");
        QTest::newRow("72 dpi, regular") << 72 << false;
        QTest::newRow("300 dpi, bold") << 300 << true;
        QTest::newRow("1200 dpi, regular") << 1200 << false;
    }
    void drawLinePlacesTheText()
    {
        QFETCH(int, dpi);
        QFETCH(bool, bold);
        const QRectF area(5, 4, 60, 10);
        const QImage image = drawn(QSizeF(70, 20), dpi, [&](QPainter &p) {
            PainterSink sink(p);
            LabelRenderer::drawLine(sink, QStringLiteral("HIH"), area, bold);
        });
        const double size = 8.5;
        const double width = LabelRenderer::lineWidth(QStringLiteral("HIH"), size, bold);
        const QPointF origin(area.left() + (area.width() - width) / 2,
                             area.bottom() - ((area.height() - size) / 2 + 0.22 * size));
        const QRectF expected = outline(QStringLiteral("HIH"), size, bold, origin);
        QVERIFY2(sameBox(ink(image), expected, pixelsPerPoint),
                 qPrintable(describe(ink(image), expected, pixelsPerPoint)));
    }

    void drawLineDrawsNothingBelowFivePoints()
    {
        const QImage image = drawn(QSizeF(70, 20), 72, [](QPainter &p) {
            PainterSink sink(p);
            LabelRenderer::drawLine(sink, QStringLiteral("HIH"), QRectF(5, 4, 60, 5.8), true);
        });
        QVERIFY(ink(image).isNull());
    }

    // Top-aligned, lines 1.2 em apart, and the line that does not fit is not drawn.
    void drawWrappedDrawsTheLinesThatFit()
    {
        const QRectF area(4, 3, 60, 13); // two lines of 5 pt need 12 pt, three 18 pt
        QCOMPARE(LabelRenderer::fitWrapped(QStringLiteral("HH\nHH\nHH"), area.width(), area.height()),
                 (LabelRenderer::WrappedFit{5, true}));
        const QImage image = drawn(QSizeF(70, 20), 300, [&](QPainter &p) {
            PainterSink sink(p);
            LabelRenderer::drawWrapped(sink, QStringLiteral("HH\nHH\nHH"), area);
        });
        const QRectF first = outline(QStringLiteral("HH"), 5, true, area.topLeft() + QPointF(0, 0.729 * 5));
        const QRectF second = first.translated(0, 1.2 * 5);
        QVERIFY2(sameBox(ink(image), first | second, pixelsPerPoint),
                 qPrintable(describe(ink(image), first | second, pixelsPerPoint)));
    }

    void drawWrappedSkipsHopelessAreas()
    {
        const QImage image = drawn(QSizeF(70, 20), 72, [](QPainter &p) {
            PainterSink sink(p);
            LabelRenderer::drawWrapped(sink, QStringLiteral("   "), QRectF(2, 2, 60, 15));
            LabelRenderer::drawWrapped(sink, QStringLiteral("Hi"), QRectF(2, 2, 4, 15));
            LabelRenderer::drawWrapped(sink, QStringLiteral("Hi"), QRectF(2, 2, 60, 4.5));
        });
        QVERIFY(ink(image).isNull());
    }

    void drawingLeavesThePainterAsFound()
    {
        QImage image = whiteImage(QSizeF(70, 20), 72);
        QPainter painter(&image);
        painter.translate(3, 4);
        painter.setPen(Qt::red);
        const QTransform transform = painter.transform();
        PainterSink sink(painter);
        LabelRenderer::drawLine(sink, QStringLiteral("Hi"), QRectF(0, 0, 60, 10), true);
        LabelRenderer::drawWrapped(sink, QStringLiteral("Hi there"), QRectF(0, 0, 60, 15));
        QCOMPARE(painter.transform(), transform);
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
    }

    // A painter on Qt's PDF writer, a 7200-dpi device scaled to points. Read back by poppler.
    void drawLineInAPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("line.pdf");
        const QRectF area(10, 8, 120, 20);
        {
            QPdfWriter writer(pdf);
            writer.setResolution(7200);
            writer.setPageSize(QPageSize(QSizeF(144, 36), QPageSize::Point));
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            painter.scale(100, 100);
            PainterSink sink(painter);
            LabelRenderer::drawLine(sink, QStringLiteral("HIH"), area, false);
        }
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", "720", "-gray", "-singlefile", pdf, dir.filePath("page")});
        QVERIFY(pdftoppm.waitForFinished(30000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        const QImage page(dir.filePath("page.pgm"));
        QCOMPARE(page.size(), QSize(1440, 360));
        const double size = 0.85 * 20;
        const double width = LabelRenderer::lineWidth(QStringLiteral("HIH"), size, false);
        const QPointF origin(area.left() + (area.width() - width) / 2,
                             area.bottom() - ((area.height() - size) / 2 + 0.22 * size));
        const QRectF expected = outline(QStringLiteral("HIH"), size, false, origin);
        QVERIFY2(sameBox(ink(page), expected, 10), qPrintable(describe(ink(page), expected, 10)));
    }
};

QTEST_MAIN(LabelTextTest)
#include "tst_labeltext.moc"
