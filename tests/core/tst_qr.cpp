// QR matrices: the symbol against qrcodegen's and zxing-cpp's reading, the quiet zone, the byte
// limit and the mask penalties.
#include "barcode/qr.h"
#include "barcode/qrencode.h"
#include "barcode/qrmask.h"

#include "decode.h"
#include "outcome.h"

#include <QRandomGenerator>
#include <QTest>

#include <qrcodegen.hpp>
#include <set>

using TestSupport::failure;

namespace {

// Two limits give this one message: QR::matrix for typed text over 2000 bytes, and QR::encodeBytes
// for data beyond version 40.
const QString tooLong = QStringLiteral("The code is too long for this barcode type.");

// Writes dark as 1 and light as 0, one string for each matrix row, so a failed comparison of two
// symbols points to the row that differs.
QStringList rowsOf(const ModuleMatrix &matrix)
{
    QStringList result;
    for (size_t y = 0; y < matrix.size(); ++y) {
        QString row;
        for (size_t x = 0; x < matrix.size(); ++x)
            row.append(matrix.at(y, x) ? u'1' : u'0');
        result.append(row);
    }
    return result;
}

// Bytes a level-M symbol of each version holds in byte mode (ISO/IEC 18004 table 7).
const int byteCapacity[41] = {0,    14,   26,   42,   62,   84,   106,  122,  152,  180,  213,  251,  287,  331,
                              362,  412,  450,  504,  560,  624,  666,  711,  779,  857,  911,  997,  1059, 1125,
                              1190, 1264, 1370, 1452, 1538, 1628, 1722, 1809, 1911, 1989, 2099, 2213, 2331};

// The upper bound is exclusive, so every byte value from 0 to 255 can occur, including zeros and
// bytes that are not valid UTF-8.
QByteArray randomBytes(QRandomGenerator &random, int length)
{
    QByteArray result(length, Qt::Uninitialized);
    for (char &byte : result)
        byte = char(random.bounded(256));
    return result;
}

// qrcodegen's symbol left to choose version and mask, with a 4-module quiet zone.
ModuleMatrix reference(const QByteArray &bytes)
{
    using qrcodegen::QrCode;
    // makeBytes forces byte mode, 1 and 40 bound the version and -1 leaves the mask to the
    // library. The final false keeps level M; otherwise the library would raise the level whenever
    // the version had room, and the symbols would differ.
    const QrCode symbol = QrCode::encodeSegments(
        {qrcodegen::QrSegment::makeBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))}, QrCode::Ecc::MEDIUM,
        1, 40, -1, false);
    const size_t side = size_t(symbol.getSize()) + 8;
    ModuleMatrix result(side);
    // getModule takes the column first, setDark the row first. The 4 added to both moves the
    // symbol inside its quiet zone.
    for (int y = 0; y < symbol.getSize(); ++y)
        for (int x = 0; x < symbol.getSize(); ++x)
            if (symbol.getModule(x, y))
                result.setDark(size_t(y + 4), size_t(x + 4));
    return result;
}

// 7 x 7: dark ring, light ring, 3 x 3 dark centre.
bool isFinder(const ModuleMatrix &matrix, size_t top, size_t left)
{
    for (size_t y = 0; y < 7; ++y)
        for (size_t x = 0; x < 7; ++x) {
            // The distance to the nearest edge of the square: 0 is the outer ring, 1 the light
            // ring, 2 and 3 the centre. Only ring 1 may be light. The caller must leave room for 7
            // modules below and to the right of the corner.
            const size_t ring = std::min({y, x, 6 - y, 6 - x});
            if (matrix[top + y][left + x] != (ring != 1))
                return false;
        }
    return true;
}

} // namespace

