// The summary sentences under the preview, word for word.
#include "testsupport.h"
#include "summary.h"

#include "doc/sheets.h"
#include "sheet/geometry.h"

#include <QTest>

namespace {

// The checks below rely on this first preset having a page 210 mm wide and labels that fit on it.
// It is returned by value, so a test can change its copy.
SheetSpec a4()
{
    return Sheets::presets().front();
}

// As many labels are requested as are made, so the sentence about a list that asks for too many
// stays out unless a test raises requested.
DocStats stats(int labels, int pages)
{
    DocStats s;
    s.labels = labels;
    s.requested = labels;
    s.pages = pages;
    return s;
}

// Starts with a space because it is appended to the sentences before it. Two rows go without it:
// the empty list and the labels that do not fit.
const QString print = QStringLiteral(" Print at 100% (actual size), not 'fit to page'.");

} // namespace

class SummaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected sentences are English. The locale column decides how numbers are grouped, not
    // the language.
    void initTestCase() { TestSupport::useEnglish(); }
    void text_data()
    {
        QTest::addColumn<DocStats>("stats");
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<bool>("checking");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale english(QLocale::English, QLocale::UnitedStates);

        QTest::newRow("empty list") << DocStats{} << a4() << false << english
                                    << QStringLiteral("0 labels on 1 sheet.");
        QTest::newRow("one label, singular") << stats(1, 1) << a4() << false << english
                                             << QStringLiteral("1 label on 1 sheet.") + print;
        QTest::newRow("plurals") << stats(60, 3) << a4() << false << english
                                 << QStringLiteral("60 labels on 3 sheets.") + print;

        DocStats capped = stats(50000, 2381);
        // Asking for more than the 50,000 labels made is what brings in the second sentence, with
        // both numbers in it.
        capped.requested = 60000;
        const QString cappedText = QStringLiteral(
            "50,000 labels on 2,381 sheets. The list asks for 60,000 labels, but one document can hold "
            "50,000: only the first 50,000 are made. Split the list to print the rest.");
        QTest::newRow("too many labels, grouped as the locale writes numbers")
            << capped << a4() << false << english << cappedText + print;
        // The expected text comes from the English one by exchanging the separators: "50,000"
        // becomes "50.000" and "2,381" becomes "2.381". The commas between words are followed by a
        // space and stay as they are.
        QTest::newRow("German grouping")
            << capped << a4() << false << QLocale(QLocale::German, QLocale::Germany)
            << QString(cappedText).replace(QStringLiteral(",000"), QStringLiteral(".000")).replace(QStringLiteral("2,381"), QStringLiteral("2.381")) + print;

        // 3 000 000 rows of 1000 labels each: counted past what 32 bits hold.
        DocStats huge = stats(50000, 2381);
        // More than 2,147,483,647, the most a signed 32-bit integer holds, so both the count and
        // its formatting need a wider type.
        huge.requested = 3'000'000'000;
        QTest::newRow("more labels than 32 bits count")
            << huge << a4() << false << english
            << QString(cappedText).replace(QStringLiteral("60,000"), QStringLiteral("3,000,000,000")) + print;

        DocStats problems = stats(4, 1);
        problems.badRows = 1;
        problems.tooSmallRows = 2;
        QTest::newRow("one bad row, two too small")
            << problems << a4() << false << english
            << QStringLiteral("4 labels on 1 sheet. 1 row has a problem and will be left out. 2 rows are "
                              "too small to scan on these labels: see the red notes on the Labels tab.") + print;
        // The numbers are turned round from the row before, two bad and one too small, so both
        // sentences are seen in singular and plural.
        problems.badRows = 2;
        problems.tooSmallRows = 1;
        problems.cutRows = 1;
        problems.digitsHiddenRows = 3;
        QTest::newRow("every sentence, in order, while checking")
            << problems << a4() << true << english
            << QStringLiteral("4 labels on 1 sheet. 2 rows have a problem and will be left out. 1 row is "
                              "too small to scan on these labels: see the red notes on the Labels tab. "
                              "Checking labels… Text is cut off on 1 row. The numbers under the barcode "
                              "will not print on 3 rows: the labels are too small.") + print;

        // 3 columns of 71 mm make 213 mm, 3 mm more than the page. The sheet's problem then
        // replaces the count of labels and the advice on printing.
        SheetSpec tooWide = a4();
        tooWide.columns = 3;
        tooWide.labelWidth = 71;
        QTest::newRow("labels that do not fit: the sheet's problem alone")
            << stats(2, 1) << tooWide << false << english
            << QStringLiteral("The labels do not fit on the page. 3 labels of 71 mm need 213 mm, but the "
                              "page is 210 mm wide: the label width is too big for 3 columns.");
        // A width of 0 is a different case from labels that are too wide: the usual count and the
        // advice on printing are still given, without a word on the sheet.
        SheetSpec unusable = a4();
        unusable.labelWidth = 0;
        QTest::newRow("an unusable sheet says nothing here")
            << stats(2, 1) << unusable << false << english
            << QStringLiteral("2 labels on 1 sheet.") + print;
    }
    void text()
    {
        QFETCH(DocStats, stats);
        QFETCH(SheetSpec, sheet);
        QFETCH(bool, checking);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(Summary::text(stats, sheet, checking, locale), expected);
    }
};

// The summary is plain text, so a core application without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(SummaryTest)
#include "tst_summary.moc"
