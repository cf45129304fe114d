// Barcode type names: what menus show, and which type a name written by a person or a
// spreadsheet means.
#include "testsupport.h"
#include "barcode/symbology.h"

#include <QTest>

// Checks a lookup in both directions: from a Symbology value to its display name and help text,
// and from free text back to a value or to none. Each test is a pair of slots: the one ending in
// _data fills a table, and Qt runs its partner once per row, which fetches the cells by column
// name. The second table also takes rows from Symbologies itself, so that names the program
// produces are tried as input. The metatypes let the enum and its optional be table cells.
Q_DECLARE_METATYPE(Symbology)
Q_DECLARE_METATYPE(std::optional<Symbology>)

class SymbologyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The expected texts below are English literals, so the
    // language has to be set before any row is compared.
    void initTestCase() { TestSupport::useEnglish(); }
    void texts_data()
    {
        // Cells must be streamed in the order and with the types of these columns; a plain string
        // literal is stored as a QString.
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("help");
        QTest::newRow("code128") << Symbology::code128 << "Code 128"
                                 << "Letters, numbers and symbols, up to 80 characters. Good for SKUs and stock codes.";
        QTest::newRow("ean13") << Symbology::ean13 << "EAN-13"
                               << "12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.";
        QTest::newRow("upca") << Symbology::upca << "UPC-A"
                              << "11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.";
        QTest::newRow("qr") << Symbology::qr << "QR code" << "Any text or web link. Phones can scan it.";
        QTest::newRow("ean8") << Symbology::ean8 << "EAN-8"
                              << "7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.";
        QTest::newRow("code39") << Symbology::code39 << "Code 39"
                                << "Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.";
        QTest::newRow("itf14") << Symbology::itf14 << "ITF-14 (cartons)"
                               << "13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.";
    }
    void texts()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, display);
        QFETCH(QString, help);
        QCOMPARE(Symbologies::displayName(type), display);
        QCOMPARE(Symbologies::helpText(type), help);
    }

    void named_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Symbology>>("type");
        // An empty optional, expected wherever the text must name no type.
        const std::optional<Symbology> none;
        QTest::newRow("hyphen dropped") << "EAN-13" << std::optional(Symbology::ean13);
        QTest::newRow("space dropped") << "ean 13" << std::optional(Symbology::ean13);
        QTest::newRow("GTIN-13") << "GTIN-13" << std::optional(Symbology::ean13);
        QTest::newRow("bare EAN") << "EAN" << std::optional(Symbology::ean13);
        QTest::newRow("UPC-A") << "UPC-A" << std::optional(Symbology::upca);
        QTest::newRow("upc") << "upc" << std::optional(Symbology::upca);
        QTest::newRow("GTIN-12") << "GTIN-12" << std::optional(Symbology::upca);
        QTest::newRow("QR-Code") << "QR-Code" << std::optional(Symbology::qr);
        QTest::newRow("Code 3 of 9") << "Code 3 of 9" << std::optional(Symbology::code39);
        QTest::newRow("Outer carton") << "Outer carton" << std::optional(Symbology::itf14);
        QTest::newRow("GTIN-14") << "GTIN-14" << std::optional(Symbology::itf14);
        // Bare numbers differ: 128 and 39 name a type, while 13 and 8 below must give none.
        QTest::newRow("128 alone") << "128" << std::optional(Symbology::code128);
        QTest::newRow("39 alone") << "39" << std::optional(Symbology::code39);
        QTest::newRow("brackets and dots dropped") << "(c.128)" << std::optional(Symbology::code128);
        // U+FF18 is a full-width 8. Dropped like punctuation it would leave "EAN", which means
        // EAN-13; folded to 8 it would give EAN-8.
        QTest::newRow("full-width digit survives") << "EAN\uFF18" << none;
        QTest::newRow("13 alone") << "13" << none;
        QTest::newRow("8 alone") << "8" << none;
        QTest::newRow("UPC-E") << "UPC-E" << none;
        QTest::newRow("Barcode") << "Barcode" << none;
        QTest::newRow("Code") << "Code" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("accented letter survives") << "\u00C9AN13" << none;
        QTest::newRow("non-Latin letter survives") << "EAN13\u0416" << none;
        // This letter takes two UTF-16 units in a QString, so testing single QChars for letters
        // would miss it, and dropping both would leave "EAN13".
        QTest::newRow("letter outside the BMP survives") << "EAN13\U00010400" << none;
        QTest::newRow("display name of itf14") << "ITF-14 (cartons)" << none;
        for (const Symbology type : Symbologies::all) {
            const QByteArray stored = Symbologies::storedName(type).toUtf8();
            QTest::newRow(("stored name " + stored).constData()) << QString::fromUtf8(stored) << std::optional(type);
            // The display name of itf14 carries the extra word "cartons" and is expected to give
            // none in the row above the loop.
            if (type != Symbology::itf14) {
                const QByteArray display = Symbologies::displayName(type).toUtf8();
                QTest::newRow(("display name " + display).constData())
                    << QString::fromUtf8(display) << std::optional(type);
            }
        }
    }
    void named()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Symbology>, type);
        // An empty optional equals only another empty one, so a row expecting none fails on any
        // type returned.
        QCOMPARE(Symbologies::named(text), type);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(SymbologyTest)
#include "tst_symbology.moc"
