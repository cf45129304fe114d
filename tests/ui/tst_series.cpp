// Numbered series: the codes it makes (padding, steps, suffixes, the guards of the rule), the
// preview lines, the rows it adds in one change of the document, and the dialogue itself
// driven with the mouse.
#include "quicktest.h"
#include "series.h"
#include "seriesform.h"
#include "viewtest.h"

#include "barcode/barcode.h"

#include <QSignalSpy>

// Checks numbered series at three levels, from plain functions up to the user interface. The
// table-driven tests hand a Series::Spec straight to the code and preview functions, with each
// _data function supplying the rows for the test of the same name. The form tests then go through
// the setters of SeriesForm and, for adding, a Store whose rows and change signal are inspected.
// The last test opens the dialogue inside a RowsEditor view and follows a type choice and a count
// step through to the stored rows. Tests that need a document build their own Store, so rows added
// in one don't reach another.
class TestSeries : public ViewTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QuickTest::setUp(); }

    void codes_data()
    {
        QTest::addColumn<Series::Spec>("spec");
        QTest::addColumn<QStringList>("codes");
        const Series::Spec defaults;
        // Works on a copy of the defaults, so a table row states only the fields it changes and no
        // change leaks into the next row.
        auto with = [&](auto change) {
            Series::Spec spec = defaults;
            change(spec);
            return spec;
        };
        QTest::newRow("defaults") << defaults
                                  << QStringList{"SKU-0001", "SKU-0002", "SKU-0003", "SKU-0004", "SKU-0005",
                                                 "SKU-0006", "SKU-0007", "SKU-0008", "SKU-0009", "SKU-0010"};
        QTest::newRow("digits 0: no padding")
            << with([](Series::Spec &s) { s.digits = 0; s.count = 3; }) << QStringList{"SKU-1", "SKU-2", "SKU-3"};
        // The digits are a minimum width: 100 already has three, so a width of 2 adds nothing and
        // removes nothing.
        QTest::newRow("a number wider than its digits is never cut")
            << with([](Series::Spec &s) { s.digits = 2; s.start = 100; s.count = 1; }) << QStringList{"SKU-100"};
        // The third number is 0 + 2 × 5 = 10, padded to 010. The suffix comes after the padding
        // and doesn't count towards the three digits.
        QTest::newRow("from 0 by 5 with a suffix")
            << with([](Series::Spec &s) { s.start = 0; s.step = 5; s.digits = 3; s.suffix = "-A"; s.count = 3; })
            << QStringList{"SKU-000-A", "SKU-005-A", "SKU-010-A"};
        QTest::newRow("prefix and suffix exactly as typed")
            << with([](Series::Spec &s) { s.prefix = " A "; s.suffix = " "; s.count = 1; s.digits = 1; })
            << QStringList{" A 1 "};
        QTest::newRow("no count: no codes") << with([](Series::Spec &s) { s.count = 0; }) << QStringList{};
        // A step of 0 would otherwise repeat one code for the whole series.
        QTest::newRow("step 0 counts by 1")
            << with([](Series::Spec &s) { s.step = 0; s.count = 2; s.digits = 0; }) << QStringList{"SKU-1", "SKU-2"};
        // Asking for 40 digits gives 17 zeros and the 1, 18 characters in all.
        QTest::newRow("width held at 18")
            << with([](Series::Spec &s) { s.digits = 40; s.count = 1; s.prefix = ""; })
            << QStringList{"000000000000000001"};
        // The sign is not part of the width: -2 at three digits is a minus and 002, four
        // characters. The series then runs through -1 to 0, which has no sign.
        QTest::newRow("a negative number keeps its sign before the zeros")
            << with([](Series::Spec &s) { s.start = -2; s.count = 3; s.digits = 3; s.prefix = ""; })
            << QStringList{"-002", "-001", "000"};
        // The second number would be one past the largest qint64. It must come out as 0, not wrap
        // round to a negative number.
        QTest::newRow("an overflowing number is 0")
            << with([](Series::Spec &s) { s.start = std::numeric_limits<qint64>::max(); s.count = 2; s.digits = 0; s.prefix = ""; })
            << QStringList{"9223372036854775807", "0"};
        // The magnitude here is one more than the largest qint64, so negating the number in its
        // own type would overflow. The digits have to be formed without that negation.
        QTest::newRow("the smallest number has a magnitude too")
            << with([](Series::Spec &s) { s.start = std::numeric_limits<qint64>::min(); s.count = 1; s.digits = 0; s.prefix = ""; })
            << QStringList{"-9223372036854775808"};
    }

    void codes()
    {
        // QFETCH looks a column up by name and type, so both must match what codes_data declares.
        QFETCH(Series::Spec, spec);
        QFETCH(QStringList, codes);
        QCOMPARE(Series::codes(spec, Series::maxCount), codes);
        // Series::last has to agree with the end of the full list, including the overflow row, and
        // give nullopt when the list is empty.
        QCOMPARE(Series::last(spec), codes.isEmpty() ? std::nullopt : std::optional(codes.last()));
    }

    void preview_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three: three lines, no ellipsis") << 3 << QStringList{"SKU-0001", "SKU-0002", "SKU-0003"};
        // The ellipsis appears as soon as there are more than three codes, even though nothing is
        // left out between the third and the fourth.
        QTest::newRow("four: the ellipsis and the fourth")
            << 4 << QStringList{"SKU-0001", "SKU-0002", "SKU-0003", "…", "SKU-0004"};
        QTest::newRow("defaults end with the tenth") << 10 << QStringList{"SKU-0001", "SKU-0002", "SKU-0003", "…", "SKU-0010"};
        // With start 1 and step 1, the 10000th number is 10000. It has five digits, so the default
        // padding to four no longer shows.
        QTest::newRow("the last line is the last row's code, capped at 10000")
            << 20000 << QStringList{"SKU-0001", "SKU-0002", "SKU-0003", "…", "SKU-10000"};
        QTest::newRow("one") << 1 << QStringList{"SKU-0001"};
    }

    void preview()
    {
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        Series::Spec spec;
        spec.count = count;
        QCOMPARE(Series::previewLines(spec), lines);
    }

    // The form's ranges are narrower than those of Series: a negative start becomes 0 and digits
    // stop at 12, while a Spec accepts negative starts and up to 18 digits. A type number outside
    // the known ones becomes -1 and is not moved to the nearest valid one.
    void formHoldsFieldsInTheirRanges()
    {
        SeriesForm form;
        form.setStart(-1);
        form.setCount(20000);
        form.setStep(0);
        form.setDigits(13);
        form.setQuantity(0);
        form.setType(7);
        QCOMPARE(form.start(), 0);
        QCOMPARE(form.count(), 10000);
        QCOMPARE(form.step(), 1);
        QCOMPARE(form.digits(), 12);
        QCOMPARE(form.quantity(), 1);
        QCOMPARE(form.type(), -1);
        // 2000000000 still fits in a 32-bit int, so the result shows the form's own upper limit
        // and not an overflow of the argument.
        form.setStart(2000000000);
        QCOMPARE(form.start(), 999999999);
    }

    void addingIsOneChangeAfterTheRows()
    {
        Store store(std::nullopt);
        // This copy is kept after setDoc so that the ids of the two original rows can be compared
        // with the store's later.
        LabelDoc doc;
        doc.rows = {LabelRow{}, LabelRow{}};
        store.setDoc(doc);
        SeriesForm form;
        form.setStore(&store);
        form.setCount(10000);
        form.setText(QStringLiteral("Shelf"));
        form.setQuantity(3);
        form.setType(int(Symbology::qr));
        // Created after setDoc and the form's setters, so the spy counts only what add() emits.
        QSignalSpy changes(&store, &Store::docChanged);

        QCOMPARE(form.add(), 10000);
        QCOMPARE(changes.size(), 1);
        const QList<LabelRow> &rows = store.doc().rows;
        // The two existing rows keep the front, which puts the first new code at index 2 and makes
        // 10002 rows in total.
        QCOMPARE(rows.size(), 10002);
        QCOMPARE(rows[0].id, doc.rows[0].id);
        QCOMPARE(rows[2].code, QStringLiteral("SKU-0001"));
        QCOMPARE(rows.last().code, QStringLiteral("SKU-10000"));
        QSet<QUuid> ids;
        for (const LabelRow &row : rows) {
            ids.insert(row.id);
            // The two original rows are told apart by id, since the form's text, quantity and type
            // apply only to the rows it adds.
            if (row.id != doc.rows[0].id && row.id != doc.rows[1].id) {
                QCOMPARE(row.text, QStringLiteral("Shelf"));
                QCOMPARE(row.quantity, 3);
                QCOMPARE(row.symbology, std::optional(Symbology::qr));
            }
        }
        // A set drops duplicates, so equal sizes prove that no two rows share an id, old or new.
        QCOMPARE(ids.size(), rows.size());
    }

    // The dialogue opened from the Labels tab's "More" menu, as the user does it.
    void dialogDefaultsAndTheFirstCodesProblem()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, QStringLiteral("RowsEditor { store: view.store; anchors.fill: parent }"), 540, 760);
        QVERIFY(view.show());
        view.click(view.find(QStringLiteral("more")));
        // Menus, pop-ups and their entries may appear some time after the click, so each is waited
        // for before it is used.
        QTRY_VERIFY(view.find(QStringLiteral("series")));
        view.click(view.find(QStringLiteral("series")));
        QTRY_VERIFY(view.popup(QStringLiteral("seriesDialog")));
        QCOMPARE(view.popup(QStringLiteral("seriesDialog"))->property("title").toString(), QStringLiteral("Numbered series"));

        QQuickItem *preview = view.find(QStringLiteral("preview"));
        QVERIFY(preview);
        QCOMPARE(preview->property("text").toString(),
                 QStringLiteral("SKU-0001\nSKU-0002\nSKU-0003\n…\nSKU-0010"));
        QCOMPARE(view.find(QStringLiteral("add"))->property("text").toString(), QStringLiteral("Add 10"));
        // Checked before a type is chosen, so the message found later must come from choosing
        // EAN-13.
        QVERIFY(!view.find(QStringLiteral("problem")));

        // Choosing EAN-13 for the series shows the encoder's message for SKU-0001 in red.
        view.click(view.find(QStringLiteral("type")));
        QTRY_VERIFY(view.withText(QStringLiteral("EAN-13")));
        view.click(view.withText(QStringLiteral("EAN-13")));
        QTRY_VERIFY(view.find(QStringLiteral("problem")));
        // The expected text is taken from the encoder itself, so the test follows its wording.
        // EAN-13 holds digits only, so SKU-0001 is bound to have a problem, and the QVERIFY guards
        // the dereference below.
        const auto expected = Barcode::problem(QStringLiteral("SKU-0001"), Symbology::ean13);
        QVERIFY(expected);
        QCOMPARE(view.find(QStringLiteral("problem"))->property("text").toString(), *expected);

        // One step up on "How many" is in the title, the preview and the button at once.
        view.click(view.find(QStringLiteral("count"))->childItems().last()->childItems().last());
        // The count went from 10 to 11 with one click on the last child of the stepper, its "more"
        // button.
        QCOMPARE(view.find(QStringLiteral("add"))->property("text").toString(), QStringLiteral("Add 11"));
        QVERIFY(preview->property("text").toString().endsWith(u"SKU-0011"));

        // Adding is still allowed; the Labels tab reports it.
        view.click(view.find(QStringLiteral("add")));
        QTRY_VERIFY(!view.popup(QStringLiteral("seriesDialog")));
        // The document began without rows, so the 11 added are all there is. They carry EAN-13
        // although the first code was reported as a problem.
        QCOMPARE(store.doc().rows.size(), 11);
        QCOMPARE(store.doc().rows.first().symbology, std::optional(Symbology::ean13));
        QCOMPARE(view.find(QStringLiteral("note"))->property("text").toString(),
                 QStringLiteral("Added 11 numbered labels."));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output must be included after it for
// its meta-object code to be compiled.
QTEST_MAIN(TestSeries)
#include "tst_series.moc"
