// The preview picture of one sheet and the choice of that sheet's rows: the same labels in the
// same positions as the PDF document's page, drawn the same way, and the same picture whether its
// labels were drawn anew or kept from the picture before.
#include "preview.h"

#include "pdf.h"
#include "pdftools.h"

#include "doc/sheets.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"
#include "testsupport.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

using TestSupport::preset;
using TestSupport::row;

// The placements of one page as the whole document places them.
QList<Placement> placedOnPage(const QList<LabelRow> &rows, Symbology type, int perPage, int start,
                              int page)
{
    QList<Placement> result;
    const auto prepared = LabelRenderer::prepare(rows, type);
    for (const Placement &p : Layout::place(prepared.rows, perPage, start, LabelRenderer::maxLabels))
        if (p.page == page)
            result.append(p);
    return result;
}

// A sheet of `perPage` labels in one column; no labels at 0.
SheetSpec sheetOf(int perPage)
{
    SheetSpec sheet;
    sheet.columns = 1;
    sheet.rows = perPage;
    return sheet;
}

// Pixels that are neither white nor the light blue of the position outlines.
int inked(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGray(p) < 120)
                ++count;
        }
    return count;
}

bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Whether the pixel is the outline's light blue (red 0.55, green 0.75, blue 1), allowing for
// anti-aliasing against white.
bool lightBlue(QRgb p) { return qBlue(p) > 245 && qRed(p) < 215 && qRed(p) < qGreen(p); }

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void imageSize_data()
    {
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<double>("pixelsPerMM");
        QTest::addColumn<QSize>("size");
        QTest::newRow("A4 at 4 px/mm") << preset(QStringLiteral("a4-21")) << 4.0 << QSize(840, 1188);
        QTest::newRow("50 x 25 mm roll") << preset(QStringLiteral("roll-50x25")) << 4.0 << QSize(200, 100);
        SheetSpec huge = preset(QStringLiteral("roll-50x25"));
        huge.pageWidth = 2000;
        huge.pageHeight = 1000;
        QTest::newRow("2000 mm page held to 3000 px") << huge << 4.0 << QSize(3000, 1500);
        QTest::newRow("halves rounded away from zero") << preset(QStringLiteral("roll-57x32")) << 2.0
                                                       << QSize(114, 64);
    }
    void imageSize()
    {
        QFETCH(SheetSpec, sheet);
        QFETCH(double, pixelsPerMM);
        QFETCH(QSize, size);
        const auto image = LabelRenderer::pageImage({.rows = {row(QStringLiteral("A"))}, .sheet = sheet,
            .start = 1, .symbology = Symbology::code128, .showText = true}, 0, pixelsPerMM);
        QVERIFY(image);
        QCOMPARE(image->size(), size);
        QCOMPARE(image->format(), QImage::Format_ARGB32_Premultiplied);
    }

    void noImage_data()
    {
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<double>("pixelsPerMM");
        const SheetSpec a4 = preset(QStringLiteral("a4-21"));
        QTest::newRow("0 px/mm") << a4 << 0.0;
        QTest::newRow("negative px/mm") << a4 << -4.0;
        QTest::newRow("px/mm not a number") << a4 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite px/mm") << a4 << std::numeric_limits<double>::infinity();
        SheetSpec unusable = a4;
        unusable.labelWidth = 0;
        QTest::newRow("unusable sheet") << unusable << 4.0;
    }
    void noImage()
    {
        QFETCH(SheetSpec, sheet);
        QFETCH(double, pixelsPerMM);
        QVERIFY(!LabelRenderer::pageImage({.rows = {row(QStringLiteral("A"))}, .sheet = sheet, .start = 1,
            .symbology = Symbology::code128, .showText = true}, 0, pixelsPerMM));
    }

    // Past the last page: a white sheet with every position outlined and no labels.
    void pagePastTheEnd()
    {
        const SheetSpec sheet = preset(QStringLiteral("a4-21"));
        const QList<LabelRow> rows{row(QStringLiteral("A"), 3)};
        const auto first = LabelRenderer::pageImage({.rows = rows, .sheet = sheet, .start = 1,
            .symbology = Symbology::code128, .showText = true}, 0, 4);
        const auto past = LabelRenderer::pageImage({.rows = rows, .sheet = sheet, .start = 1,
            .symbology = Symbology::code128, .showText = true}, 1, 4);
        QVERIFY(first && past);
        QVERIFY(inked(*first) > 0);
        QCOMPARE(inked(*past), 0);
        for (const QRectF &frame : Geometry::frames(sheet)) {
            // The outline is 0.5 pt wide, just inside the frame: look at mid-height, on the left
            // edge, one pixel either side.
            const int x = int(frame.left() * 4), y = int(frame.center().y() * 4);
            QVERIFY(lightBlue(past->pixel(x - 1, y)) || lightBlue(past->pixel(x, y)) ||
                    lightBlue(past->pixel(x + 1, y)));
        }
    }

    // Columns play no part in whether the sheet is usable: the picture is made, all white.
    void noColumnsGivesAWhiteSheet()
    {
        SheetSpec sheet = preset(QStringLiteral("a4-21"));
        sheet.columns = 0;
        const auto image = LabelRenderer::pageImage({.rows = {row(QStringLiteral("A"))}, .sheet = sheet,
            .start = 1, .symbology = Symbology::code128, .showText = true}, 0, 2);
        QVERIFY(image);
        QVERIFY(allWhite(*image));
    }

    // On a sheet whose second row of labels runs off the page, the first row is drawn and nothing
    // of the second: no outline, no barcode in the part of it that is on the page.
    void labelsOffThePageAreNotDrawn()
    {
        SheetSpec sheet = sheetOf(2);
        sheet.pageWidth = 100;
        sheet.pageHeight = 100;
        sheet.labelWidth = 100;
        sheet.labelHeight = 60;
        sheet.top = sheet.left = sheet.gapX = sheet.gapY = 0;
        const double ppmm = 2;
        const auto image = LabelRenderer::pageImage({.rows = {row(QStringLiteral("A")), row(QStringLiteral("B"))},
            .sheet = sheet, .start = 1, .symbology = Symbology::code128, .showText = true}, 0, ppmm);
        QVERIFY(image);
        const int fold = int(60 * ppmm);
        QVERIFY(inked(image->copy(0, 0, image->width(), fold - 2)) > 0);
        QVERIFY(allWhite(image->copy(0, fold + 4, image->width(), image->height() - fold - 4)));
    }

    void cancelledGivesNothing()
    {
        const auto image = LabelRenderer::pageImage({.rows = {row(QStringLiteral("A"), 5)},
            .sheet = preset(QStringLiteral("a4-21")), .start = 1, .symbology = Symbology::code128,
            .showText = true}, 0, 4, [] { return true; });
        QVERIFY(!image);
    }

    // The picture is the PDF page rasterised at the same scale: outside the light-blue outlines
    // the two differ only where anti-aliasing treats an edge differently.
    void samePictureAsThePdfPage_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<double>("pixelsPerMM");
        QTest::newRow("Code 128 with text, 4 px/mm") << Symbology::code128 << 4.0;
        QTest::newRow("Code 128 with text, 10 px/mm") << Symbology::code128 << 10.0;
        QTest::newRow("QR with text beside, 4 px/mm") << Symbology::qr << 4.0;
        QTest::newRow("EAN-13 with text, 8 px/mm") << Symbology::ean13 << 8.0;
    }
    void samePictureAsThePdfPage()
    {
        QFETCH(Symbology, type);
        QFETCH(double, pixelsPerMM);
        const SheetSpec sheet = preset(QStringLiteral("a4-21"));
        QList<LabelRow> rows;
        for (int n = 0; n < 23; ++n)
            rows.append(row(type == Symbology::ean13 ? QStringLiteral("4006381333931")
                                                     : QStringLiteral("Item %1 of the list").arg(n),
                            1, QStringLiteral("Label number %1, with text to wrap").arg(n)));
        const int page = 1; // the second sheet, full: two labels went on the first
        const RenderResult pdf = LabelRenderer::pdf({.rows = rows, .sheet = sheet, .start = 20,
            .symbology = type, .showText = true, .borders = false});
        const auto picture = LabelRenderer::pageImage({.rows = rows, .sheet = sheet, .start = 20,
            .symbology = type, .showText = true}, page, pixelsPerMM);
        QVERIFY(picture);
        const QImage raster = TestSupport::rasterise(pdf.data, page + 1, pixelsPerMM * 25.4);
        QVERIFY(!raster.isNull());

        const QImage grey = picture->convertToFormat(QImage::Format_Grayscale8);
        const double scale = pixelsPerMM;
        int compared = 0, inkedPixels = 0, differing = 0;
        for (const QRectF &frame : Geometry::frames(sheet)) {
            // Inside the outline, which only the picture has.
            const QRect inside = QRectF(frame.x() * scale, frame.y() * scale, frame.width() * scale,
                                        frame.height() * scale)
                                     .toAlignedRect()
                                     .adjusted(3, 3, -3, -3);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const int a = qGray(grey.pixel(x, y));
                    const int b = qGray(raster.pixel(x, y));
                    ++compared;
                    inkedPixels += b < 128;
                    if (std::abs(a - b) <= 96)
                        continue;
                    // An edge: the PDF raster changes sharply within two pixels of this one (the
                    // PDF rasteriser hints glyphs, which moves their edges by up to a pixel).
                    int low = 255, high = 0;
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx) {
                            const int v = qGray(raster.pixel(x + dx, y + dy));
                            low = std::min(low, v);
                            high = std::max(high, v);
                        }
                    differing += high - low <= 96;
                }
            }
        }
        QVERIFY(inkedPixels > 1000); // the labels are there to compare
        QVERIFY2(differing <= compared / 20000,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ away from edges").arg(differing).arg(compared)));
    }

    // After each change the kept labels give exactly the picture drawn from nothing, on a sheet
    // whose labels start at many different places within a pixel.
    void keptLabelsGiveTheSamePicture_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::newRow("Code 128") << Symbology::code128;
        QTest::newRow("QR with text beside") << Symbology::qr;
    }
    void keptLabelsGiveTheSamePicture()
    {
        QFETCH(Symbology, type);
        SheetSpec sheet = preset(QStringLiteral("a4-21"));
        sheet.left = 5.13;
        sheet.top = 9.71;
        sheet.gapX = 1.37;
        sheet.gapY = 0.29;
        QList<LabelRow> rows{row(QStringLiteral("REPEATED"), 6, QStringLiteral("six alike"))};
        for (int n = 0; n < 16; ++n)
            rows.append(row(QStringLiteral("CODE-%1").arg(n), 1, QStringLiteral("Label %1").arg(n)));
        QList<QList<LabelRow>> changes{rows};
        changes.append(changes.last());
        changes.last()[3].code = QStringLiteral("EDITED");
        changes.append(changes.last());
        changes.last()[5].text = QStringLiteral("a new text");
        changes.append(changes.last());
        changes.last().removeAt(2); // every later label moves to another position
        changes.append(changes.last());
        changes.last()[0].quantity = 2;

        LabelRenderer::LabelPictures pictures;
        QImage last;
        for (const QList<LabelRow> &list : changes) {
            const RenderJob job{.rows = list, .sheet = sheet, .start = 1, .symbology = type, .showText = true};
            const auto kept = pictures.pageImage(job, 0, 4);
            const auto fresh = LabelRenderer::pageImage(job, 0, 4);
            QVERIFY(kept && fresh);
            QVERIFY(*kept != last);
            QCOMPARE(*kept, *fresh);
            last = *kept;
        }
        // With the text option off every label is drawn again, without its text.
        const RenderJob plain{.rows = changes.last(), .sheet = sheet, .start = 1, .symbology = type, .showText = false};
        const auto kept = pictures.pageImage(plain, 0, 4);
        QVERIFY(kept && *kept != last);
        QCOMPARE(*kept, *LabelRenderer::pageImage(plain, 0, 4));
    }

    // The rows of one page equal that page of the whole document's placement.
    void pageRowsAsTheDocumentPlacesThem_data()
    {
        QTest::addColumn<QList<LabelRow>>("rows");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("withBadSet");
        const LabelRow bad = row(QStringLiteral("4006381333932"), 7, {}, Symbology::ean13);
        const QList<LabelRow> badFirst{bad, row(QStringLiteral("A"), 15), row(QStringLiteral("B"), 10),
                                       row(QStringLiteral("C"), 30)};
        QTest::newRow("bad first row in the bad set") << badFirst << 21 << 1 << true;
        QTest::newRow("bad first row, no bad set") << badFirst << 21 << 1 << false;
        QTest::newRow("start 20 of 21") << QList<LabelRow>{row(QStringLiteral("A")), row(QStringLiteral("B"), 0),
                                                           row(QStringLiteral("C"), 3)}
                                        << 21 << 20 << true;
        QTest::newRow("start past the sheet is its last position")
            << QList<LabelRow>{row(QStringLiteral("A"), 4)} << 21 << 99 << true;
        QTest::newRow("a row across three pages")
            << QList<LabelRow>{row(QStringLiteral("A"), 2), row(QStringLiteral("B"), 50), row(QStringLiteral("C"))}
            << 21 << 5 << true;
        QTest::newRow("the limit cuts the second row")
            << QList<LabelRow>{row(QStringLiteral("A"), 30000), bad, row(QStringLiteral("B"), 30000),
                               row(QStringLiteral("C"), 5)}
            << 65 << 1 << true;
    }
    void pageRowsAsTheDocumentPlacesThem()
    {
        QFETCH(QList<LabelRow>, rows);
        QFETCH(int, perPage);
        QFETCH(int, start);
        QFETCH(bool, withBadSet);
        std::optional<QSet<QUuid>> bad;
        if (withBadSet) {
            bad.emplace();
            for (const LabelRow &r : rows)
                if (r.symbology == Symbology::ean13)
                    bad->insert(r.id);
        }
        const int pages = Layout::pageCount(LabelRenderer::maxLabels, perPage, 1);
        for (int page = 0; page <= std::min(pages, 5); ++page) {
            const int p = page < 5 ? page : pages - 1; // the first pages and the last one
            const auto chosen = LabelRenderer::pageRows({.rows = rows, .sheet = sheetOf(perPage),
                .start = start, .symbology = Symbology::code128, .bad = bad}, p);
            QVERIFY(chosen);
            const QList<Placement> expected = placedOnPage(rows, Symbology::code128, perPage, start, p);
            QCOMPARE(chosen->placements, expected);
            for (const Placement &placement : expected)
                QVERIFY(chosen->codes.contains(placement.row.id));
        }
    }

    void pageRowsEdges()
    {
        const QList<LabelRow> rows{row(QStringLiteral("A"), 3)};
        const auto noPositions = LabelRenderer::pageRows({.rows = rows, .sheet = sheetOf(0), .start = 1,
            .symbology = Symbology::code128}, 0);
        QVERIFY(noPositions && noPositions->placements.isEmpty() && noPositions->codes.isEmpty());
        const auto negativePage = LabelRenderer::pageRows({.rows = rows, .sheet = sheetOf(21), .start = 1,
            .symbology = Symbology::code128}, -1);
        QVERIFY(negativePage && negativePage->placements.isEmpty());
        int asked = 0;
        const auto cancelled = LabelRenderer::pageRows({.rows = rows, .sheet = sheetOf(21), .start = 1,
            .symbology = Symbology::code128}, 0, [&] { return ++asked > 0; });
        QVERIFY(!cancelled);
        QCOMPARE(asked, 1);
    }

    // With the bad set, rows wholly before the page are skipped without being encoded: a row
    // that cannot be made but is not in the set is counted as placed.
    void pageRowsTrustsTheBadSet()
    {
        const QList<LabelRow> rows{row(QStringLiteral("12"), 21, {}, Symbology::ean8),
                                   row(QStringLiteral("B"))};
        const auto trusted = LabelRenderer::pageRows({.rows = rows, .sheet = sheetOf(21), .start = 1,
            .symbology = Symbology::code128, .bad = QSet<QUuid>{}}, 1);
        QVERIFY(trusted);
        QCOMPARE(trusted->placements.size(), 1);
        QCOMPARE(trusted->placements.first().slot, 0);
        const auto encoded = LabelRenderer::pageRows({.rows = rows, .sheet = sheetOf(21), .start = 1,
            .symbology = Symbology::code128}, 1);
        QVERIFY(encoded && encoded->placements.isEmpty());
    }
};

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
