// Page layout: copies of rows placed on pages and slots from a start position, and the page
// count that the statistics show.
#include "sheet/layout.h"
#include "testsupport.h"

#include <QTest>

namespace {

using TestSupport::row;

using Spot = QPair<int, int>; // page, slot

// Reduces placements to their positions, so that tests can compare where labels land without
// building whole rows.
QList<Spot> spots(const QList<Placement> &placements)
{
    QList<Spot> result;
    for (const Placement &p : placements)
        result.append({p.page, p.slot});
    return result;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startTwentyRunsOntoTheNextPage()
    {
        const QList<LabelRow> rows = {row("A", 1), row("B", 0), row("C", 3)};
        const QList<Placement> placed = Layout::place(rows, 21, 20, 50000);
        // The start position counts from 1 and slots count from 0, so start 20 is slot 19. The
        // start applies to the first page only; the next page begins at slot 0. Row B has no
        // copies and takes no place.
        QCOMPARE(spots(placed), (QList<Spot>{{0, 19}, {0, 20}, {1, 0}, {1, 1}}));
        QCOMPARE(placed[0].row, rows[0]);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(placed[i].row, rows[2]);
    }

    void startPosition_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("firstSlot");
        QTest::newRow("0 is the first position") << 0 << 0;
        QTest::newRow("negative is the first position") << -5 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("21 is the last slot") << 21 << 20;
        QTest::newRow("past the sheet is its last position") << 99 << 20;
    }
    void startPosition()
    {
        QFETCH(int, start);
        QFETCH(int, firstSlot);
        const QList<Placement> placed = Layout::place({row("A", 2)}, 21, start, 50000);
        QCOMPARE(placed.size(), 2);
        QCOMPARE(spots(placed).first(), Spot(0, firstSlot));
        // From the last slot the second copy must move to slot 0 of the next page. Elsewhere it
        // takes the neighbouring slot.
        QCOMPARE(spots(placed).last(), firstSlot == 20 ? Spot(1, 0) : Spot(0, firstSlot + 1));
        // pageCount receives the raw start, so it has to clamp values such as -5 or 99 in the same
        // way as place does.
        QCOMPARE(Layout::pageCount(2, 21, start), firstSlot == 20 ? 2 : 1);
    }

    void limitsAndQuantities_data()
    {
        QTest::addColumn<QList<LabelRow>>("rows");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<Spot>>("spots");
        // The limit counts labels and not rows, and can stop in the middle of a row's copies.
        QTest::newRow("limit cuts inside a row") << QList<LabelRow>{row("A", 8)} << 21 << 5
            << QList<Spot>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
        QTest::newRow("limit cuts the second row") << QList<LabelRow>{row("A", 2), row("B", 2)} << 21 << 3
            << QList<Spot>{{0, 0}, {0, 1}, {0, 2}};
        // A negative limit works like 0.
        QTest::newRow("negative limit") << QList<LabelRow>{row("A", 8)} << 21 << -1 << QList<Spot>{};
        // The -3 must not be subtracted from the position either: B still gets slot 0.
        QTest::newRow("negative quantity takes no position")
            << QList<LabelRow>{row("A", -3), row("B", 1)} << 21 << 10 << QList<Spot>{{0, 0}};
        // A sheet without labels gives an empty list, although the page of a label could only be
        // found by dividing by 0.
        QTest::newRow("no labels per sheet") << QList<LabelRow>{row("A", 3)} << 0 << 10 << QList<Spot>{};
        QTest::newRow("one label per sheet") << QList<LabelRow>{row("A", 3)} << 1 << 10
            << QList<Spot>{{0, 0}, {1, 0}, {2, 0}};
        QTest::newRow("no rows") << QList<LabelRow>{} << 21 << 10 << QList<Spot>{};
    }
    void limitsAndQuantities()
    {
        QFETCH(QList<LabelRow>, rows);
        QFETCH(int, perPage);
        QFETCH(int, limit);
        QTEST(spots(Layout::place(rows, perPage, 1, limit)), "spots");
    }

    void pageCount_data()
    {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pages");
        // The count never falls below 1 in these rows, even where place returns nothing.
        QTest::newRow("no labels still one page") << 0 << 21 << 1 << 1;
        QTest::newRow("no labels per sheet") << 5 << 0 << 1 << 1;
        QTest::newRow("a full sheet") << 21 << 21 << 1 << 1;
        // The skipped slot counts as used: 1 + 21 = 22 positions need a second sheet.
        QTest::newRow("a full sheet from position 2") << 21 << 21 << 2 << 2;
        // The start is held to position 21, leaving room for exactly one label on the first sheet.
        QTest::newRow("start past the sheet") << 1 << 21 << 99 << 1;
        QTest::newRow("start past the sheet, two labels") << 2 << 21 << 99 << 2;
        QTest::newRow("document limit") << 50000 << 1 << 1 << 50000;
        // Adding the 99 skipped slots in int would overflow. The positions are 2147483746, and
        // dividing by 100 and rounding up gives 21474838 pages.
        QTest::newRow("largest count does not overflow") << std::numeric_limits<int>::max() << 100 << 100 << 21474838;
    }
    void pageCount()
    {
        QFETCH(int, labels);
        QFETCH(int, perPage);
        QFETCH(int, start);
        QTEST(Layout::pageCount(labels, perPage, start), "pages");
    }

