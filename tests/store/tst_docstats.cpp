// The summary counts of the list.
#include "docstats.h"
#include "testsupport.h"

#include <QTest>

namespace {

using TestSupport::row;
using enum Checks::Note::Kind;

} // namespace

// DocStats::make gets all it needs as arguments (rows, findings by row id, positions per sheet and
// start position), so these tests need neither a store nor an application object.
class DocStatsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The row with an error loses its 4 labels; a warning or a note does not take labels away. The
    // unchecked row with -2 counts as 0, which leaves 17.
    void counts()
    {
        const QList<LabelRow> rows = {row({}, 4), row({}, 2), row({}, 3), row({}, 5), row({}, 7), row({}, -2)};
        QHash<QUuid, RowCheck> checks;
        checks[rows[0].id] = RowCheck{QStringLiteral("The code is empty."), std::nullopt, {}};
        checks[rows[1].id] = RowCheck{std::nullopt, QStringLiteral("Too small"), {textCut, textHidden, digitsHidden}};
        checks[rows[2].id] = RowCheck{std::nullopt, std::nullopt, {textHidden}};
        checks[rows[3].id] = RowCheck{std::nullopt, std::nullopt, {leadingZero}};
        // rows[4] and rows[5] are not checked yet: they count with their quantity (at least 0).
        const DocStats s = DocStats::make(rows, checks, 21, 20);
        QCOMPARE(s.badRows, 1);
        QCOMPARE(s.requested, 2 + 3 + 5 + 7);
        QCOMPARE(s.labels, 17);
        // Starting at 20 leaves 19 positions empty: 19 + 17 = 36, more than 21 and not more than
        // 42, so two sheets.
        QCOMPARE(s.pages, 2); // positions 20 and 21 on the first sheet
        QCOMPARE(s.tooSmallRows, 1);
        // The second row has both textCut and textHidden but counts once; the third has textHidden
        // alone.
        QCOMPARE(s.cutRows, 2);
        QCOMPARE(s.digitsHiddenRows, 1);
    }

    void limits_data()
    {
        QTest::addColumn<QList<int>>("quantities");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("labels");
        QTest::addColumn<qint64>("requested");
        QTest::addColumn<int>("pages");
        // An empty list still has one page, and so does a sheet with no positions, where a
        // division by perPage would fail. Beyond 50000 labels are capped while requested keeps the
        // full sum. Exactly 21 labels on 21 positions must not open a second page.
        QTest::newRow("empty list") << QList<int>{} << 21 << 0 << qint64(0) << 1;
        QTest::newRow("over one document") << QList<int>{1000, 59000} << 21 << 50000 << qint64(60000) << 2381;
        QTest::newRow("no positions") << QList<int>{5} << 0 << 5 << qint64(5) << 1;
        QTest::newRow("exactly one sheet") << QList<int>{21} << 21 << 21 << qint64(21) << 1;
    }
    void limits()
    {
        QFETCH(QList<int>, quantities);
        QFETCH(int, perPage);
        QList<LabelRow> rows;
        for (int q : quantities)
            rows.append(row({}, q));
        // No findings are passed, so each row counts as unchecked, with its whole quantity.
        const DocStats s = DocStats::make(rows, {}, perPage, 1);
        QTEST(s.labels, "labels");
        QTEST(s.requested, "requested");
        QTEST(s.pages, "pages");
    }
};

QTEST_APPLESS_MAIN(DocStatsTest)
#include "tst_docstats.moc"
