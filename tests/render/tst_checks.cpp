// Row checks: errors, spreadsheet hints, scan-size warnings and the notes on digits and text,
// measured the way the label is drawn.
#include "checks.h"
#include "labelgeometry.h"
#include "labeltext.h"

#include "barcode/barcode.h"
#include "sheet/geometry.h"
#include "testsupport.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

using TestSupport::row;

using Geometry::pointsPerMM;
using enum Checks::Note::Kind;

// At 94 characters this is cut on a 63.5 mm wide label but fits whole somewhere in the 20 to 120
// mm sweep of notesAgreeWithDrawing. That test needs both outcomes, so a much longer or shorter
// text could break it or the rows that expect textCut.
const QString longText = QStringLiteral("Blue ceramic mug with a handle, 350 ml, dishwasher safe, "
                                        "microwave safe, made in Staffordshire");

// A sheet of one label of the given size on an A4 page.
SheetSpec sheetOf(double labelWidth, double labelHeight)
{
    // Margins and gaps are zeroed so that the label size is the only thing a test varies; the page
    // size keeps the default of SheetSpec.
    SheetSpec s;
    s.columns = 1;
    s.rows = 1;
    s.labelWidth = labelWidth;
    s.labelHeight = labelHeight;
    s.top = 0;
    s.left = 0;
    s.gapX = 0;
    s.gapY = 0;
    return s;
}

// Roomy enough that a short code with a short text gives neither a size warning nor a note, so
// whatever a test finds on this label comes from the code or the text itself.
const SheetSpec a4Label = sheetOf(63.5, 38.1);

// The size is passed as text, not as a number, so that each test pins the exact digits and decimal
// mark shown. This is the wording without a printer resolution; inPrinterDots_data holds the other
// one.
QString barsMessage(const char *mm)
{
    return QStringLiteral("Too small to scan: the thinnest bars would be %1 mm wide (at least 0.19 mm is needed). "
                          "It will still print, but use bigger labels or a shorter code.").arg(QLatin1String(mm));
}

// The counterpart for QR, whose limit is 0.30 mm instead of 0.19 mm and whose advice is shorter
// text instead of a shorter code.
QString squaresMessage(const char *mm)
{
    return QStringLiteral("Too small to scan: the QR code squares would be %1 mm (at least 0.30 mm is needed). "
                          "It will still print, but use bigger labels or shorter text.").arg(QLatin1String(mm));
}

Encoded encode(const QString &code, Symbology type) { return Barcode::make(code, type); }

} // namespace

namespace Checks {
// A note as a failing comparison shows it.
char *toString(const Note &note) { return QTest::toString(QStringLiteral("%1 %2").arg(int(note.kind)).arg(note.characters)); }
} // namespace Checks

// The data tables keep their cells as QVariant, so the types used as columns are registered as
// metatypes.
Q_DECLARE_METATYPE(RowCheck)
Q_DECLARE_METATYPE(LabelRow)
Q_DECLARE_METATYPE(SheetSpec)

class ChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The expected sentences are English with a decimal point, so
    // everything below depends on it, and a test that changes the default locale has to put it
    // back.
    void initTestCase() { TestSupport::useEnglish(); }
    void outcomes_data()
    {
        QTest::addColumn<LabelRow>("row");
        QTest::addColumn<Symbology>("sheetType");
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<RowCheck>("check");
        // A default RowCheck has no error, no warning and no notes.
        const RowCheck clean;
        QTest::newRow("good EAN-13") << row("4006381333931", 1, "Mug") << Symbology::ean13 << a4Label << clean;
        // The first twelve digits, weighted 1 and 3 in turn, add up to 89, so the check digit must
        // be 1 to reach 90. The 3 mm label and the long text would earn a warning and notes too,
        // but an error stands alone.
        QTest::newRow("wrong check digit, even on a tiny label")
            << row("4006381333932", 1, longText) << Symbology::ean13 << sheetOf(3, 3)
            << RowCheck{QStringLiteral("The last digit (check digit) is wrong. It should be 1."), {}, {}};
        // As EAN-13 this code would fail on its check digit; as Code 128 it is just text with
        // nothing to verify.
        QTest::newRow("the row's own type wins")
            << row("4006381333932", 1, "", Symbology::code128) << Symbology::ean13 << a4Label << clean;
        QTest::newRow("scientific number as Code 128: note")
            << row("1.23457E+11") << Symbology::code128 << a4Label << RowCheck{{}, {}, {excelShortened}};
        QTest::newRow("scientific number as QR: note")
            << row("1.23457E+11") << Symbology::qr << a4Label << RowCheck{{}, {}, {excelShortened}};
        // EAN-13 cannot hold the point, the letter or the plus sign, so the row fails. The error
        // then uses the very sentence of the note, and the note is left out so that the user does
        // not read it twice.
        QTest::newRow("scientific number as EAN-13: the encoding error, no note")
            << row("1.23457E+11") << Symbology::ean13 << a4Label
            << RowCheck{Checks::sentence(excelShortened), {}, {}};
        QTest::newRow("scientific number as Code 39: note")
            << row("1.2E+11") << Symbology::code39 << a4Label << RowCheck{{}, {}, {excelShortened}};
        QTest::newRow("ITF-14 of an EAN-13 without its 0: note")
            << row("4006381333931") << Symbology::itf14 << a4Label
            << RowCheck{{}, {}, {completeEAN13}};
        // Twelve digits are accepted as an EAN-13 still lacking its check digit. But the last one
        // already fits the eleven before it: 3 × 20 + 25 = 85, which needs a 5. That points to a
        // complete code whose leading 0 was lost.
        QTest::newRow("dropped leading zero")
            << row("012345678905") << Symbology::ean13 << a4Label << RowCheck{{}, {}, {leadingZero}};
        // The same reasoning one digit shorter: with a 0 put back in front, the weighted sum is 3
        // × 14 + 16 = 58, and the last digit is the 2 that completes 60.
        QTest::newRow("dropped leading zero of a UPC-A")
            << row("36000291452") << Symbology::upca << a4Label << RowCheck{{}, {}, {leadingZero}};
        // 50 × 12 mm is wide enough for the bars but too low for the digits and the text line, so
        // there are two size notes and no warning. The order of the list is compared as well.
        QTest::newRow("the hint comes before the notes on size")
            << row("012345678905", 1, "Mug") << Symbology::ean13 << sheetOf(50, 12)
            << RowCheck{{}, {}, {leadingZero, digitsHidden, textHidden}};

        // 20 × 10 mm: 18.6 mm hold 115 modules of 0.1617 mm; 25 × 10 mm gives 0.2052 mm.
        QTest::newRow("EAN-13 on 20 x 10 mm: bars too thin")
            << row("4006381333931") << Symbology::ean13 << sheetOf(20, 10)
            << RowCheck{{}, barsMessage("0.16"), {digitsHidden}};
        QTest::newRow("EAN-13 on 25 x 10 mm: no warning")
            << row("4006381333931") << Symbology::ean13 << sheetOf(25, 10)
            << RowCheck{{}, {}, {digitsHidden}};

        SheetSpec unusable = sheetOf(3, 3);
        unusable.pageWidth = 5;
        QTest::newRow("unusable sheet: the spreadsheet note only")
            << row("1.23457E+11", 1, longText) << Symbology::code128 << unusable
            << RowCheck{{}, {}, {excelShortened}};
        // The table has already copied the sheet for the row above, so only the rows from here on
        // get this height. NaN makes every ordered comparison false, which a plain test for a too
        // small height would let through.
        unusable.labelHeight = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("unusable sheet: errors still reported")
            << row("", 1, longText) << Symbology::code128 << unusable << RowCheck{QStringLiteral("The code is empty."), {}, {}};
        // On a usable sheet a 3 mm label would bring a warning about the bars. Sizes are not
        // judged where the sheet cannot be laid out.
        QTest::newRow("unusable sheet: no size warning or text notes")
            << row("4006381333931", 1, longText) << Symbology::ean13 << unusable << clean;

        // No font has the private-use characters: each is named once, after the other notes,
        // whatever the sheet. Characters some font has, and those that draw nothing, are not.
        const QString unprintableText = u"Lot \ue000 \U000f0000\ue000 Grüße 条 ✅ \u200d\ufe0f"_qs;
        // U+E000 stands twice in the text but once here, and the order is that of first
        // appearance. U+F0000 takes two UTF-16 units, so a check that went by QChar instead of by
        // code point would fail this row. The joiner and the variation selector at the end of the
        // text draw nothing and are not listed.
        const Checks::Note missing(unprintable, u"\ue000\U000f0000"_qs);
        QTest::newRow("characters no font has")
            << row("SKU-1", 1, unprintableText) << Symbology::code128 << a4Label << RowCheck{{}, {}, {missing}};
        QTest::newRow("characters no font has, after the size notes")
            << row("012345678905", 1, unprintableText) << Symbology::ean13 << sheetOf(50, 12)
            << RowCheck{{}, {}, {leadingZero, digitsHidden, textHidden, missing}};
        QTest::newRow("characters no font has, on an unusable sheet")
            << row("SKU-1", 1, unprintableText) << Symbology::code128 << unusable << RowCheck{{}, {}, {missing}};
    }
    void outcomes()
    {
        QFETCH(LabelRow, row);
        QFETCH(Symbology, sheetType);
        QFETCH(SheetSpec, sheet);
        QFETCH(RowCheck, check);
        // Text printing is on and no resolution is passed, so these rows are judged by exact sizes
        // and not by printer dots.
        const RowCheck found = Checks::row(row, sheetType, sheet, true);
        // The three parts are compared one by one, so that a failure shows which of them differs;
        // the toString above makes the notes readable there.
        QCOMPARE(found.error, check.error);
        QCOMPARE(found.tooSmall, check.tooSmall);
        QCOMPARE(found.notes, check.notes);
    }

    // The words each note is shown in, on the Labels tab and in the batch's check.
    void sentences_data()
    {
        // Each note is built directly, without a row or a sheet, so these sentences do not depend
        // on the fonts of the machine that runs the test.
        QTest::addColumn<Checks::Note>("note");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("leading zero") << Checks::Note(leadingZero) << u"Excel may have dropped a leading 0 \u2014 check this code."_qs;
        QTest::newRow("complete EAN-13")
            << Checks::Note(completeEAN13)
            << u"These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a "
               "spreadsheet dropped a leading 0, use 0 followed by these digits."_qs;
        QTest::newRow("spreadsheet number")
            << Checks::Note(excelShortened) << u"Excel shortened this number: format the column as Text and save again."_qs;
        QTest::newRow("digits hidden")
            << Checks::Note(digitsHidden) << u"The numbers under the barcode will not print on labels this small."_qs;
        QTest::newRow("text hidden") << Checks::Note(textHidden) << u"The text line will not print on labels this small."_qs;
        QTest::newRow("text cut") << Checks::Note(textCut) << u"Some text does not fit on the label and will be cut off."_qs;
        // Characters no installed font has, and the package of the recommended set that has them.
        QTest::newRow("unprintable Chinese")
            << Checks::Note(unprintable, u"条形码"_qs)
            << u"No font on this computer can show 条 形 码, which will print as blanks: install the package "
               "fonts-noto-cjk."_qs;
        // The characters are set apart by spaces, which also keeps the two Arabic letters from
        // joining. The emoji is a surrogate pair and must stay in one piece when the string is
        // split.
        QTest::newRow("unprintable Arabic and emoji")
            << Checks::Note(unprintable, u"مر📦"_qs)
            << u"No font on this computer can show م ر 📦, which will print as blanks: install the packages "
               "fonts-noto-core and fonts-noto-color-emoji."_qs;
        QTest::newRow("unprintable in three sets")
            << Checks::Note(unprintable, u"ก条✅"_qs)
            << u"No font on this computer can show ก 条 ✅, which will print as blanks: install the packages "
               "fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji."_qs;
        // A character without an assigned glyph could not be shown in the message either, hence
        // the code point. With no package to offer, the sentence ends after "blanks".
        QTest::newRow("private use: no package has it, named by its code point")
            << Checks::Note(unprintable, u"\ue000"_qs)
            << u"No font on this computer can show U+E000, which will print as blanks."_qs;
        // Ten characters are given: eight are named and the "…" stands for the last two.
        QTest::newRow("at most eight named")
            << Checks::Note(unprintable, u"一二三四五六七八九十"_qs)
            << u"No font on this computer can show 一 二 三 四 五 六 七 八 …, which will print as blanks: install the "
               "package fonts-noto-cjk."_qs;
    }
    void sentences()
    {
        QFETCH(Checks::Note, note);
        QTEST(Checks::sentence(note), "sentence");
    }

    // Only text that is printed is looked at: not with the text option off, and beside a QR symbol
    // as under bars.
    void unprintableWhenPrinted()
    {
        // The text has one ordinary letter and one private-use character, so the note must single
        // out the second.
        const LabelRow privateUse = row("SKU-1", 1, u"A \ue000"_qs);
        const QList<Checks::Note> missing{Checks::Note(unprintable, u"\ue000"_qs)};
        QCOMPARE(Checks::row(privateUse, Symbology::code128, a4Label, true).notes, missing);
        QCOMPARE(Checks::row(privateUse, Symbology::code128, a4Label, false).notes, QList<Checks::Note>());
        QCOMPARE(Checks::row(privateUse, Symbology::qr, a4Label, true).notes, missing);
    }

    // On a machine whose only fonts are the label fonts, Chinese and emoji are named with the
    // package to install: the batch's check, run with a font configuration of the label fonts alone.
    void unprintableWithoutTheFontSet()
    {
        // The folder holds the configuration, the font cache and the list, and is removed with
        // everything in it when the test ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.filePath(QStringLiteral("fonts.conf"));
        // The configuration names one font folder and includes no other file, so the system's
        // remaining fonts stay out of reach. The cache is kept in the temporary folder too, away
        // from the user's own.
        QVERIFY(TestSupport::writeFile(config, QStringLiteral(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>"
            "<dir>/usr/share/fonts/opentype/urw-base35</dir><cachedir>%1</cachedir></fontconfig>\n")
            .arg(dir.filePath(QStringLiteral("cache"))).toUtf8()));
        // The third row is the control: plain Latin text that the label fonts can show, so it must
        // not get a note.
        const QString list = dir.filePath(QStringLiteral("list.csv"));
        QVERIFY(TestSupport::writeFile(list, u"Code,Text,Quantity\nA1,条形码标签,1\nA2,Box 📦 ok,1\nA3,Blue mug,1\n"_qs.toUtf8()));
        QProcess batch;
        // A separate process is needed because the variable has to be in place before fontconfig
        // starts, and this test program is already running with the system's fonts. The offscreen
        // platform lets the batch run without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        batch.setProcessEnvironment(environment);
        batch.start(TestSupport::batchPath(), {QStringLiteral("--csv"), list, QStringLiteral("--check")});
        // False on a time-out and also when the program could not be started, so either one fails
        // here and not at the comparison of the output.
        QVERIFY(batch.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(batch.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Rows are numbered from the first line of data, so the header is not counted: row 1 is
        // A1.
        QCOMPARE(lines.mid(0, 2), (QStringList{
            u"row 1: note: No font on this computer can show 条 形 码 标 签, which will print as blanks: install the "
            "package fonts-noto-cjk."_qs,
            u"row 2: note: No font on this computer can show 📦, which will print as blanks: install the package "
            "fonts-noto-color-emoji."_qs}));
        // value() gives an empty string when there is no third line, so what follows the notes may
        // be a summary or nothing, but not a note on row 3.
        QVERIFY2(!lines.value(2).startsWith(u"row"), qPrintable(lines.join(u'\n')));
    }

    // For QR the squares depend on the text: text under the symbol takes height from it.
    void qrSquares()
    {
        const Encoded small = encode("A", Symbology::qr); // 21 modules and the quiet zone: 29
        QCOMPARE(small.matrix().size(), size_t(29));
        // Without text the 10.32 mm inside the label are shared by 29 modules of 0.356 mm, above
        // the 0.30 mm needed. A line of text below takes enough height to bring them down to 0.25
        // mm.
        QCOMPARE(Checks::sizeProblem(small, QSizeF(12, 12), false), std::nullopt);
        QCOMPARE(Checks::sizeProblem(small, QSizeF(12, 12), true).value_or(QString()), squaresMessage("0.25"));
        // Text of blanks and line breaks counts as no text, so it takes no height from the symbol.
        QCOMPARE(Checks::row(row("A", 1, " \n "), Symbology::qr, sheetOf(12, 12), true).tooSmall, std::nullopt);
        QCOMPARE(Checks::row(row("A", 1, "Mug"), Symbology::qr, sheetOf(12, 12), true).tooSmall, squaresMessage("0.25"));
        QCOMPARE(Checks::row(row("A", 1, "Mug"), Symbology::qr, sheetOf(12, 12), false).tooSmall, std::nullopt);
    }

    // With the printer's resolution, sizes are whole dots: a module needs two dots and the size a
    // scanner needs, and the warning says both and, for bars, the label width that would do.
    void inPrinterDots_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<SheetSpec>("sheet");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("tooSmall"); // empty: no warning
        // %6 is the narrowest sufficient width, rounded up to whole millimetres. For 30 × 20 mm at
        // 300 dpi, 115 modules of 3 dots are 29.21 mm; with the 2.8 mm of margin that is 32.01 mm,
        // so the sentence says 33.
        const QString bars = QStringLiteral(
            "Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) "
            "are needed. It will still print, but use labels at least %6 mm wide or a shorter code.");
        const QString squares = QStringLiteral(
            "Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) "
            "are needed. It will still print, but use bigger labels or shorter text.");
        // 30 × 20 mm: 27.2 mm inside hold 115 widths of 0.2365 mm, 1.89 dots at 203 dpi. Two dots
        // (0.2502 mm) need 28.78 mm inside, a label 31.58 mm wide.
        const QString ean = QStringLiteral("4006381333931");
        // Here millimetres are rounded to the nearest, unlike in the message for exact sizes: one
        // dot at 203 dpi is 0.1251 mm and reads 0.13, two are 0.2502 mm and read 0.25.
        QTest::newRow("EAN-13, 30 x 20 mm at 203: one dot") << ean << Symbology::ean13 << sheetOf(30, 20) << 203
            << bars.arg("1 dot", "0.13", "203", "2 dots", "0.25", "32");
        // At 300 dpi 2.79 dots round down to 2, 0.169 mm; 0.19 mm needs 3 dots (0.254 mm), 29.21 mm inside.
        QTest::newRow("EAN-13, 30 x 20 mm at 300: under 0.19 mm") << ean << Symbology::ean13 << sheetOf(30, 20) << 300
            << bars.arg("2 dots", "0.17", "300", "3 dots", "0.25", "33");
        // 0.2365 mm are 5.59 dots at 600 dpi; rounded down to 5 they still give 0.212 mm, above
        // 0.19 mm.
        QTest::newRow("EAN-13, 30 x 20 mm at 600: 5 dots") << ean << Symbology::ean13 << sheetOf(30, 20) << 600 << QString();
        // 35.8 mm inside give 0.311 mm for each module, 2.49 dots. The 2 that remain are 0.25 mm,
        // which meets both conditions.
        QTest::newRow("EAN-13, 40 x 30 mm at 203: 2 dots") << ean << Symbology::ean13 << sheetOf(40, 30) << 203 << QString();
        // At 4800 dpi 35 and 36 dots (0.1852 and 0.1905 mm) read alike at two decimals.
        QTest::newRow("EAN-13, 23 x 10 mm at 4800: three decimals") << ean << Symbology::ean13 << sheetOf(23, 10) << 4800
            << bars.arg("35 dots", "0.185", "4800", "36 dots", "0.191", "24");
        // QR "A": 29 modules. 12 × 12 mm: 10.32 mm inside, 0.356 mm squares, 2.84 dots at 203.
        QTest::newRow("QR, 12 x 12 mm at 203: 2 dots are under 0.30 mm") << "A" << Symbology::qr << sheetOf(12, 12) << 203
            << squares.arg("2 dots", "0.25", "203", "3 dots", "0.38");
        // 17.2 mm inside hold 29 squares of 0.593 mm, 4.74 dots; the 4 whole ones make 0.50 mm.
        QTest::newRow("QR, 20 x 20 mm at 203: 4 dots") << "A" << Symbology::qr << sheetOf(20, 20) << 203 << QString();
    }
    void inPrinterDots()
    {
        QFETCH(QString, code);
        QFETCH(Symbology, type);
        QFETCH(SheetSpec, sheet);
        QFETCH(int, dpi);
        QFETCH(QString, tooSmall);
        const RowCheck found = Checks::row(row(code), type, sheet, false, dpi);
        QCOMPARE(found.error, std::nullopt);
        QCOMPARE(found.tooSmall.value_or(QString()), tooSmall);
        // Without a printer the exact sizes are judged, as before.
        const RowCheck exact = Checks::row(row(code), type, sheet, false);
        // The resolution may change the warning but not the notes, which must be the same with and
        // without it.
        QCOMPARE(exact.notes, found.notes);
    }

    void sizeProblemOnNonsense()
    {
        const Encoded ean = encode("4006381333931", Symbology::ean13);
        // A negative width must give a module of zero, not a negative size in the sentence.
        QCOMPARE(Checks::sizeProblem(ean, QSizeF(-20, 10), false), barsMessage("0.00"));
        // 4.3 mm inside divided by 115 is 0.0374 mm, rounded down to 0.03.
        QCOMPARE(Checks::sizeProblem(ean, QSizeF(5, 5), true).value_or(QString()), barsMessage("0.03"));
    }

    // The measured size is rounded down and the needed one up, so the message never claims the
    // size it says is missing; where the measured size would round to the needed one, a third
    // decimal shows the shortfall.
    void sizeRounding()
    {
        const Encoded qr = encode("A", Symbology::qr);
        const Encoded ean = encode("4006381333931", Symbology::ean13);
        // Counts the messages that needed a third decimal, so that the check at the end proves the
        // sweep really reached that narrow range.
        int threeDecimals = 0;
        // The limits are written out here and not taken from the code under test, so a changed
        // limit is noticed.
        for (const auto &[symbol, needed] : {std::pair{qr, 0.30}, std::pair{ean, 0.19}})
            for (double side = 5; side < 40; side += 0.01) {
                // The label is twice as wide as high. For the EAN-13 a step of 0.01 mm changes the
                // module by about 0.00008 mm, and the limit of 0.19 mm is crossed near a side of
                // 23.5 mm, so many sizes fall just below it.
                const QSizeF label(side, side / 2);
                const double module = LabelRenderer::geometry(symbol, QRectF(QPointF(), label * pointsPerMM), true).module
                    / pointsPerMM;
                const auto message = Checks::sizeProblem(symbol, label, true);
                // There is a message exactly when the module is below the limit; a module equal to
                // it passes.
                QCOMPARE(bool(message), module < needed);
                if (!message)
                    continue;
                // The first group is the measured size, the second the needed one.
                static const QRegularExpression numbers(QStringLiteral("(\\d+\\.\\d+) mm.*at least (\\d+\\.\\d+) mm"));
                const QRegularExpressionMatch match = numbers.match(*message);
                QVERIFY(match.hasMatch());
                const QString shown = match.captured(1);
                QCOMPARE(match.captured(2), QString::number(needed, 'f', 2));
                // Rounded to the nearest, 0.187 would read 0.19, the very size said to be missing,
                // so "0.187" with five characters is expected. 0.184 rounds to 0.18 and keeps two
                // decimals.
                const bool close = QString::number(module, 'f', 2) == match.captured(2);
                QCOMPARE(shown.size(), close ? 5 : 4);
                // Rounding down means the shown size is never above the real one and falls short
                // of it by less than one unit of its last decimal.
                QVERIFY2(shown.toDouble() <= module && module - shown.toDouble() < (close ? 0.001 : 0.01),
                         qPrintable(shown + u' ' + QString::number(module, 'g', 10)));
                threeDecimals += close;
            }
        QVERIFY(threeDecimals > 0);
    }

    // The sizes are written as the user's locale writes numbers, rounded as in English.
    void numbersFollowTheLocale()
    {
        // A default-constructed QLocale is a copy of the current default, kept to be restored.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto message = Checks::sizeProblem(encode("4006381333931", Symbology::ean13), QSizeF(20, 10), false);
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the later tests in German.
        QLocale::setDefault(before);
        QCOMPARE(message, barsMessage("0,16").replace(QStringLiteral("0.19"), QStringLiteral("0,19")));
    }

    // These rows call LabelRenderer::textNotes directly with a label size, without a sheet. Each
    // row must carry its own symbology, since the test reads it without checking that it is set.
    void textNotes_data()
    {
        QTest::addColumn<LabelRow>("row");
        QTest::addColumn<QSizeF>("labelMM");
        QTest::addColumn<bool>("showText");
        QTest::addColumn<QList<Checks::Note>>("notes");
        QTest::newRow("everything fits") << row("4006381333931", 1, "Mug", Symbology::ean13) << QSizeF(63.5, 38.1)
                                         << true << QList<Checks::Note>{};
        QTest::newRow("digits and text too small to print")
            << row("4006381333931", 1, "Mug", Symbology::ean13) << QSizeF(50, 12) << true
            << QList<Checks::Note>{digitsHidden, textHidden};
        QTest::newRow("text off: digits only") << row("4006381333931", 1, "Mug", Symbology::ean13) << QSizeF(50, 12)
                                               << false << QList<Checks::Note>{digitsHidden};
        QTest::newRow("text of spaces only: no text notes")
            << row("4006381333931", 1, "   ", Symbology::ean13) << QSizeF(50, 12) << true << QList<Checks::Note>{digitsHidden};
        // 13 × 60 mm: the digits and a long text both need less than 5 pt to fit across.
        QTest::newRow("digits and text both cut: one note")
            << row("4006381333931", 1, longText, Symbology::ean13) << QSizeF(13, 60) << true << QList<Checks::Note>{textCut};
        // textCut also stands for the digits under the bars, which is why the row above, with both
        // cut, expects it once.
        QTest::newRow("digits cut, no text") << row("4006381333931", 1, "", Symbology::ean13) << QSizeF(13, 60) << true
                                             << QList<Checks::Note>{textCut};
        QTest::newRow("text cut, digits fit") << row("4006381333931", 1, longText, Symbology::ean13)
                                              << QSizeF(63.5, 38.1) << true << QList<Checks::Note>{textCut};
        // Text that fits at a smaller size is printed whole, so shrinking alone is not reported.
        QTest::newRow("text shrunk but not cut")
            << row("4006381333931", 1, "Blue ceramic mug 350", Symbology::ean13) << QSizeF(63.5, 38.1) << true
            << QList<Checks::Note>{};
        QTest::newRow("digits hidden, text cut")
            << row("12345678", 1, longText, Symbology::code128) << QSizeF(30, 13) << true
            << QList<Checks::Note>{digitsHidden, textCut};
        // 20 × 7.06 pt … the text area beside the symbol is 3.5 pt wide.
        QTest::newRow("QR beside: text area too narrow")
            << row("A", 1, "Mug", Symbology::qr) << QSizeF(24.9 / pointsPerMM, 20 / pointsPerMM) << true
            << QList<Checks::Note>{textHidden};
        QTest::newRow("QR beside: wrapped text cut") << row("A", 1, longText.repeated(8), Symbology::qr)
                                                     << QSizeF(63.5, 38.1) << true << QList<Checks::Note>{textCut};
        QTest::newRow("QR beside: wrapped text fits") << row("A", 1, "Blue ceramic mug", Symbology::qr)
                                                      << QSizeF(63.5, 38.1) << true << QList<Checks::Note>{};
        // On a square label the text goes under the symbol as a single line and cannot wrap,
        // unlike on the wider label above.
        QTest::newRow("QR under: one line cut") << row("A", 1, longText, Symbology::qr) << QSizeF(30, 30) << true
                                                << QList<Checks::Note>{textCut};
        QTest::newRow("QR under: text area too low") << row("A", 1, "Mug", Symbology::qr) << QSizeF(8, 8) << true
                                                     << QList<Checks::Note>{textHidden};
    }
    void textNotes()
    {
        QFETCH(LabelRow, row);
        QFETCH(QSizeF, labelMM);
        QFETCH(bool, showText);
        const Encoded encoded = encode(row.code, *row.symbology);
        QTEST(LabelRenderer::textNotes(encoded, row, labelMM, showText), "notes");
    }

    // The notes say what drawing will do: a line is reported cut exactly when drawing ends it
    // in "…", wrapped text exactly when lines are left out.
    void notesAgreeWithDrawing()
    {
        // The two rows cover the two ways of drawing: one line under the bars, and wrapped text
        // beside the QR symbol.
        const LabelRow line = row("A1", 1, longText, Symbology::code128);
        const LabelRow wrapped = row("A", 1, longText, Symbology::qr);
        const Encoded code128 = encode(line.code, Symbology::code128);
        const Encoded qr = encode(wrapped.code, Symbology::qr);
        int cut = 0, whole = 0;
        for (double width = 20; width <= 120; width += 2.5) {
            const QSizeF label(width, 30);
            // Geometry works in points and textNotes takes millimetres, so the same label is
            // converted here; otherwise the two would speak of different sizes.
            const LabelGeometry g = LabelRenderer::geometry(code128, QRectF(QPointF(), label * pointsPerMM), true);
            const auto drawn = LabelRenderer::fitLine(line.text, g.textRect->size(), true);
            QVERIFY(drawn);
            // The text itself has no "…", so one at the end can only come from cutting.
            const bool lineCut = drawn->text.endsWith(QStringLiteral("…"));
            QCOMPARE(LabelRenderer::textNotes(code128, line, label, true).contains(textCut), lineCut);
            (lineCut ? cut : whole)++;

            const LabelGeometry q = LabelRenderer::geometry(qr, QRectF(QPointF(), label * pointsPerMM), true);
            // On labels where the text goes under the symbol nothing is wrapped, so those widths
            // are skipped for QR.
            if (q.textBeside) {
                const auto fit = LabelRenderer::fitWrapped(wrapped.text, q.textRect->width(), q.textRect->height());
                // A fit of size 0 prints no text at all, which must not be reported as cut.
                QCOMPARE(LabelRenderer::textNotes(qr, wrapped, label, true).contains(textCut),
                         fit.cut && fit.size > 0);
            }
        }
        QVERIFY2(cut > 0 && whole > 0, "the widths cover both outcomes");
    }
};

// The macro creates the application object before the tests run; measuring text with fonts needs
// it.
QTEST_MAIN(ChecksTest)
#include "tst_checks.moc"
