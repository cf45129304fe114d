// Label geometry: where bars, QR squares, digits and text go on one label, in the units of the
// rectangle given.
#include "testsupport.h"
#include "labelgeometry.h"
#include "sheet/geometry.h"

#include <QTest>

namespace {

using Geometry::pointsPerMM;

// Every module is dark: these tests depend on how many modules a code has, not on their pattern.
// The text defaults to "0" so that the human-readable digits aren't empty; linearWithoutText
// passes an empty string to test that case.
Encoded linear(int modules, const QString &text = QStringLiteral("0"))
{
    LinearCode code;
    code.modules.assign(modules, true);
    code.text = text;
    return Encoded{code};
}

// A matrix with only its side set is enough here, because the geometry tests read its size and not
// its squares.
Encoded qrMatrix(int side) { return Encoded{ModuleMatrix(size_t(side))}; }

// Compares x, y, width and height separately, so a rectangle that is shifted but has the right
// size still fails.
bool fuzzyRect(const QRectF &a, const QRectF &b)
{
    // The tolerance is absolute, in the units of the rectangles, so that coordinates at or near
    // zero can be compared too. It leaves room for rounding in sums such as 100.44 - 18.576 -
    // 14.8608.
    const double e = 1e-9;
    return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e
           && std::abs(a.height() - b.height()) < e;
}

} // namespace

// Lets QTest carry an Encoded as a column of test data, as onDotGrid_data does. It has to stand at
// global scope, outside the unnamed namespace, and before the first use in addColumn.
Q_DECLARE_METATYPE(Encoded)

class LabelGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the setting holds for all the
    // tests below.
    void initTestCase() { TestSupport::useEnglish(); }
    // 63.5 × 38.1 mm is 180 × 108 pt; the inset is 7.56 pt and the inner area 164.88 × 92.88.
    void ean13WithText()
    {
        const LabelGeometry g = LabelRenderer::geometry(linear(95), QRectF(0, 0, 180, 108), true);
        // 115 is the 95 modules plus a quiet zone of 10 modules on each side. The left edge
        // checked below therefore lies 10 modules inside the inset.
        QCOMPARE(g.module, 164.88 / 115);
        QCOMPARE(qRound(g.module / pointsPerMM * 10000), 5058);
        QCOMPARE(g.codeRect.left(), 7.56 + 10 * g.module);
        QCOMPARE(g.codeRect.width(), 95 * g.module);
        QCOMPARE(g.codeRect.top(), 7.56);
        // The inner height is shared out from the bottom: 0.2 for the text, 0.16 for the digits
        // and 0.12 × 0.16 = 0.0192 for the gap above them. That leaves 1 - 0.2 - 0.16 - 0.0192 =
        // 0.6208 for the bars.
        QCOMPARE(g.codeRect.height(), 0.6208 * 92.88);
        QCOMPARE(qRound(g.codeRect.height() * 100), 5766);
        QVERIFY(g.digitsRect);
        // 100.44 is the bottom of the inner area, 108 - 7.56. The text band of 18.576 stands on it
        // and the digits band of 14.8608 stands on the text band, both across the full inner
        // width, quiet zones included.
        QVERIFY(fuzzyRect(*g.digitsRect, QRectF(7.56, 100.44 - 18.576 - 14.8608, 164.88, 14.8608)));
        QVERIFY(g.textRect);
        QVERIFY(fuzzyRect(*g.textRect, QRectF(7.56, 100.44 - 18.576, 164.88, 18.576)));
        QCOMPARE(g.textBeside, false);
        // The bars stop 0.12 of the digits band above it.
        QCOMPARE(g.digitsRect->top() - g.codeRect.bottom(), 0.12 * 14.8608);
    }

    void linearWithoutText()
    {
        const LabelGeometry g = LabelRenderer::geometry(linear(95, QString()), QRectF(0, 0, 180, 108), false);
        // Without a text band its 0.2 of the inner height goes to the bars: 0.6208 + 0.2 = 0.8208.
        QCOMPARE(g.codeRect.height(), 0.8208 * 92.88);
        QVERIFY(!g.textRect);
        QVERIFY2(g.digitsRect, "the digits band is kept even for an empty human-readable text");
        // With no text under it, the digits band moves down to the bottom of the inner area.
        QCOMPARE(g.digitsRect->bottom(), 100.44);
    }

    void moduleOfALongerCodeOnASmallLabel()
    {
        const LabelGeometry g = LabelRenderer::geometry(linear(100), QRectF(0, 0, 25, 10), false);
        // The inset is 7 % of the shorter side, here 0.7, which leaves 25 - 1.4 = 23.6 across.
        // Divided by 100 + 20 modules that is 0.19667.
        QCOMPARE(qRound(g.module * 10000), 1967);
    }

    // A label without height must still return a geometry, and its bar height must not come out
    // positive, so that a caller can tell from it that there is nothing to draw.
    void tinyLabelGivesNoBarHeight()
    {
        const LabelGeometry g = LabelRenderer::geometry(linear(95), QRectF(0, 0, 180, 0), true);
        QVERIFY(g.codeRect.height() <= 0);
    }

    void matrixLayouts_data()
    {
        QTest::addColumn<QSizeF>("label");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QRectF>("code");
        QTest::addColumn<QRectF>("text"); // null: none
        QTest::addColumn<bool>("beside");
        // The inset also serves as the gap between symbol and text: 7.56 + 92.88 + 7.56 = 108 is
        // where the text starts, and 180 - 7.56 - 108 = 64.44 is its width.
        QTest::newRow("wide label with text: beside, at the left")
            << QSizeF(180, 108) << true << QRectF(7.56, 7.56, 92.88, 92.88) << QRectF(108, 7.56, 64.44, 92.88) << true;
        QTest::newRow("square label with text: 72 % of the height, text under it")
            << QSizeF(100, 100) << true << QRectF(50 - 0.72 * 43, 7, 0.72 * 86, 0.72 * 86)
            << QRectF(7, 7 + 0.72 * 86, 86, 86 - 0.72 * 86) << false;
        // 72 % of the inner height of 193 would be 138.96, more than the inner width of 43, so the
        // width limits the symbol. The text gets all the height left under it, 193 - 43 = 150.
        QTest::newRow("narrow label with text: as wide as the inner area")
            << QSizeF(50, 200) << true << QRectF(3.5, 3.5, 43, 43) << QRectF(3.5, 46.5, 43, 150) << false;
        QTest::newRow("wide label without text: full height, centred")
            << QSizeF(180, 108) << false << QRectF(90 - 46.44, 7.56, 92.88, 92.88) << QRectF() << false;
        QTest::newRow("tall label without text: full width, at the top")
            << QSizeF(50, 200) << false << QRectF(3.5, 3.5, 43, 43) << QRectF() << false;
        // The inner height is 86, so the layout changes at an inner width of 1.3 × 86 = 111.8.
        // This label has 111.7 and the next one 111.9.
        QTest::newRow("inner width just under 1.3 times its height: text under")
            << QSizeF(125.7, 100) << true << QRectF(62.85 - 30.96, 7, 61.92, 61.92)
            << QRectF(7, 68.92, 111.7, 24.08) << false;
        QTest::newRow("inner width just over 1.3 times its height: text beside")
            << QSizeF(125.9, 100) << true << QRectF(7, 7, 86, 86) << QRectF(100, 7, 18.9, 86) << true;
    }
    void matrixLayouts()
    {
        QFETCH(QSizeF, label);
        QFETCH(bool, hasText);
        QFETCH(QRectF, code);
        QFETCH(QRectF, text);
        QFETCH(bool, beside);
        const LabelGeometry g = LabelRenderer::geometry(qrMatrix(29), QRectF(QPointF(), label), hasText);
        QVERIFY2(fuzzyRect(g.codeRect, code), qPrintable(QString("%1 %2 %3 %4").arg(g.codeRect.x()).arg(g.codeRect.y())
                                                             .arg(g.codeRect.width()).arg(g.codeRect.height())));
        // The matrix brings its own quiet zone, so the whole width of the symbol is divided by its
        // side and no margin is added, unlike for bars.
        QCOMPARE(g.module, code.width() / 29);
        QCOMPARE(bool(g.textRect), !text.isNull());
        if (g.textRect)
            QVERIFY(fuzzyRect(*g.textRect, text));
        QCOMPARE(g.textBeside, beside);
        QVERIFY(!g.digitsRect);
    }

    void emptyMatrixCountsAsOneModule()
    {
        // A side of zero would otherwise be a divisor; counted as one, it gives the whole inner
        // side of 100 - 14 = 86.
        const LabelGeometry g = LabelRenderer::geometry(Encoded{ModuleMatrix{}}, QRectF(0, 0, 100, 100), false);
        QCOMPARE(g.module, 86.0);
    }

    // Drawing passes rectangles in points anywhere on the page, checking passes millimetres
    // at the origin: both must give the same division.
    void unitsAndPlaceDoNotMatter()
    {
        for (const Encoded &e : {linear(67), qrMatrix(25)}) {
            const LabelGeometry mm = LabelRenderer::geometry(e, QRectF(0, 0, 63.5, 38.1), true);
            // 63.5 × 38.1 mm is 180 × 108 pt, so both calls describe the same label, here moved
            // away from the origin. A position measured from the page instead of the label would
            // show up.
            const LabelGeometry pt = LabelRenderer::geometry(e, QRectF(20.8, 42.9, 180, 108), true);
            QCOMPARE(pt.module, mm.module * pointsPerMM);
            const auto toPoints = [](const QRectF &r) {
                return QRectF(r.x() * pointsPerMM + 20.8, r.y() * pointsPerMM + 42.9, r.width() * pointsPerMM,
                              r.height() * pointsPerMM);
            };
            QVERIFY(fuzzyRect(pt.codeRect, toPoints(mm.codeRect)));
            QVERIFY(fuzzyRect(*pt.textRect, toPoints(*mm.textRect)));
        }
    }

    // On a printer's dots the module is the exact one rounded down to whole dots (one at least),
    // the symbol starts on a dot of the page's grid and stays centred within a dot, and the
    // digits and text keep their places. Labels at odd places on the page start between dots.
    void onDotGrid_data()
    {
        QTest::addColumn<Encoded>("encoded");
        QTest::addColumn<QRectF>("label");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("dots"); // the module in dots
        const QRectF roll4030(0, 0, 40 * pointsPerMM, 30 * pointsPerMM);
        const QRectF a4Label(7.23 * pointsPerMM, 21.5 * pointsPerMM, 38.1 * pointsPerMM, 21.2 * pointsPerMM);
        // 40 mm: inset 2.1 mm, 35.8 mm inside; EAN-13's 115 widths of 0.3113 mm are 2.49 dots at 203.
        QTest::newRow("EAN-13 on 40 x 30 at 203") << linear(95) << roll4030 << true << 203 << 2;
        QTest::newRow("EAN-13 on 40 x 30 at 300") << linear(95) << roll4030 << false << 300 << 3;
        QTest::newRow("EAN-13 on 40 x 30 at 600") << linear(95) << roll4030 << true << 600 << 7;
        // 38.1 mm, inset 1.484 mm: 35.13 mm hold 155 widths of 0.2267 mm, 1.81 dots at 203.
        QTest::newRow("Code 128 of 135 modules, A4 label at 203") << linear(135) << a4Label << true << 203 << 1;
        QTest::newRow("Code 128 of 135 modules, A4 label at 300") << linear(135) << a4Label << true << 300 << 2;
        // 35.13 mm over 420 widths is 0.67 dots at 203 dpi. Rounding down would give no bars at
        // all, so the module is raised to one dot.
        QTest::newRow("under one dot prints one") << linear(400) << a4Label << false << 203 << 1;
        // QR of 29 modules with its quiet zone; without text it takes the inner height, 25.8 mm.
        QTest::newRow("QR on 40 x 30 at 203") << qrMatrix(29) << roll4030 << false << 203 << 7;
        QTest::newRow("QR beside text, A4 label at 300") << qrMatrix(33) << a4Label << true << 300 << 6;
    }
    void onDotGrid()
    {
        QFETCH(Encoded, encoded);
        QFETCH(QRectF, label);
        QFETCH(bool, hasText);
        QFETCH(int, dpi);
        QFETCH(int, dots);
        const DotGrid grid = DotGrid::ofPrinter(dpi);
        // The geometry without a grid is the reference for what snapping may move and what it must
        // leave alone.
        const LabelGeometry exact = LabelRenderer::geometry(encoded, label, hasText);
        const LabelGeometry g = LabelRenderer::geometry(encoded, label, hasText, grid);
        const double dot = 72.0 / dpi;
        QCOMPARE(grid.dot, dot);
        QCOMPARE(grid.dots(g.module), long(dots));
        QVERIFY(std::abs(g.module - dots * dot) < 1e-9);
        // Only a module raised to the minimum of one dot may be larger than the exact one.
        QVERIFY(g.module <= exact.module + 1e-9 || dots == 1);
        // The tolerance is in dots, not points, because the position is divided by the dot first.
        const auto onGrid = [dot](double v) { return std::abs(v / dot - std::round(v / dot)) < 1e-6; };
        QVERIFY2(onGrid(g.codeRect.left()), "the symbol starts on a dot across");
        const double count = encoded.isLinear() ? double(encoded.linear().modules.size()) : double(encoded.matrix().size());
        QVERIFY(std::abs(g.codeRect.width() - count * g.module) < 1e-9);
        // Moving the start to the nearest dot shifts the centred symbol by half a dot at most.
        QVERIFY(std::abs(g.codeRect.center().x() - exact.codeRect.center().x()) <= dot / 2 + 1e-9);
        if (encoded.isLinear()) {
            // Bars are made of modules only across, so their top and height need no snapping.
            QCOMPARE(g.codeRect.top(), exact.codeRect.top());
            QCOMPARE(g.codeRect.height(), exact.codeRect.height());
        } else {
            QVERIFY2(onGrid(g.codeRect.top()), "QR squares start on a dot down");
            QVERIFY(std::abs(g.codeRect.center().y() - exact.codeRect.center().y()) <= dot / 2 + 1e-9);
        }
        QCOMPARE(g.digitsRect, exact.digitsRect);
        QCOMPARE(g.textRect, exact.textRect);
        QCOMPARE(g.textBeside, exact.textBeside);
    }

    // The grid's origin is the page's corner: the same label drawn at the page's origin with the
    // grid moved is the label drawn where it lies.
    void gridFollowsThePage()
    {
        const QRectF placed(10.3, 20.7, 110, 80);
        const DotGrid page = DotGrid::ofPrinter(203);
        // Seen from the label's own corner, the page's corner lies at minus the label's position.
        // Without this shift the two calls would round to different dots.
        const DotGrid seenFromLabel{page.dot, -placed.topLeft()};
        const LabelGeometry there = LabelRenderer::geometry(linear(95), placed, true, page);
        const LabelGeometry here = LabelRenderer::geometry(linear(95), QRectF(QPointF(), placed.size()), true, seenFromLabel);
        QVERIFY(std::abs(there.codeRect.left() - placed.left() - here.codeRect.left()) < 1e-9);
        QCOMPARE(there.module, here.module);
    }

    // The narrowest label that gives bars of a module: its geometry gives that module, and a
    // label a little narrower less.
    void labelWidthFor_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<double>("module");
        QTest::addColumn<double>("height");
        QTest::newRow("wider than high") << 95 << 0.5 << 80.0;
        // With the width as the shorter side, the inset depends on the width being sought: (67 +
        // 20) × 0.2 = 17.4 must be 86 % of it, which gives about 20.23.
        QTest::newRow("higher than wide") << 67 << 0.2 << 200.0;
    }
    void labelWidthFor()
    {
        QFETCH(int, modules);
        QFETCH(double, module);
        QFETCH(double, height);
        const Encoded code = linear(modules);
        const double width = LabelRenderer::labelWidthFor(code.linear(), module, height);
        QVERIFY(std::abs(LabelRenderer::geometry(code, QRectF(0, 0, width, height), false).module - module) < 1e-9);
        QVERIFY(LabelRenderer::geometry(code, QRectF(0, 0, width - 0.5, height), false).module < module);
    }

    void hasText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showText");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("text shown") << "Mug" << true << true;
        QTest::newRow("option off") << "Mug" << false << false;
        QTest::newRow("spaces only") << "   " << true << false;
        QTest::newRow("line breaks and tabs only") << "\r\n\t \n" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void hasText()
    {
        QFETCH(QString, text);
        QFETCH(bool, showText);
        // Whitespace of any kind counts as no text, so such a label gives no room to an empty text
        // band.
        QTEST(LabelRenderer::hasText(text, showText), "hasText");
    }

    void black()
    {
        QCOMPARE(LabelRenderer::black(), QColor(0, 0, 0, 255));
        // Comparing addresses checks that each call returns a reference to the same colour object,
        // not a new one.
        QCOMPARE(&LabelRenderer::black(), &LabelRenderer::black());
    }
};

// Runs without a QGuiApplication, which is enough for plain arithmetic and QColor. A test that
// measures or draws text needs QTEST_MAIN instead, as fonts require the GUI application.
QTEST_GUILESS_MAIN(LabelGeometryTest)
#include "tst_labelgeometry.moc"
