// Label geometry: where bars, QR squares, digits and text go on one label, in the units of the
// rectangle given.
#include "labelgeometry.h"
#include "sheet/geometry.h"

#include <QTest>

namespace {

using Geometry::pointsPerMM;

// Every module is set, since the expected values below follow from the number of modules and not
// from their pattern.
Encoded linear(int modules, const QString &text = QStringLiteral("0"))
{
    LinearCode code;
    code.modules.assign(modules, true);
    code.text = text;
    return Encoded{code};
}

// `side` counts the modules along one edge, so the tests expect a symbol's width divided by `side`
// as its module.
Encoded qrMatrix(int side) { return Encoded{ModuleMatrix(size_t(side))}; }

// Compares with an absolute tolerance per component, because expected and computed edges come from
// different sums and can differ in the last bits.
bool fuzzyRect(const QRectF &a, const QRectF &b)
{
    const double e = 1e-9;
    return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e
           && std::abs(a.height() - b.height()) < e;
}

} // namespace

// The expected figures rest on an inset of 7 % of the label's shorter side: 7.56 for 180 × 108, 7
// for 100 × 100, 3.5 for 50 × 200. What remains inside it is divided between code, digits and
// text.
class LabelGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 63.5 × 38.1 mm is 180 × 108 pt; the inset is 7.56 pt and the inner area 164.88 × 92.88.
    void ean13WithText()
    {
        const LabelGeometry g = LabelRenderer::geometry(linear(95), QRectF(0, 0, 180, 108), true);
        // 95 modules plus 10 blank ones on either side share the inner width: 164.88 / 115 is
        // about 1.434 pt.
        QCOMPARE(g.module, 164.88 / 115);
        QCOMPARE(qRound(g.module / pointsPerMM * 10000), 5058);
        QCOMPARE(g.codeRect.left(), 7.56 + 10 * g.module);
        QCOMPARE(g.codeRect.width(), 95 * g.module);
        QCOMPARE(g.codeRect.top(), 7.56);
        // The text band takes 0.2 of the inner height, the digits 0.16 and the gap above them 0.12
        // × 0.16 = 0.0192, which leaves 0.6208 for the bars.
        QCOMPARE(g.codeRect.height(), 0.6208 * 92.88);
        QCOMPARE(qRound(g.codeRect.height() * 100), 5766);
        QVERIFY(g.digitsRect);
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
        // Without a text band the bars gain its 0.2 of the height: 1 - 0.16 - 0.0192 = 0.8208.
        QCOMPARE(g.codeRect.height(), 0.8208 * 92.88);
        QVERIFY(!g.textRect);
        QVERIFY2(g.digitsRect, "the digits band is kept even for an empty human-readable text");
        QCOMPARE(g.digitsRect->bottom(), 100.44);
    }

    void moduleOfALongerCodeOnASmallLabel()
    {
        const LabelGeometry g = LabelRenderer::geometry(linear(100), QRectF(0, 0, 25, 10), false);
        // The inset is 0.07 × 10 = 0.7, so 23.6 is shared by 100 + 20 modules: 0.19667.
        QCOMPARE(qRound(g.module * 10000), 1967);
    }

    void tinyLabelGivesNoBarHeight()
    {
        // A height of 0 makes the inset 0 as well and leaves no inner height to divide.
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
        // The text starts one inset after the symbol, at 7.56 + 92.88 + 7.56 = 108, and ends at
        // the inner right edge, 172.44.
        QTest::newRow("wide label with text: beside, at the left")
            << QSizeF(180, 108) << true << QRectF(7.56, 7.56, 92.88, 92.88) << QRectF(108, 7.56, 64.44, 92.88) << true;
        QTest::newRow("square label with text: 72 % of the height, text under it")
            << QSizeF(100, 100) << true << QRectF(50 - 0.72 * 43, 7, 0.72 * 86, 0.72 * 86)
            << QRectF(7, 7 + 0.72 * 86, 86, 86 - 0.72 * 86) << false;
        // 72 % of the inner height would be 138.96, more than the inner width of 43, so the width
        // limits the symbol and the text gets the remaining 193 - 43 = 150.
        QTest::newRow("narrow label with text: as wide as the inner area")
            << QSizeF(50, 200) << true << QRectF(3.5, 3.5, 43, 43) << QRectF(3.5, 46.5, 43, 150) << false;
        QTest::newRow("wide label without text: full height, centred")
            << QSizeF(180, 108) << false << QRectF(90 - 46.44, 7.56, 92.88, 92.88) << QRectF() << false;
        QTest::newRow("tall label without text: full width, at the top")
            << QSizeF(50, 200) << false << QRectF(3.5, 3.5, 43, 43) << QRectF() << false;
        // The inner height is 86 and the limit 1.3 × 86 = 111.8; this inner width is 111.7, the
        // next row's 111.9.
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
        // Unlike bars, a matrix gets no blank modules within its rectangle: the whole width is
        // divided by 29.
        QCOMPARE(g.module, code.width() / 29);
        QCOMPARE(bool(g.textRect), !text.isNull());
        // The optional may be dereferenced only when set; the comparison above has already matched
        // its presence to the row.
        if (g.textRect)
            QVERIFY(fuzzyRect(*g.textRect, text));
        QCOMPARE(g.textBeside, beside);
        QVERIFY(!g.digitsRect);
    }

    void emptyMatrixCountsAsOneModule()
    {
        // The inner side of 86 is divided by one, not by the matrix's size of zero.
        const LabelGeometry g = LabelRenderer::geometry(Encoded{ModuleMatrix{}}, QRectF(0, 0, 100, 100), false);
        QCOMPARE(g.module, 86.0);
    }

    // Drawing passes rectangles in points anywhere on the page, checking passes millimetres
    // at the origin: both must give the same division.
    void unitsAndPlaceDoNotMatter()
    {
        for (const Encoded &e : {linear(67), qrMatrix(25)}) {
            const LabelGeometry mm = LabelRenderer::geometry(e, QRectF(0, 0, 63.5, 38.1), true);
            const LabelGeometry pt = LabelRenderer::geometry(e, QRectF(20.8, 42.9, 180, 108), true);
            // A module is a length, so it is scaled but not shifted by the label's position.
            QCOMPARE(pt.module, mm.module * pointsPerMM);
            const auto toPoints = [](const QRectF &r) {
                return QRectF(r.x() * pointsPerMM + 20.8, r.y() * pointsPerMM + 42.9, r.width() * pointsPerMM,
                              r.height() * pointsPerMM);
            };
            QVERIFY(fuzzyRect(pt.codeRect, toPoints(mm.codeRect)));
            QVERIFY(fuzzyRect(*pt.textRect, toPoints(*mm.textRect)));
        }
    }

    void hasText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showText");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("text shown") << "Mug" << true << true;
        QTest::newRow("option off") << "Mug" << false << false;
        // White space alone counts as no text even with the option on.
        QTest::newRow("spaces only") << "   " << true << false;
        QTest::newRow("line breaks and tabs only") << "\r\n\t \n" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void hasText()
    {
        QFETCH(QString, text);
        QFETCH(bool, showText);
        QTEST(LabelRenderer::hasText(text, showText), "hasText");
    }

    void black()
    {
        QCOMPARE(LabelRenderer::black(), QColor(0, 0, 0, 255));
        // Equal addresses show that each call returns a reference to the same object.
        QCOMPARE(&LabelRenderer::black(), &LabelRenderer::black());
    }
};

// No application object is created, which suffices for plain arithmetic; a test that measures or
// draws text would need QTEST_MAIN.
QTEST_APPLESS_MAIN(LabelGeometryTest)
#include "tst_labelgeometry.moc"
