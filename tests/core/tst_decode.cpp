// The encoders against an independent reader: several hundred seeded random codes of every type
// are drawn and read back with zxing-cpp, which must find the format and text we meant.
#include "barcode/barcode.h"

#include "decode.h"

#include <QRandomGenerator>
#include <QTest>

Q_DECLARE_METATYPE(Symbology)

namespace {

const int pixelsPerModule = 3;
const int codesPerType = 100;

QString printableAscii(QRandomGenerator &random, int length)
{
    QString result;
    for (int i = 0; i < length; ++i)
        result.append(QChar(random.bounded(0x20, 0x7f)));
    return result;
}

QString digits(QRandomGenerator &random, int length)
{
    QString result;
    for (int i = 0; i < length; ++i)
        result.append(QChar(u'0' + random.bounded(10)));
    return result;
}

// Characters of the Code 39 set, small letters included; at least one is not a space.
QString code39Text(QRandomGenerator &random, int length)
{
    static const QString set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-. $/+%");
    QString result;
    for (int i = 0; i < length; ++i)
        result.append(set[random.bounded(set.size())]);
    result[random.bounded(length)] = QChar(u'A' + random.bounded(26));
    return result;
}

// Text of 1 to maxBytes UTF-8 bytes mixing 1-, 2-, 3- and 4-byte characters.
QString utf8Text(QRandomGenerator &random, int maxBytes)
{
    const struct {
        char32_t first, last;
    } ranges[] = {{0x20, 0x7e}, {0xa1, 0x17f}, {0x391, 0x3c9}, {0x410, 0x44f}, {0x4e00, 0x9fa5}, {0x1f600, 0x1f64f}};
    const int budget = random.bounded(1, maxBytes + 1);
    QString result;
    int bytes = 0;
    while (true) {
        const auto &range = ranges[random.bounded(int(std::size(ranges)))];
        const char32_t c = range.first + random.bounded(range.last - range.first + 1);
        const QString character = QString::fromUcs4(&c, 1);
        const int size = int(character.toUtf8().size());
        if (bytes + size > budget)
            break;
        result.append(character);
        bytes += size;
    }
    return result.isEmpty() ? QStringLiteral("x") : result;
}

} // namespace

class DecodeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<Symbology>("type");
        QTest::addColumn<QString>("code");
        QRandomGenerator random(0x51ab31);
        const auto add = [](Symbology type, int i, const QString &code) {
            QTest::addRow("%s %d", qPrintable(Symbologies::storedName(type)), i) << type << code;
        };
        for (int i = 0; i < codesPerType; ++i) {
            // Every fourth Code 128 is all digits, to go through code set C with odd and even counts.
            const int length = random.bounded(1, 81);
            add(Symbology::code128, i, i % 4 == 0 ? digits(random, length) : printableAscii(random, length));
            add(Symbology::code39, i, code39Text(random, random.bounded(1, 41)));
            // Half the GTIN codes are one short (the check digit is added), half are complete.
            const bool complete = i % 2;
            const auto gtin = [&](Symbology type, int length) {
                const QString body = digits(random, length - 1);
                const Encoded symbol = Barcode::make(body, type);
                add(type, i, complete ? symbol.linear().text : body);
            };
            gtin(Symbology::ean13, 13);
            gtin(Symbology::upca, 12);
            gtin(Symbology::ean8, 8);
            gtin(Symbology::itf14, 14);
            add(Symbology::qr, i, utf8Text(random, i < 10 ? 2000 : 300));
        }
    }
    void roundTrip()
    {
        QFETCH(Symbology, type);
        QFETCH(QString, code);
        const Encoded symbol = Barcode::make(code, type);
        const QString expected = type == Symbology::qr ? code : symbol.linear().text;
        const QList<TestSupport::Decoded> found =
            TestSupport::decodeAll(TestSupport::image(symbol, pixelsPerModule), {type});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].format, TestSupport::formatName(type));
        QCOMPARE(found[0].text, expected);
        if (type == Symbology::qr) {
            QCOMPARE(found[0].bytes, code.toUtf8());
            QCOMPARE(found[0].ecLevel, "M");
        }
        if (type == Symbology::code39)
            QCOMPARE(expected, code.trimmed().toUpper());
        // The symbol starts where its quiet zone ends.
        const int margin = (symbol.isLinear() ? 10 : 4) * pixelsPerModule;
        QVERIFY2(qAbs(found[0].position.boundingRect().left() - margin) <= pixelsPerModule,
                 qPrintable(QString::number(found[0].position.boundingRect().left())));
    }
};

QTEST_APPLESS_MAIN(DecodeTest)
#include "tst_decode.moc"
