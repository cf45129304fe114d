// QR matrices: the framing of the symbol, the byte limit, and the reading of module pictures.
#include "barcode/qr.h"

#include "outcome.h"

#include <QRandomGenerator>
#include <QTest>

#include <qrcodegen.hpp>
#include <set>

using TestSupport::failure;

Q_DECLARE_METATYPE(ModuleMatrix)

namespace {

const QString tooLong = QStringLiteral("The code is too long for this barcode type.");

// A picture from rows of "1" (dark) and "0" (light).
ModuleMatrix picture(const QStringList &rows)
{
    ModuleMatrix result;
    for (const QString &row : rows) {
        std::vector<bool> modules;
        for (const QChar c : row)
            modules.push_back(c == u'1');
        result.push_back(modules);
    }
    return result;
}

QStringList rowsOf(const ModuleMatrix &matrix)
{
    QStringList result;
    for (const std::vector<bool> &row : matrix)
        result.append(TestSupport::bits(row));
    return result;
}

// 7 x 7: dark ring, light ring, 3 x 3 dark centre.
bool isFinder(const ModuleMatrix &matrix, size_t top, size_t left)
{
    for (size_t y = 0; y < 7; ++y)
        for (size_t x = 0; x < 7; ++x) {
            const size_t ring = std::min({y, x, 6 - y, 6 - x});
            if (matrix[top + y][left + x] != (ring != 1))
                return false;
        }
    return true;
}

} // namespace

class QrTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

    void limits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("2000 ASCII characters") << QString(2000, u'x') << "";
        QTest::newRow("2001 ASCII characters") << QString(2001, u'x') << tooLong;
        QTest::newRow("666 euro signs, 1998 bytes") << QString(666, u'\u20AC') << "";
        QTest::newRow("700 euro signs, 2100 bytes") << QString(700, u'\u20AC') << tooLong;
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

    void notTrimmed()
    {
        QVERIFY(QR::matrix(" A") != QR::matrix("A"));
        QVERIFY(QR::matrix("A\t") != QR::matrix("A"));
    }

    void withQuietZone_data()
    {
        QTest::addColumn<ModuleMatrix>("picture");
        QTest::addColumn<QStringList>("framed");
        const QString light9 = QString(9, u'0');
        const QString light10 = QString(10, u'0');
        QTest::newRow("one dark module") << picture({"1"}) << QStringList(4, light9) + QStringList{"000010000"} + QStringList(4, light9);
        QTest::newRow("margin removed")
            << picture({"00000", "00000", "00100", "00000"})
            << QStringList(4, light9) + QStringList{"000010000"} + QStringList(4, light9);
        QTest::newRow("wider than tall: rows added below")
            << picture({"0000", "0101", "0000"})
            << QStringList(4, light9 + "00") + QStringList{"00001010000"} + QStringList(6, light9 + "00");
        QTest::newRow("taller than wide: light columns added on the right")
            << picture({"1", "0", "1"})
            << QStringList(4, light9 + "00") + QStringList{"00001000000", "00000000000", "00001000000"}
                   + QStringList(4, light9 + "00");
        QTest::newRow("shorter row is light beyond its end")
            << picture({"11", "1"}) << QStringList(4, light10) + QStringList{"0000110000", "0000100000"} + QStringList(4, light10);
        QTest::newRow("columns beyond the first row's width ignored")
            << picture({"10", "111"}) << QStringList(4, light10) + QStringList{"0000100000", "0000110000"} + QStringList(4, light10);
    }
    void withQuietZone()
    {
        QFETCH(ModuleMatrix, picture);
        QFETCH(QStringList, framed);
        QCOMPARE(rowsOf(QR::withQuietZone(picture)), framed);
    }

    void withQuietZoneRefusesNothingDark_data()
    {
        QTest::addColumn<ModuleMatrix>("picture");
        QTest::newRow("all light") << picture({"000", "000"});
        QTest::newRow("no rows") << ModuleMatrix();
        QTest::newRow("empty first row hides the rest") << picture({"", "1"});
    }
    void withQuietZoneRefusesNothingDark()
    {
        QFETCH(ModuleMatrix, picture);
        QCOMPARE(failure([&] { QR::withQuietZone(picture); }), tooLong);
    }

    // The symbol is the one the library makes when left to choose version and mask itself.
    void libraryChoice()
    {
        using qrcodegen::QrCode;
        QRandomGenerator random(1804);
        std::set<int> masks, versions;
        for (int round = 0; round < 160; ++round) {
            QString text;
            const int length = round < 80 ? random.bounded(1, 120) : random.bounded(1, 1000);
            for (int i = 0; i < length; ++i)
                text.append(QChar(random.bounded(8) ? random.bounded(0x20, 0x7f) : random.bounded(0xa0, 0x800)));
            const QByteArray utf8 = text.toUtf8();
            if (utf8.size() > 2000)
                continue;
            const QrCode reference = QrCode::encodeSegments(
                {qrcodegen::QrSegment::makeBytes(std::vector<std::uint8_t>(utf8.begin(), utf8.end()))},
                QrCode::Ecc::MEDIUM, 1, 40, -1, false);
            ModuleMatrix modules(reference.getSize(), std::vector<bool>(reference.getSize()));
            for (int y = 0; y < reference.getSize(); ++y)
                for (int x = 0; x < reference.getSize(); ++x)
                    modules[y][x] = reference.getModule(x, y);
            QCOMPARE(rowsOf(QR::matrix(text)), rowsOf(QR::withQuietZone(modules)));
            masks.insert(reference.getMask());
            versions.insert(reference.getVersion());
        }
        // The sample reaches every mask and the versions that carry version information.
        QCOMPARE(masks.size(), size_t(8));
        QVERIFY(*versions.rbegin() >= 7);
    }

    // Reading the framed matrix again gives it back, however wide the margin around it.
    void withQuietZoneIgnoresMargin()
    {
        const ModuleMatrix matrix = QR::matrix("https://example.com/label?id=42");
        QCOMPARE(QR::withQuietZone(matrix), matrix);
        ModuleMatrix padded(7, std::vector<bool>(matrix.size() + 13));
        for (const std::vector<bool> &row : matrix) {
            std::vector<bool> wide(5);
            wide.insert(wide.end(), row.begin(), row.end());
            wide.resize(matrix.size() + 13);
            padded.push_back(wide);
        }
        padded.resize(padded.size() + 11, std::vector<bool>(matrix.size() + 13));
        QCOMPARE(QR::withQuietZone(padded), matrix);
    }
};

QTEST_APPLESS_MAIN(QrTest)
#include "tst_qr.moc"
