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

// Checks that the facade gives the same symbol as the encoder for the type, that both ways of
// asking give the same error sentence, and that the cache keeps outcomes without changing them.
// Tests with a _data partner run once for each of its rows, read back by QFETCH. Symbology and
// Encoded are registered as metatypes here because the rows carry them as columns. Each cache test
// builds its own EncodingCache, so no entries pass from one test to another.
Q_DECLARE_METATYPE(Symbology)
Q_DECLARE_METATYPE(Encoded)

class BarcodeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected symbols come straight from the single encoders, so these rows prove the
    // dispatch by type and not the bars themselves. Spaces in the Code 128 and Code 39 rows reach
    // both sides unchanged.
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
        // QR is the one type here whose symbol is a matrix; the others must report themselves as
        // linear.
        QCOMPARE(symbol.isLinear(), type != Symbology::qr);
        QVERIFY(Barcode::make(code, type) == symbol);
        EncodingCache cache(10);
        // std::get throws if the cache holds an error instead of a symbol, so a failed encoding
        // cannot pass as a match.
        QVERIFY(std::get<Encoded>(cache.encoded(code, type)) == symbol);
        // The second answer, from the cache, is the same symbol.
        QVERIFY(std::get<Encoded>(cache.encoded(code, type)) == symbol);
        // Two lookups of one key leave one entry: the hit adds nothing.
        QCOMPARE(cache.size(), size_t(1));
        // An absent problem becomes the text "(none)", so a failure shows the unexpected sentence
        // in the test's output.
        QCOMPARE(Barcode::problem(code, type).value_or("(none)"), "(none)");
    }

    // A failure is an outcome like a symbol and takes one entry. For 400638133393 the weighted sum
    // is 89, so the check digit is 1 and the given 2 is wrong; the second lookup must return the
    // same error.
    void failuresAreKept()
    {
        EncodingCache cache(10);
        const Encoding first = cache.encoded("4006381333932", Symbology::ean13);
        QVERIFY(std::get<BarcodeError>(first) == BarcodeError::badCheckDigit(1));
        QVERIFY(cache.encoded("4006381333932", Symbology::ean13) == first);
        QCOMPARE(cache.size(), size_t(1));
    }

    // The key is the text as given, before trimming. The same digits under two types make two
    // entries, and one or two leading spaces make two more, hence 4.
    void keyIsExactCodeAndType()
    {
        EncodingCache cache(10);
        cache.encoded("12345678", Symbology::code128);
        cache.encoded("12345678", Symbology::ean8);
        cache.encoded(" 12345678", Symbology::ean8);
        cache.encoded("  12345678", Symbology::ean8);
        // The size is checked before the comparison below, which looks up only keys that are
        // already present.
        QCOMPARE(cache.size(), size_t(4));
        // Trimmed to the same digits, all three EAN-8 keys say the same.
        QVERIFY(cache.encoded(" 12345678", Symbology::ean8) == cache.encoded("12345678", Symbology::ean8));
    }

    void problem_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // One row for each type, so a type added to the list is covered for the empty code without
        // a change here.
        for (const Symbology type : Symbologies::all)
            QTest::addRow("empty %s", qPrintable(Symbologies::storedName(type))) << type << "" << "The code is empty.";
        QTest::newRow("bad check digit") << Symbology::ean13 << "4006381333932"
                                         << "The last digit (check digit) is wrong. It should be 1.";
        QTest::newRow("Code 39 hash") << Symbology::code39 << "A#" << "The character \"#\" cannot go in a Code 39 barcode.";
        QTest::newRow("QR too long") << Symbology::qr << QString(2001, u'q') << "The code is too long for this barcode type.";

        // Characters no one sees between quotes are named; a line break never splits the message.
        QTest::newRow("zero-width space inside EAN-13") << Symbology::ean13 << u"400638\u200B1333931"_qs
            << "This barcode type takes digits only, and the code contains a zero-width space (U+200B).";
        QTest::newRow("non-breaking space inside UPC-A") << Symbology::upca << u"036000\u00A029145"_qs
            << "This barcode type takes digits only, and the code contains a non-breaking space.";
        QTest::newRow("space inside EAN-8") << Symbology::ean8 << "9638 507"
            << "This barcode type takes digits only, and the code contains a space.";
        // CR and LF are two characters but one break to the reader, so the sentence speaks of one
        // line break.
        QTest::newRow("line break inside ITF-14") << Symbology::itf14 << "154001\r\n4128876"
            << "This barcode type takes digits only, and the code contains a line break.";
        // A visible character in a digits-only type gets the short sentence; only those that
        // cannot be seen are named.
        QTest::newRow("a letter in EAN-13 is not named") << Symbology::ean13 << "40063813339x1"
            << "This barcode type takes digits only.";
        QTest::newRow("word joiner inside Code 128") << Symbology::code128 << u"AB\u2060C"_qs
            << "The code contains a word joiner (U+2060), which cannot go in a Code 128 barcode.";
        QTest::newRow("non-breaking space in Code 128") << Symbology::code128 << u"AB\u00A0C"_qs
            << "The code contains a non-breaking space, which cannot go in a Code 128 barcode.";
        QTest::newRow("line feed in Code 128") << Symbology::code128 << "AB\nC"
            << "The code contains a line break, which cannot go in a Code 128 barcode.";
        QTest::newRow("tab in Code 39") << Symbology::code39 << "AB\tC"
            << "The code contains a tab, which cannot go in a Code 39 barcode.";
        QTest::newRow("byte-order mark inside Code 39") << Symbology::code39 << u"AB\uFEFFC"_qs
            << "The code contains a zero-width no-break space (U+FEFF), which cannot go in a Code 39 barcode.";
        QTest::newRow("wide space in Code 128") << Symbology::code128 << u"AB\u2003C"_qs
            << "The code contains a space of another kind (U+2003), which cannot go in a Code 128 barcode.";
        QTest::newRow("control character in Code 128") << Symbology::code128 << u"AB\u0007"_qs
            << "The code contains an invisible character (U+0007), which cannot go in a Code 128 barcode.";
        // The joiner U+200D is invisible by itself, but here it holds one emoji together. The
        // whole sequence is quoted as one character and the joiner is not reported alone.
        QTest::newRow("an emoji with a joiner is quoted") << Symbology::code128 << u"A👩\u200D💻"_qs
            << u"The character \"👩\u200D💻\" cannot go in a Code 128 barcode."_qs;
        // Both characters are removed from the ends, which leaves nothing, so the result is the
        // empty-code error and not one about an unsupported character.
        QTest::newRow("only invisible characters are empty") << Symbology::code128 << u"\u200B\uFEFF"_qs
            << "The code is empty.";
    }
    void problem()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QCOMPARE(Barcode::problem(code, type).value_or("(none)"), message);
        // The same sentence must come out of both routes: problem() returns it, while make()
        // throws the error that carries it.
        QCOMPARE(failure([&] { Barcode::make(code, type); }), message);
    }

    // Zero-width and byte-order characters pasted around a code go, for every type; spaces go only
    // where the type trims them, and a joiner inside an emoji sequence stays.
    void invisibleEnds_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("clean");
        // Each of these three is put on both ends of each of the seven codes below, which gives 21
        // rows before the two special ones.
        const QString around[] = {u"\u200B"_qs, u"\u2060"_qs, u"\uFEFF"_qs};
        // The Code 128 code has its own outer spaces, and they stay in the expected text: only the
        // invisible characters around them may go.
        const std::pair<Symbology, QString> codes[] = {
            {Symbology::code128, " Ab 1 "}, {Symbology::ean13, "4006381333931"}, {Symbology::upca, "036000291452"},
            {Symbology::qr, "https://x.test"}, {Symbology::ean8, "9638507"}, {Symbology::code39, "A-1"},
            {Symbology::itf14, "15400141288763"},
        };
        for (const auto &[type, code] : codes)
            for (const QString &invisible : around)
                QTest::addRow("%s U+%04X", qPrintable(Symbologies::storedName(type)), invisible[0].unicode())
                    << type << invisible + code + invisible << code;
        // Spaces and invisible characters alternate at both ends, so removing one kind once and
        // then the other is not enough: after the zero-width space comes another space.
        QTest::newRow("code39 spaces and invisibles mixed") << Symbology::code39 << u" \u200B a-1\u00A0\u2060"_qs << "a-1";
        // The outer characters go, but the joiner between the two emoji stays; without it the QR
        // code would hold other text.
        QTest::newRow("qr emoji with a joiner") << Symbology::qr << u"\u200B👩\u200D💻\u2060"_qs << u"👩\u200D💻"_qs;
    }
    void invisibleEnds()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, code);
        QFETCH(QString, clean);
        // Compares whole symbols, so a character left over at either end would show as a
        // difference in the bars or modules.
        QVERIFY(Barcode::make(code, type) == Barcode::make(clean, type));
        // The text under the bars carries no invisible character either.
        if (type != Symbology::qr)
            QCOMPARE(Barcode::make(code, type).linear().text, Barcode::make(clean, type).linear().text);
    }

    // Threads that miss together both encode and insert; every answer is still the encoder's,
    // also while a small cache evicts under them.
    void concurrentUse()
    {
        // Forty different 13-digit numbers spread over the types in turn. Types that cannot take
        // such a number give errors, so both kinds of outcome go through the cache.
        QList<std::pair<QString, Symbology>> keys;
        for (int i = 0; i < 40; ++i) {
            const Symbology type = Symbologies::all[i % Symbologies::all.size()];
            keys.append({QString::number(1000000000000 + i * 7919), type});
        }
        // Worked out on one thread and without the cache, before the threads start, so the
        // reference cannot be touched by what is being tested.
        QList<Encoding> expected;
        for (const auto &[code, type] : keys) {
            try {
                expected.append(Barcode::make(code, type));
            } catch (const BarcodeError &error) {
                expected.append(error);
            }
        }
        // The limit of 16 is well below the 40 keys, so entries are dropped and encoded again
        // while the threads run.
        EncodingCache cache(16);
        std::atomic<bool> wrong = false;
        std::vector<std::thread> threads;
        // The thread number is captured by value because the loop changes it; the rest is by
        // reference and outlives the threads, which are joined below.
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int round = 0; round < 300; ++round) {
                    // Thread t steps through the keys by t + 1: thread 0 visits 0, 1, 2 and thread
                    // 3 visits 0, 4, 8. All start at key 0, so their first lookups are likely to
                    // miss together.
                    const int i = (round * (t + 1)) % keys.size();
                    // A mismatch only sets the atomic flag. QVERIFY would merely return from the
                    // lambda, so the check is made on the test's own thread after the join.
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
        // Reaching the limit exactly drops nothing; only the next new key does.
        QCOMPARE(cache.size(), size_t(20000));
        cache.encoded("new", Symbology::code128);
        // A quarter of 20000 is 5000, so 15000 entries stay and the new one makes 15001.
        QCOMPARE(cache.size(), size_t(15001));
    }
};

QTEST_APPLESS_MAIN(BarcodeTest)
#include "tst_barcode.moc"
