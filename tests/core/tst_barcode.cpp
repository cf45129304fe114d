// The barcode facade and the encoding cache: dispatch by type, outcomes kept per exact code.
#include "barcode/barcode.h"
#include "barcode/code128.h"
#include "barcode/code39.h"
#include "barcode/ean.h"
#include "barcode/itf14.h"
#include "barcode/qr.h"

#include "outcome.h"

#include <QTest>

#include <atomic>
#include <thread>

using TestSupport::failure;

Q_DECLARE_METATYPE(Symbology)
Q_DECLARE_METATYPE(Encoded)

class BarcodeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void make_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<Encoded>("symbol");
        QTest::newRow("code128") << Symbology::code128 << " Ab 1" << Encoded{Code128::encode(" Ab 1")};
        QTest::newRow("ean13") << Symbology::ean13 << "400638133393" << Encoded{EAN::encode13("400638133393")};
        QTest::newRow("upca") << Symbology::upca << "03600029145" << Encoded{EAN::encodeUPCA("03600029145")};
        QTest::newRow("qr") << Symbology::qr << "https://x.test" << Encoded{QR::matrix("https://x.test")};
        QTest::newRow("ean8") << Symbology::ean8 << "9638507" << Encoded{GTIN::encodeEAN8("9638507")};
        QTest::newRow("code39") << Symbology::code39 << " a-1 " << Encoded{Code39::encode(" a-1 ")};
        QTest::newRow("itf14") << Symbology::itf14 << "1540014128876" << Encoded{GTIN::encodeITF14("1540014128876")};
    }
    void make()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, code);
        QFETCH(Encoded, symbol);
        QCOMPARE(symbol.isLinear(), type != Symbology::qr);
        QVERIFY(Barcode::make(code, type) == symbol);
        EncodingCache cache(10);
        QVERIFY(std::get<Encoded>(cache.encoded(code, type)) == symbol);
        // The second answer, from the cache, is the same symbol.
        QVERIFY(std::get<Encoded>(cache.encoded(code, type)) == symbol);
        QCOMPARE(cache.size(), size_t(1));
        QCOMPARE(Barcode::problem(code, type).value_or("(none)"), "(none)");
    }

    void failuresAreKept()
    {
        EncodingCache cache(10);
        const Encoding first = cache.encoded("4006381333932", Symbology::ean13);
        QVERIFY(std::get<BarcodeError>(first) == BarcodeError::badCheckDigit(1));
        QVERIFY(cache.encoded("4006381333932", Symbology::ean13) == first);
        QCOMPARE(cache.size(), size_t(1));
    }

    void keyIsExactCodeAndType()
    {
        EncodingCache cache(10);
        cache.encoded("12345678", Symbology::code128);
        cache.encoded("12345678", Symbology::ean8);
        cache.encoded(" 12345678", Symbology::ean8);
        cache.encoded("  12345678", Symbology::ean8);
        QCOMPARE(cache.size(), size_t(4));
        // Trimmed to the same digits, all three EAN-8 keys say the same.
        QVERIFY(cache.encoded(" 12345678", Symbology::ean8) == cache.encoded("12345678", Symbology::ean8));
    }

    void problem_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        for (const Symbology type : Symbologies::all)
            QTest::addRow("empty %s", qPrintable(Symbologies::storedName(type))) << type << "" << "The code is empty.";
        QTest::newRow("bad check digit") << Symbology::ean13 << "4006381333932"
                                         << "The last digit (check digit) is wrong. It should be 1.";
        QTest::newRow("Code 39 hash") << Symbology::code39 << "A#" << "The character \"#\" cannot go in a Code 39 barcode.";
        QTest::newRow("QR too long") << Symbology::qr << QString(2001, u'q') << "The code is too long for this barcode type.";
    }
    void problem()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(Barcode::problem(code, type).value_or("(none)"), message);
        QCOMPARE(failure([&] { Barcode::make(code, type); }), message);
    }

    // Threads that miss together both encode and insert; every answer is still the encoder's,
    // also while a small cache evicts under them.
    void concurrentUse()
    {
        QList<std::pair<QString, Symbology>> keys;
        for (int i = 0; i < 40; ++i) {
            const Symbology type = Symbologies::all[i % Symbologies::all.size()];
            keys.append({QString::number(1000000000000 + i * 7919), type});
        }
        QList<Encoding> expected;
        for (const auto &[code, type] : keys) {
            try {
                expected.append(Barcode::make(code, type));
            } catch (const BarcodeError &error) {
                expected.append(error);
            }
        }
        EncodingCache cache(16);
        std::atomic<bool> wrong = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int round = 0; round < 300; ++round) {
                    const int i = (round * (t + 1)) % keys.size();
                    if (!(cache.encoded(keys[i].first, keys[i].second) == expected[i]))
                        wrong = true;
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        QVERIFY(!wrong);
        QVERIFY(cache.size() <= 16);
    }

    void fullCacheDropsAQuarter()
    {
        EncodingCache cache(20000);
        for (int i = 0; i < 20000; ++i)
            cache.encoded(QString::number(i), Symbology::code128);
        QCOMPARE(cache.size(), size_t(20000));
        cache.encoded("new", Symbology::code128);
        QCOMPARE(cache.size(), size_t(15001));
    }
};

QTEST_APPLESS_MAIN(BarcodeTest)
#include "tst_barcode.moc"
