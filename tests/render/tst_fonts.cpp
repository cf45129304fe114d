// The label fonts: Helvetica's metrics in both weights, measured in points whatever the
// device, and the font Qt resolves is the file that was loaded.
#include "fonts.h"
#include "labeltext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Helvetica's advance widths (Adobe's metrics, in thousandths of an em): a font of another
    // design fails here, so no machine can produce different checks silently.
    void helveticaAdvances_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("em");
        for (bool bold : {false, true}) {
            const char *weight = bold ? "bold " : "regular ";
            for (const char *digit : {"0", "1", "7"})
                QTest::newRow(qPrintable(weight + QString("digit ") + digit)) << bold << QString(digit) << 0.556;
            QTest::newRow(qPrintable(weight + QString("space"))) << bold << QString(" ") << 0.278;
            QTest::newRow(qPrintable(weight + QString("ellipsis"))) << bold << QString("…") << 1.0;
        }
        QTest::newRow("regular W") << false << "W" << 0.944;
        QTest::newRow("bold W") << true << "W" << 0.944;
        QTest::newRow("regular a") << false << "a" << 0.556;
        QTest::newRow("bold a") << true << "a" << 0.556;
        QTest::newRow("regular m") << false << "m" << 0.833;
        QTest::newRow("bold m") << true << "m" << 0.889;
        QTest::newRow("regular i") << false << "i" << 0.222;
        QTest::newRow("bold i") << true << "i" << 0.278;
    }
    void helveticaAdvances()
    {
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFETCH(double, em);
        QCOMPARE(LabelRenderer::lineWidth(text, 1, bold), em);
        QCOMPARE(LabelRenderer::lineWidth(text, 12.5, bold), 12.5 * em);
    }

    void kerningAsTheFontHasIt()
    {
        for (bool bold : {false, true}) {
            const double apart = LabelRenderer::lineWidth("A", 10, bold) + LabelRenderer::lineWidth("V", 10, bold);
            QVERIFY(LabelRenderer::lineWidth("AV", 10, bold) < apart - 0.5);
        }
    }

    void theLoadedFamilyIsUsed()
    {
        for (bool bold : {false, true}) {
            const QFontInfo info(Fonts::label(bold));
            QCOMPARE(info.family().section(" [", 0, 0), QStringLiteral("Nimbus Sans"));
            QCOMPARE(info.bold(), bold);
            QCOMPARE(info.italic(), false);
            QCOMPARE(info.pixelSize(), Fonts::unitSize);
        }
    }

    // Wrapped lines are a little more than an em apart, never the font's far taller clipping
    // bounds.
    void lineMetrics()
    {
        for (bool bold : {false, true}) {
            const Fonts::LineMetrics &m = Fonts::lineMetrics(bold);
            QCOMPARE(m.ascent, 0.729);
            QCOMPARE(m.descent, 0.271);
            QCOMPARE(m.gap, 0.2);
            QCOMPARE(m.lineHeight(), 1.2);
        }
    }

    // The quick bound that spares the checks most shaping must hold for every pair of the
    // characters it accepts (kerning and ligatures act on neighbours), and so for any line.
    void widthBoundCoversShaping()
    {
        QString characters;
        for (char16_t c = 0x20; c <= 0xff; ++c)
            if (Fonts::widthBound(QStringView(&c, 1), false))
                characters.append(QChar(c));
        QCOMPARE(characters.size(), 0x7f - 0x20 + 0x100 - 0xa0 - 1);
        for (bool bold : {false, true}) {
            double widest = -1;
            for (const QChar a : characters)
                for (const QChar b : characters) {
                    const QString pair = QString(a) + b;
                    const double gain = LabelRenderer::lineWidth(pair, 1, bold)
                                        - *Fonts::widthBound(QString(a), bold) - *Fonts::widthBound(QString(b), bold);
                    widest = std::max(widest, gain);
                }
            QVERIFY2(widest <= Fonts::pairMargin, qPrintable(QString::number(widest)));
            const QString line = QStringLiteral("Fjord Tåve, 12\"x8\" AV-To Wy. ffi fl  L'Öl «ja»");
            QVERIFY(LabelRenderer::lineWidth(line, 1, bold) <= *Fonts::widthBound(line, bold));
        }
    }

    void widthBoundRefusesOtherCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tab") << "A\tB";
        QTest::newRow("line break") << "A\nB";
        QTest::newRow("soft hyphen") << QString("A\u00adB");
        QTest::newRow("Greek") << QString("\u03a9");
        QTest::newRow("combining accent") << QString("e\u0301");
        QTest::newRow("C1 control") << QString("\u0085");
    }
    void widthBoundRefusesOtherCharacters()
    {
        QFETCH(QString, text);
        QCOMPARE(Fonts::widthBound(text, false), std::nullopt);
    }

    // A measure taken while a bitmap of another resolution is painted on stays the same.
    void measuresIgnoreTheDevice()
    {
        const double before = LabelRenderer::lineWidth("Carton 4711", 9, true);
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        QPainter painter(&image);
        painter.setFont(Fonts::label(true));
        QCOMPARE(LabelRenderer::lineWidth("Carton 4711", 9, true), before);
        QCOMPARE(QFontMetricsF(Fonts::label(true), &image).horizontalAdvance("0"), 0.556 * Fonts::unitSize);
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
