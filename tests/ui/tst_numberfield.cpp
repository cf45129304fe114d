// The rules that keep a number field's text and its number in step, for the three kinds of
// field: what typing writes at once, what it leaves alone, and what leaving the field shows.
#include "numberfield.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

// One action on the field and what must hold right after it. rules() plays a list of these in
// order on a single field, so each step starts from the text and value the step before it left.
struct Step {
    QString action; // "type TEXT", "leave", "set VALUE" (a change from outside)
    QString typed;  // the text shown afterwards
    double value;   // the number in the document afterwards
};
Q_DECLARE_METATYPE(QList<Step>)

class TestNumberField : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The grouped "1,000" and the decimal point in the rows below depend on this locale.
    // decimalCommaLocale() changes the default for a while and puts this one back.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void rules_data()
    {
        QTest::addColumn<NumberField::Kind>("kind");
        QTest::addColumn<double>("initial");
        QTest::addColumn<QList<Step>>("steps");
        // How many times commit is emitted over all steps together. A step that leaves the value
        // as it was must add nothing here, which the text and value checks alone would not show.
        QTest::addColumn<int>("writes");

        using K = NumberField::Kind;
        QTest::newRow("first shown: the value as plain digits")
            << K::Quantity << 7.0 << QList<Step>{} << 0;
        QTest::newRow("12 is set before Return")
            << K::Quantity << 3.0 << QList<Step>{{"type 1", "1", 1}, {"type 12", "12", 12}, {"leave", "12", 12}} << 2;
        QTest::newRow("letters leave the value and are replaced on leaving")
            << K::Quantity << 3.0 << QList<Step>{{"type 3x", "3x", 3}, {"type abc", "abc", 3}, {"leave", "3", 3}} << 0;
        // The limit works on the number, not on the text: typing 0 writes 1 once, the field goes
        // on showing 0, and leaving shows the stored 1 without a second write.
        QTest::newRow("0 shows 0 but stores 1")
            << K::Quantity << 5.0 << QList<Step>{{"type 0", "0", 1}, {"leave", "1", 1}} << 1;
        QTest::newRow("5000 stores 1000 and shows 5000 until Return")
            << K::Quantity << 5.0 << QList<Step>{{"type 5000", "5000", 1000}, {"leave", "1000", 1000}} << 1;
        QTest::newRow("the same number written otherwise writes nothing and stays")
            << K::Quantity << 12.0 << QList<Step>{{"type 012", "012", 12}, {"leave", "12", 12}} << 0;
        QTest::newRow("the stepper brings the text along")
            << K::Quantity << 12.0 << QList<Step>{{"set 13", "13", 13}} << 0;
        // The text 5000 already stands for the stored 1000, so an outside 1000 is no news and the
        // text stays. In the row above, 13 differs from what 12 reads as, so there the text is
        // replaced.
        QTest::newRow("an outside change the text already reads as keeps the text")
            << K::Quantity << 5.0 << QList<Step>{{"type 5000", "5000", 1000}, {"set 1000", "5000", 1000}} << 1;
        QTest::newRow("an outside change replaces unreadable text")
            << K::Quantity << 5.0 << QList<Step>{{"type ab", "ab", 5}, {"set 6", "6", 6}} << 0;
        QTest::newRow("empty text writes nothing")
            << K::Quantity << 5.0 << QList<Step>{{"type ", "", 5}, {"leave", "5", 5}} << 0;

        QTest::newRow("7 columns at once")
            << K::Whole << 2.0 << QList<Step>{{"type 7", "7", 7}, {"leave", "7", 7}} << 1;
        QTest::newRow("x keeps 2 columns and shows 2 on leaving")
            << K::Whole << 2.0 << QList<Step>{{"type x", "x", 2}, {"leave", "2", 2}} << 0;
        QTest::newRow("0 columns is stored: usability is the problem line's business")
            << K::Whole << 2.0 << QList<Step>{{"type 0", "0", 0}} << 1;
        QTest::newRow("grouped thousands read as one number")
            << K::Whole << 2.0 << QList<Step>{{"type 1,000", "1,000", 1000}, {"leave", "1000", 1000}} << 1;

        QTest::newRow("millimetres shown with as few decimals as needed")
            << K::Millimetres << 63.5 << QList<Step>{{"leave", "63.5", 63.5}} << 0;
        // Even with a US English default the comma counts as a decimal sign here, so 63,5 gives
        // 63.5 and not 635. In the whole-number row above, 1,000 gives 1000.
        QTest::newRow("a decimal comma is read and rewritten on leaving")
            << K::Millimetres << 99.0 << QList<Step>{{"type 63,5", "63,5", 63.5}, {"leave", "63.5", 63.5}} << 1;
        QTest::newRow("trailing zeros stay while typing")
            << K::Millimetres << 10.0 << QList<Step>{{"type 12.50", "12.50", 12.5}, {"leave", "12.5", 12.5}} << 1;
        QTest::newRow("unreadable millimetres keep the value")
            << K::Millimetres << 10.0 << QList<Step>{{"type ten", "ten", 10}, {"leave", "10", 10}} << 0;
    }

    void rules()
    {
        QFETCH(NumberField::Kind, kind);
        QFETCH(double, initial);
        QFETCH(QList<Step>, steps);
        QFETCH(int, writes);

        NumberField field(kind, initial);
        // The document answers a write by setting the value, as the views' bindings do.
        int written = 0;
        // The answer arrives while edit() is still running, so setValue() must leave the text just
        // typed alone: typing 5000 commits 1000, and 1000 comes straight back while 5000 stays
        // shown.
        connect(&field, &NumberField::commit, &field, [&](double value) {
            ++written;
            field.setValue(value);
        });
        // Without steps the loop below checks nothing, so the text the constructor made is
        // compared here: 7.0 must show as 7.
        if (steps.isEmpty())
            QCOMPARE(field.typed(), QString::number(initial));
        for (const Step &step : steps) {
            // The five characters of the prefix are cut off, blank included. An action that is
            // only the prefix therefore edits the field to an empty text.
            if (step.action.startsWith(u"type "))
                field.edit(step.action.sliced(5));
            else if (step.action.startsWith(u"set "))
                field.setValue(step.action.sliced(4).toDouble());
            else
                field.leave();
            QVERIFY2(field.typed() == step.typed, qPrintable(step.action + QStringLiteral(" shows ") + field.typed()));
            // Exact comparison is fine for these numbers: the whole ones and 63.5 and 12.5 have
            // exact binary forms.
            QVERIFY2(field.value() == step.value, qPrintable(step.action));
        }
        QCOMPARE(written, writes);
    }

    void decimalCommaLocale()
    {
        // Set before the field is made, because the first text, 38,1, must already have the
        // decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        NumberField field(NumberField::Kind::Millimetres, 38.1);
        QCOMPARE(field.typed(), QStringLiteral("38,1"));
        // Nobody answers commit in this test, so the value from outside comes only with the
        // setValue() call further down.
        QSignalSpy written(&field, &NumberField::commit);
        field.edit(QStringLiteral("63,5"));
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().first().toDouble(), 63.5);
        field.setValue(2000.25);
        QCOMPARE(field.typed(), QStringLiteral("2000,25")); // no grouping separator
        // The default locale belongs to the whole process, so the one from initTestCase() is put
        // back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

QTEST_APPLESS_MAIN(TestNumberField)
#include "tst_numberfield.moc"
