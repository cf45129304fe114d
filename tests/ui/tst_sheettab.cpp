// The Sheet tab driven with real mouse and key events: the type picker and its help text, the
// two options, the sheet picker, the custom sheet's fields with their rules and the problem
// line, the start stepper, and the save-problem section.
#include "quicktest.h"

#include "barcode/symbology.h"
#include "doc/sheets.h"
#include "sheet/geometry.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace {

QString tabQml() { return QStringLiteral("SheetSettings { anchors.fill: parent }"); }

// Picks the entry of a picker as the user does: open it, click the entry.
void choose(const QuickTest::View &view, const QString &picker, const QString &entry)
{
    view.click(view.find(picker));
    QTRY_VERIFY(view.withText(entry));
    view.click(view.withText(entry));
    QTRY_COMPARE(view.find(picker)->property("displayText").toString(), entry);
}

} // namespace

class TestSheetTab : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QuickTest::setUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup()
    {
        const QStringList warnings = QuickTest::takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void typePickerAndOptions()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        const QString sentence = QStringLiteral(" A row can choose its own type on the Labels tab.");
        QCOMPARE(view.find(QStringLiteral("typeHelp"))->property("text").toString(),
                 Symbologies::helpText(Symbology::code128) + sentence);

        choose(view, QStringLiteral("sheetType"), QStringLiteral("ITF-14 (cartons)"));
        QCOMPARE(store.doc().symbology, Symbology::itf14);
        QCOMPARE(view.find(QStringLiteral("typeHelp"))->property("text").toString(),
                 Symbologies::helpText(Symbology::itf14) + sentence);

        view.click(view.find(QStringLiteral("borders")));
        QVERIFY(store.doc().borders);
        view.click(view.find(QStringLiteral("showText")));
        QVERIFY(!store.doc().showText);
    }

    void startStepperOnTheTwentyOneLabelSheet()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("displayText").toString(),
                 QStringLiteral("A4, 21 labels, 63.5 x 38.1 mm"));
        QQuickItem *start = view.find(QStringLiteral("start"));
        QQuickItem *title = start->childItems().first();
        QCOMPARE(title->property("text").toString(), QStringLiteral("Start at label 1 of 21"));
        QVERIFY(!view.find(QStringLiteral("customFields")));

        QQuickItem *stepper = start->childItems().last();
        QQuickItem *less = stepper->childItems().first();
        QQuickItem *more = stepper->childItems().last();
        QVERIFY(!less->isEnabled());
        for (int i = 0; i < 25; ++i)
            if (more->isEnabled())
                view.click(more);
        QCOMPARE(store.doc().start, 21);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Start at label 21 of 21"));
        QVERIFY(!more->isEnabled());

        // A sheet with fewer labels pulls the start back into range.
        choose(view, QStringLiteral("sheet"), QStringLiteral("A4, 10 labels, 99.1 x 57 mm"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Start at label 10 of 10"));
    }

    void customSheetFields()
    {
        Store store(std::nullopt);
        QuickTest::View view(store, tabQml(), 540, 1100);
        QVERIFY(view.show());
        QCOMPARE(view.find(QStringLiteral("sheet"))->property("count").toInt(), int(Sheets::presets().size()) + 1);
        choose(view, QStringLiteral("sheet"), QStringLiteral("Custom sheet"));
        QCOMPARE(store.doc().sheetID, QStringLiteral("custom"));
        QTRY_VERIFY(view.find(QStringLiteral("customFields")));

        const QStringList titles = {"Page width (mm)",  "Page height (mm)", "Columns",         "Rows",
                                    "Label width (mm)", "Label height (mm)", "Top margin (mm)", "Left margin (mm)",
                                    "Gap across (mm)",  "Gap down (mm)"};
        const QStringList shown = {"210", "297", "2", "5", "99", "55", "10", "6", "0", "0"};
        qreal y = -1;
        for (int i = 0; i < titles.size(); ++i) {
            QQuickItem *field = view.find(titles[i]);
            QVERIFY2(field, qPrintable(titles[i]));
            QCOMPARE(field->property("text").toString(), shown[i]);
            QCOMPARE(field->property("placeholderText").toString(), titles[i]);
            QVERIFY(field->width() <= 90);
            QVERIFY(field->mapToScene({}).y() > y); // in this order, top to bottom
            y = field->mapToScene({}).y();
        }
        QCOMPARE(view.find(QStringLiteral("start"))->childItems().first()->property("text").toString(),
                 QStringLiteral("Start at label 1 of 10"));

        // Typing 7 into "Columns" sets 7 columns at once; x keeps them and is replaced on leaving.
        QQuickItem *columns = view.find(QStringLiteral("Columns"));
        view.click(columns);
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("7"));
        QCOMPARE(store.doc().custom.columns, 7);
        view.key(Qt::Key_Backspace);
        view.type(QStringLiteral("x"));
        QCOMPARE(store.doc().custom.columns, 7);
        QCOMPARE(columns->property("text").toString(), QStringLiteral("x"));
        view.key(Qt::Key_Return);
        QCOMPARE(columns->property("text").toString(), QStringLiteral("7"));

        // 7 columns of 99 mm do not fit on 210 mm: the problem line says so, in red.
        const auto problem = Geometry::problem(store.doc().sheet());
        QVERIFY(problem);
        QTRY_VERIFY(view.find(QStringLiteral("problem")));
        QCOMPARE(view.find(QStringLiteral("problem"))->property("text").toString(), *problem);

        // A millimetre value is stored as typed and shown in its own form once the field is left.
        QQuickItem *width = view.find(QStringLiteral("Label width (mm)"));
        view.click(width);
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("25.50"));
        QCOMPARE(store.doc().custom.labelWidth, 25.5);
        QCOMPARE(width->property("text").toString(), QStringLiteral("25.50"));
        view.click(columns);
        QCOMPARE(width->property("text").toString(), QStringLiteral("25.5"));
        QTRY_VERIFY(!view.find(QStringLiteral("problem"))); // 7 × 25.5 mm fit now

        // 0 columns: stored, reported, and the stepper counts one label.
        QTest::keyClick(view.window.get(), Qt::Key_A, Qt::ControlModifier);
        view.type(QStringLiteral("0"));
        QCOMPARE(store.doc().custom.columns, 0);
        QTRY_VERIFY(view.find(QStringLiteral("problem")));
        QCOMPARE(view.find(QStringLiteral("start"))->childItems().first()->property("text").toString(),
                 QStringLiteral("Start at label 1 of 1"));

        // A built-in sheet hides the fields and keeps their values.
        choose(view, QStringLiteral("sheet"), QStringLiteral("A4, 21 labels, 63.5 x 38.1 mm"));
        QTRY_VERIFY(!view.find(QStringLiteral("customFields")));
        QCOMPARE(store.doc().custom.labelWidth, 25.5);
    }

    void saveProblemSection()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("missing/Quillmark.json"));
        Store store(file);
        QuickTest::View view(store, tabQml());
        QVERIFY(view.show());
        QVERIFY(!view.find(QStringLiteral("saveProblem")));
        view.click(view.find(QStringLiteral("borders")));
        store.saveNow();
        QVERIFY(!store.saveError().value_or(QString()).isEmpty());
        QTRY_VERIFY(view.find(QStringLiteral("saveProblem")));
        QVERIFY(view.find(QStringLiteral("saveProblem"))->mapToScene({}).y() <
                view.find(QStringLiteral("sheetType"))->mapToScene({}).y());

        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("missing"))));
        store.saveNow();
        QTRY_VERIFY(!view.find(QStringLiteral("saveProblem")));
    }
};

QTEST_MAIN(TestSheetTab)
#include "tst_sheettab.moc"