    // A range of pages is that window onto the whole placement, whatever pages it names.
    void placePagesIsAWindowOntoPlace()
    {
        // The rows ask for 49 labels, but the limit of 40 used below cuts D down to 3, so the
        // window must respect the limit as well.
        const QList<LabelRow> rows = {row("A", 7), row("B", 0), row("C", 30), row("D", 12)};
        // Starts 1 and 5 leave the third page empty, while start 21 reaches it: 20 + 40 = 60
        // positions on sheets of 21. The ranges exclude their end and include one below 0, one
        // past the last page and an empty one.
        for (int start : {1, 5, 21})
            for (const auto &[first, end] : {Spot{0, 1}, Spot{1, 2}, Spot{0, 3}, Spot{2, 5}, Spot{-1, 1}, Spot{3, 3}}) {
                QList<Placement> expected;
                for (const Placement &p : Layout::place(rows, 21, start, 40))
                    if (p.page >= first && p.page < end)
                        expected.append(p);
                // The empty last argument means that no question is asked, so every row with
                // copies is placed.
                QCOMPARE(Layout::placePages(rows, 21, start, 40, first, end, {}), expected);
            }
    }

    // A refused row takes no position, as if it were not in the list; the question says whether
    // the row's copies reach the pages asked for. Rows without copies are not asked about.
    void placePagesAsksEachRow()
    {
        const QList<LabelRow> rows = {row("A", 7), row("B", 0), row("C", 30), row("D", 12), row("E", 40)};
        QList<QPair<QString, bool>> asked;
        const QList<Placement> placed =
            Layout::placePages(rows, 21, 1, 50000, 1, 2, [&](const LabelRow &r, bool onPages) {
                // Records the questions in the order they come. Returning false for C refuses it.
                asked.append({r.code, onPages});
                return r.code != u"C";
            });
        // Page 1 holds positions 21 to 41. A covers 0 to 6, and C would cover 7 to 36 and reach
        // it. After C is refused, D moves up to 7 to 18 and misses the page, and E covers 19 to
        // 58. The answers thus change what later rows are asked; B has no copies and is missing.
        QCOMPARE(asked, (QList<QPair<QString, bool>>{{"A", false}, {"C", true}, {"D", false}, {"E", true}}));
        QList<Placement> expected;
        // Placing the list without C must give the same page, which shows that the refused row
        // leaves no gap.
        for (const Placement &p : Layout::place({rows[0], rows[3], rows[4]}, 21, 1, 50000))
            if (p.page == 1)
                expected.append(p);
        QCOMPARE(placed, expected);
    }

    void perPageAndStart_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("clamped");
        QTest::newRow("3 x 7, start in range") << 3 << 7 << 5 << 21 << 5;
        QTest::newRow("start past the sheet") << 3 << 7 << 99 << 21 << 21;
        QTest::newRow("start below 1") << 3 << 7 << -2 << 21 << 1;
        // Columns and rows are each held to 100 before multiplying, so the start is held to 10000.
        QTest::newRow("counts held to 100") << 500 << 101 << 20000 << 10000 << 10000;
        // With 0 labels per sheet there is no valid position, but the start must still be 1 and
        // not 0.
        QTest::newRow("no columns: one start position") << 0 << 7 << 3 << 0 << 1;
        QTest::newRow("negative rows") << 3 << -7 << 3 << 0 << 1;
    }
    void perPageAndStart()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, start);
        SheetSpec sheet;
        sheet.columns = columns;
        sheet.rows = rows;
        const int perPage = Layout::perPage(sheet);
        QTEST(perPage, "perPage");
        // The clamped start depends on the count just computed, so the two are tested as a pair.
        QTEST(Layout::clampedStart(start, perPage), "clamped");
    }

    // The statistics count pages without placing; both must agree.
    void pageCountAgreesWithPlacement()
    {
        const QList<LabelRow> rows = {row("A", 7), row("B", 0), row("C", 30)};
        // The 37 labels need two pages from start 1 or 5 and three from the others. From 14, for
        // example, 13 + 37 = 50 positions pass the 42 of two sheets.
        for (int start : {1, 5, 14, 15, 21}) {
            const QList<Placement> placed = Layout::place(rows, 21, start, 50000);
            // Pages are numbered from 0, hence the + 1. Taking the last placement is possible
            // because these rows always give at least one.
            QCOMPARE(Layout::pageCount(int(placed.size()), 21, start), placed.last().page + 1);
        }
    }
};

QTEST_APPLESS_MAIN(LayoutTest)
#include "tst_layout.moc"
