// Wrapping from one shaping against QTextLayout itself: the same line starts for every text and
// width, and the same wrapped fits as laying the text out at every size, over hand-picked and
// generated texts.
#include "fonts.h"
#include "labeltext.h"
#include "textwrap.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

namespace {

// Where QTextLayout starts each line of bold text wrapped to `width` layout units.
QList<int> layoutStarts(const QString &text, double width)
{
    QTextLayout layout(text, Fonts::label(true));
    QTextOption option = Fonts::option(LabelRenderer::minLineSize);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}

QList<int> measuredStarts(const WrapMeasure &measure, double width)
{
    const QVarLengthArray<int, 16> starts = measure.lineStarts(width);
    return QList<int>(starts.begin(), starts.end());
}

// The wrapped fit read plainly off QTextLayout: every size from the largest down in half points,
// the whole text laid out at each.
LabelRenderer::WrappedFit plainFit(const QString &text, double width, double height)
{
    QString separated = text;
    separated.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QChar::LineSeparator);
    const double lineHeight = Fonts::lineMetrics(true).lineHeight();
    const double largest = std::max(std::min(height / 3.4, 14.0), 5.0);
    for (double size = largest;; size = std::max(size - 0.5, 5.0)) {
        QTextLayout layout(separated, Fonts::label(true));
        QTextOption option = Fonts::option(size);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * (Fonts::unitSize / size));
            ++lines;
        }
        layout.endLayout();
        if (lines * lineHeight * size <= height + 0.01)
            return {size, false};
        if (size == 5)
            return {5, true};
    }
}

// Words that wrap in different ways: short, long enough to break anywhere, with hyphens and
// slashes that allow breaks inside them, no-break spaces, digits, punctuation, accents, and
// letters whose ink reaches past their advance.
const QStringList words = {
    QStringLiteral("Blue"), QStringLiteral("ceramic"), QStringLiteral("mug,"), QStringLiteral("350"),
    QStringLiteral("ml,"), QStringLiteral("no."), QStringLiteral("49999"), QStringLiteral("W"),
    QStringLiteral("WWWWWWWWWWWWWW"), QStringLiteral("https://example.com/product/item-00042"),
    QStringLiteral("anti-slip"), QStringLiteral("e-mail"), QStringLiteral("50\u00a0ml"),
    QStringLiteral("Crème"), QStringLiteral("brûlée"), QStringLiteral("(large)"), QStringLiteral("\"x\""),
    QStringLiteral("AVATAR"), QStringLiteral("Tj"), QStringLiteral("f"), QStringLiteral("y,"),
    QStringLiteral("½"), QStringLiteral("¿Qué?"), QStringLiteral("ÆØÅ"), QStringLiteral("a/b/c"),
    QStringLiteral("..."), QStringLiteral("100%"), QStringLiteral("#7"),
};

QString randomText(QRandomGenerator &random, bool any)
{
    static const QStringList others = {
        QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("★"),
        QStringLiteral("Чашка"), QStringLiteral("杯子"), QStringLiteral("—"), QStringLiteral("\u00ad"),
        QStringLiteral("office"), QStringLiteral("fluffy"), // ligatures
    };
    QString text;
    const int count = random.bounded(1, 12);
    for (int i = 0; i < count; ++i) {
        if (i > 0 || random.bounded(8) == 0)
            text += QString(random.bounded(8) == 0 ? 3 : 1, u' ');
        text += any && random.bounded(4) == 0 ? others[random.bounded(int(others.size()))]
                                              : words[random.bounded(int(words.size()))];
    }
    if (random.bounded(8) == 0)
        text += QStringLiteral("  ");
    return text;
}

} // namespace

class TestTextWrap : public QObject {
    Q_OBJECT

private slots:
    void coversPlainLatinText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("covered");
        QTest::newRow("a sentence") << "Blue ceramic mug, 350 ml, no. 49999" << true;
        QTest::newRow("accents and a no-break space") << "Crème brûlée, 50\u00a0ml" << true;
        QTest::newRow("a tab") << "Price:\t4.99" << false;
        QTest::newRow("a line separator") << "a\u2028b" << false;
        QTest::newRow("a soft hyphen") << "anti\u00adslip" << false;
        QTest::newRow("Cyrillic") << "Чашка" << false;
        QTest::newRow("a star from another font") << "★ 5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters the font joins in a ligature") << "office" << false;
    }
    void coversPlainLatinText()
    {
        QFETCH(QString, text);
        QTEST(WrapMeasure::of(text, true).has_value(), "covered");
    }

    // Every word of the generated texts alone and together, at widths from less than a letter to
    // more than the whole text, in steps that land on and beside the words' edges.
    void sameLineStartsAsTheLayout_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString &word : words)
            QTest::newRow(qPrintable(word)) << word;
        QTest::newRow("leading spaces") << "     Blue mug";
        QTest::newRow("a run of spaces wider than the line") << "Blue                              mug";
        QRandomGenerator random(19);
        for (int i = 0; i < 150; ++i)
            QTest::addRow("generated %d", i) << randomText(random, false);
    }
    void sameLineStartsAsTheLayout()
    {
        QFETCH(QString, text);
        const std::optional<WrapMeasure> measure = WrapMeasure::of(text, true);
        QVERIFY(measure);
        const double whole = layoutStarts(text, 1e6).size() == 1 ? 64.0 * text.size() : 0;
        for (double width = 1; width < 1.2 * whole + 200; width += width < 120 ? 0.75 : 7.3)
            QCOMPARE(measuredStarts(*measure, width), layoutStarts(text, width));
    }

    // Any text, covered or not: line breaks, tabs, other scripts and fallback fonts included.
    void sameFitsAsEverySizeLaidOut_data()
    {
        QTest::addColumn<QString>("text");
        QRandomGenerator random(2026);
        for (int i = 0; i < 60; ++i) {
            QString text;
            while (text.trimmed().isEmpty()) // blank text has no fit to compare
                text = randomText(random, true);
            QTest::addRow("generated %d", i) << text;
        }
    }
    void sameFitsAsEverySizeLaidOut()
    {
        QFETCH(QString, text);
        for (const double width : {4.5, 11.0, 23.7, 40.0, 64.3})
            for (const double height : {5.0, 9.9, 17.0, 30.0, 48.6, 70.0}) {
                const LabelRenderer::WrappedFit fit = LabelRenderer::fitWrapped(text, width, height);
                const LabelRenderer::WrappedFit plain = plainFit(text, width, height);
                QVERIFY2(fit == plain, qPrintable(QStringLiteral("%1 × %2 pt: size %3%4, laid out %5%6")
                                                      .arg(width).arg(height).arg(fit.size)
                                                      .arg(fit.cut ? " cut" : "").arg(plain.size)
                                                      .arg(plain.cut ? " cut" : "")));
            }
    }
};

QTEST_MAIN(TestTextWrap)
#include "tst_textwrap.moc"