// The encoder is entered at two levels. QR::matrix takes typed text and stops at 2000 bytes, while
// QR::encodeBytes takes raw bytes up to the 2331 of version 40. The penalties are also tested
// alone, with costs worked out by hand, because the choice of mask rests on them.
class QrTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Version 1 has 21 modules a side, and 4 light ones on both sides make 29. The far finders
    // begin at 4 + 21 - 7 = 18. The bottom right corner has none, which is how a reader tells
    // which way up the symbol is.
    void smallestSymbol()
    {
        const ModuleMatrix matrix = QR::matrix("A");
        QCOMPARE(matrix.size(), size_t(29));
        for (size_t i = 0; i < 29; ++i) {
            QCOMPARE(matrix[i].size(), size_t(29));
            for (size_t margin = 0; margin < 4; ++margin) {
                QVERIFY(!matrix[margin][i] && !matrix[28 - margin][i]);
                QVERIFY(!matrix[i][margin] && !matrix[i][28 - margin]);
            }
        }
        QVERIFY(isFinder(matrix, 4, 4));
        QVERIFY(isFinder(matrix, 4, 18));
        QVERIFY(isFinder(matrix, 18, 4));
        QVERIFY(!isFinder(matrix, 18, 18));
    }

    // The limit counts UTF-8 bytes, not characters: a euro sign takes 3, so 666 of them make 1998
    // and pass, while 700 make 2100 and fail. An empty error column means that encoding succeeds.
    void limits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("2000 ASCII characters") << QString(2000, u'x') << "";
        QTest::newRow("2001 ASCII characters") << QString(2001, u'x') << tooLong;
        QTest::newRow("666 euro signs, 1998 bytes") << QString(666, u'\u20AC') << "";
        QTest::newRow("700 euro signs, 2100 bytes") << QString(700, u'\u20AC') << tooLong;
        // Each of these is two QChars but 4 bytes in UTF-8. Encoding the two surrogates separately
        // would take 6 and go over the limit.
        QTest::newRow("500 characters outside the BMP, 2000 bytes") << QString("\U0001F600").repeated(500) << "";
        QTest::newRow("spaces only are not empty") << "   " << "";
        QTest::newRow("line break alone") << "\n" << "";
        QTest::newRow("empty") << "" << "The code is empty.";
    }
    void limits()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(failure([&] { QR::matrix(text); }), error);
    }

    // All these texts fit version 1, so the matrices have the same size and can differ only in
    // their modules.
    void notTrimmed()
    {
        QVERIFY(QR::matrix(" A") != QR::matrix("A"));
        QVERIFY(QR::matrix("A\t") != QR::matrix("A"));
    }

    // Every symbol stands inside the 4-module quiet zone: its outer rows and columns are light,
    // and its finder patterns reach the zone's inner edge on all four sides.
    void quietZone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << "A" << 1;
        QTest::newRow("version 2") << "https://example.com/" << 2;
        // 180 bytes fill version 9 exactly, so one byte more needs version 10. There the length
        // field grows from 8 to 16 bits, which shifts all the data after it.
        QTest::newRow("version 9, the last of 8 count bits") << QString(180, u'x') << 9;
        QTest::newRow("version 10, the first of 16 count bits") << QString(181, u'x') << 10;
        // Version 37 holds 1989 bytes and version 38 holds 2099, so the 2000 bytes allowed for
        // typed text end here.
        QTest::newRow("version 38, the longest typed text") << QString(2000, u'x') << 38;
    }
    void quietZone()
    {
        QFETCH(QString, text);
        QFETCH(int, version);
        const ModuleMatrix matrix = QR::matrix(text);
        // Version 1 has 21 modules a side, and each further version adds 4.
        const size_t zone = size_t(QR::quietZone), side = size_t(version * 4 + 17);
        QCOMPARE(QR::quietZone, 4);
        QCOMPARE(matrix.size(), side + 2 * zone);
        // k counts inwards from the edge and i runs along it, so each pass checks one module on
        // each of the four sides.
        for (size_t i = 0; i < matrix.size(); ++i)
            for (size_t k = 0; k < zone; ++k) {
                QVERIFY(!matrix.at(k, i) && !matrix.at(i, k));
                QVERIFY(!matrix.at(matrix.size() - 1 - k, i) && !matrix.at(i, matrix.size() - 1 - k));
            }
        QVERIFY(isFinder(matrix, zone, zone));
        QVERIFY(isFinder(matrix, zone, zone + side - 7));
        QVERIFY(isFinder(matrix, zone + side - 7, zone));
    }

    void sameAsReference_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("version");
        // The fixed seed gives the same bytes on every run, so a failing row can be repeated.
        QRandomGenerator random(1905);
        for (int version = 1; version <= 40; ++version) {
            QTest::addRow("version %d full", version) << randomBytes(random, byteCapacity[version]) << version;
            // The other end of the version's range: for version 2 it is 15 bytes, where the full
            // symbol has 26. The leading 0 in the capacity table makes this 1 byte for version 1.
            // A full symbol has no room for pad bytes, while this one needs them.
            QTest::addRow("version %d, one past %d", version, version - 1)
                << randomBytes(random, byteCapacity[version - 1] + 1) << version;
        }
    }
    void sameAsReference()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, version);
        const ModuleMatrix symbol = QR::encodeBytes(bytes);
        QCOMPARE(symbol.size(), size_t(version * 4 + 17 + 8));
        // Equal rows mean that version, error correction, mask and placement all agree, for the
        // reference chose its mask by itself.
        QCOMPARE(rowsOf(symbol), rowsOf(reference(bytes)));
    }

    // 2332 bytes, one more than the largest level-M symbol holds. encodeBytes has to refuse this
    // itself, since the limit on typed text is not applied there.
    void beyondVersion40()
    {
        QCOMPARE(failure([] { QR::encodeBytes(QByteArray(byteCapacity[40] + 1, 'x')); }), tooLong);
    }

    // Typed text of 1- to 3-byte characters gives the library's symbol, under every mask.
    void sameAsReferenceForText()
    {
        QRandomGenerator random(1804);
        std::set<int> masks;
        for (int round = 0; round < 160; ++round) {
            QString text;
            // The upper bounds are exclusive. The longest text is 599 characters of at most 3
            // bytes, 1797 in all, so no round reaches the limit of 2000. The first 80 rounds stay
            // short to favour small versions.
            const int length = round < 80 ? random.bounded(1, 120) : random.bounded(1, 600);
            // Seven in eight characters are printable ASCII, the rest lie from U+00A0 to U+1FFF
            // and take 2 or 3 bytes. The range ends below the surrogates, so the text always
            // converts to valid UTF-8.
            for (int i = 0; i < length; ++i)
                text.append(QChar(random.bounded(8) ? random.bounded(0x20, 0x7f) : random.bounded(0xa0, 0x2000)));
            const ModuleMatrix expected = reference(text.toUtf8());
            QCOMPARE(rowsOf(QR::matrix(text)), rowsOf(expected));
            // The mask from format bits 10 to 12, under the top left finder at columns 4 to 2,
            // with the format mask 101010000010010 taken off.
            int format = 0;
            for (int i = 10; i <= 12; ++i)
                format |= int(expected[4 + 8][4 + 14 - i]) << i;
            // Only bits 10 to 12 were read, so the XOR also sets format mask bits outside them;
            // the shift and the & 7 drop those. Read bits 101 give 101 ^ 101 = 0, mask 0.
            masks.insert(((format ^ 0x5412) >> 10) & 7);
        }
        // Without all eight masks among the samples, an error in one mask's pattern could go
        // unseen.
        QCOMPARE(masks.size(), size_t(8));
    }

    // Runs of five or more cost 3 and 1 more a module; a finder-like pattern (1:1:3:1:1, of any
    // module width n) costs 40 for each side that has 4n light modules, the border beyond the
    // line counting as light, provided the other side has n.
    void linePenalty_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<long>("penalty");
        const QString finder = QStringLiteral("1011101");
        const QString wideFinder = QStringLiteral("11001111110011");
        // A run of 7 costs 3 for its first five modules and 1 for each of the other two.
        QTest::newRow("light run of 7") << "0000000" << 5L;
        QTest::newRow("runs of 10 and 5") << "111111111100000" << 11L;
        QTest::newRow("run of 4 costs nothing") << "10111101" << 0L;
        QTest::newRow("finder between borders") << finder << 80L;
        // The left side has the border, and the one light module on the right meets the n = 1 it
        // needs, so the left counts 40. The right falls short of 4 and adds nothing.
        QTest::newRow("one light module, then dark") << finder + "01" << 40L;
        QTest::newRow("border lengthens a light run of 3") << "0000" + finder + "000" << 80L;
        // The four light modules between the finders serve both of them, so each finder costs 80.
        QTest::newRow("two finders 4 apart") << finder + "0000" + finder << 160L;
        QTest::newRow("two wide between borders") << wideFinder << 84L;
        // With n = 2 a side needs 8 light modules, and the 6 on the left end at a dark one. Only
        // the right side counts: 40, with 4 for the light run of 6 and 4 for the dark run of 6.
        QTest::newRow("two wide, 6 light before it") << "1000000" + wideFinder << 48L;
        QTest::newRow("two wide, 3 light after it") << wideFinder + "0001" << 44L;
        QTest::newRow("three wide") << "111000111111111000111" << 87L;
        // One light module is less than n = 2, so even the left side with its whole border does
        // not count. Only the dark run of 6 costs 4.
        QTest::newRow("two wide, only 1 light after it") << wideFinder + "01" << 4L;
        // The light runs cost 3 + 45 = 48 and 3 + 38 = 41, and the finder's two sides 80, which
        // makes 169.
        QTest::newRow("100 modules, finder at 50") << QString(50, u'0') + finder + QString(43, u'0') << 169L;
        // 177 is the side of version 40, the longest line there is. The finder covers modules 60
        // to 66 and so crosses 64; in the next row it covers 125 to 131 and crosses 128.
        QTest::newRow("177 modules, finder across a word") << QString(60, u'0') + finder + QString(110, u'0') << 246L;
        QTest::newRow("177 modules, finder at 125") << QString(125, u'0') + finder + QString(45, u'0') << 246L;
    }
    void linePenalty()
    {
        QFETCH(QString, line);
        QFETCH(long, penalty);
        QR::Line modules;
        for (int i = 0; i < line.size(); ++i)
            modules.assign(i, line[i] == u'1');
        // The length is passed separately, because QR::Line is the same type for 7 modules as for
        // 177, and the light border begins where the length ends.
        QCOMPARE(QR::linePenalty(modules, int(line.size())), penalty);
    }

    // Rule N4 costs 10 for each whole 5 % step of dark modules away from one half beyond the
    // first; a 21 x 21 symbol has 441 modules.
    void balancePenalty_data()
    {
        QTest::addColumn<long>("dark");
        QTest::addColumn<long>("penalty");
        QTest::newRow("just over half") << 221L << 0L;
        QTest::newRow("just under half") << 220L << 0L;
        QTest::newRow("just under 55 %") << 242L << 0L;
        // 243 of 441 is 55.1 %, just past the first bound, and costs 10; 242 is 54.9 % and costs
        // nothing. 265 is 60.1 %, past two bounds, and costs 20.
        QTest::newRow("just past 55 %") << 243L << 10L;
        QTest::newRow("just past 60 %") << 265L << 20L;
        QTest::newRow("just under 45 %") << 198L << 10L;
        // From one half down to nothing, the nine bounds from 45 % to 5 % are passed, which makes
        // 90. The end itself is reached but not passed, so it does not make 100.
        QTest::newRow("all light") << 0L << 90L;
        QTest::newRow("all dark") << 441L << 90L;
    }
    void balancePenalty()
    {
        QFETCH(long, dark);
        QFETCH(long, penalty);
        QCOMPARE(QR::balancePenalty(dark, 441), penalty);
    }

    // zxing-cpp reads back the largest symbols, which typed text never reaches.
    void decodedBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QRandomGenerator random(2026);
        // The smallest version, the first that carries version information, and the largest, each
        // filled to capacity.
        for (const int version : {1, 7, 40})
            QTest::addRow("version %d", version) << randomBytes(random, byteCapacity[version]);
    }
    void decodedBack()
    {
        QFETCH(QByteArray, bytes);
        const QList<TestSupport::Decoded> found =
            TestSupport::decodeAll(TestSupport::image(Encoded{QR::encodeBytes(bytes)}, 3), {Symbology::qr});
        // The count is checked before found[0] is used. The bytes are compared instead of text,
        // because random bytes need not form any.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].bytes, bytes);
        // The level as the reader finds it in the symbol confirms M without relying on qrcodegen.
        QCOMPARE(found[0].ecLevel, "M");
    }
};

QTEST_APPLESS_MAIN(QrTest)
#include "tst_qr.moc"
