// Decoding text files of unknown encoding: the order of the steps, the fall-through on invalid
// data, the UTF-16 guess without a marker, and the two code page tables.
#include "import/textfile.h"

#include <QStringDecoder>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<TextFile::ByteOrder>)

namespace {

QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

QByteArray utf16be(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

// Pairs of bytes with the given numbers of zero first and zero second bytes, the rest "x".
QByteArray pairs(int count, int zeroFirst, int zeroSecond)
{
    QByteArray bytes(2 * count, 'x');
    for (int i = 0; i < zeroFirst; ++i)
        bytes[2 * i] = 0;
    for (int i = 0; i < zeroSecond; ++i)
        bytes[2 * (count - 1 - i) + 1] = 0;
    return bytes;
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty file is empty UTF-8") << QByteArray() << QString();
        QTest::newRow("only the UTF-8 marker") << QByteArray("\xEF\xBB\xBF") << QString();
        QTest::newRow("UTF-8 marker is dropped") << QByteArray("\xEF\xBB\xBF" "code;text") << "code;text";
        QTest::newRow("UTF-8 without a marker") << QByteArray("caf\xC3\xA9;1") << u"café;1"_qs;
        QTest::newRow("UTF-8 marker twice keeps the second as U+FEFF")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a") << u"\uFEFFa"_qs;
        QTest::newRow("UTF-16LE with marker")
            << QByteArray("\xFF\xFE") + utf16le(u"code;tëxt"_qs) << u"code;tëxt"_qs;
        QTest::newRow("UTF-16BE with marker")
            << QByteArray("\xFE\xFF") + utf16be(u"code;tëxt"_qs) << u"code;tëxt"_qs;
        QTest::newRow("UTF-16LE without marker") << utf16le(u"code;text"_qs) << "code;text";
        QTest::newRow("UTF-16BE without marker") << utf16be(u"code;text"_qs) << "code;text";
        QTest::newRow("UTF-16 surrogate pair")
            << QByteArray("\xFF\xFE") + utf16le(u"a😀"_qs) << u"a😀"_qs;
        QTest::newRow("UTF-16 of 9 bytes is not UTF-16")
            << QByteArray("c\0o\0d\0e\0X", 9) << QString::fromLatin1("c\0o\0d\0e\0X", 9);
        QTest::newRow("Windows-1252 e acute") << QByteArray("caf\xE9") << u"café"_qs;
        QTest::newRow("Windows-1252 euro and curly quotes")
            << QByteArray("\x80 \x93x\x94") << u"€ “x”"_qs;
        QTest::newRow("undefined Windows-1252 byte makes it Mac OS Roman")
            << QByteArray("Cr\x8Fme br\x9El\x8E" "e") << u"Crème brûlée"_qs;
        QTest::newRow("Mac OS Roman without those bytes reads as Windows-1252")
            << QByteArray("Caf\x8E") << u"CafŽ"_qs;

        // Invalid data in one encoding falls through to the next, never to U+FFFD.
        QTest::newRow("UTF-8 marker before invalid UTF-8 is read as Windows-1252")
            << QByteArray("\xEF\xBB\xBF" "caf\xE9") << u"ï»¿café"_qs;
        QTest::newRow("UTF-8 cut off at the end") << QByteArray("ab\xC3") << u"abÃ"_qs;
        QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << u"À¯"_qs;
        QTest::newRow("UTF-8 encoded surrogate") << QByteArray("\xED\xA0\x80") << u"í\u00A0€"_qs;
        QTest::newRow("UTF-8 beyond U+10FFFF goes on to Mac OS Roman")
            << QByteArray("\xF4\x90\x80\x80") << u"ÙêÄÄ"_qs;
        QTest::newRow("UTF-16LE marker with a lone high surrogate")
            << QByteArray("\xFF\xFE\x00\xD8" "A\0", 6) << QString::fromLatin1("\xFF\xFE\0\xD8" "A\0", 6);
        QTest::newRow("UTF-16BE marker with a lone low surrogate")
            << QByteArray("\xFE\xFF\xDC\x00\0A", 6) << QString::fromLatin1("\xFE\xFF\xDC\0\0A", 6);
        QTest::newRow("UTF-16LE marker with an odd byte count")
            << QByteArray("\xFF\xFE" "a\0b", 5) << QString::fromLatin1("\xFF\xFE" "a\0b", 5);
        const QByteArray highAtEnd = utf16le(u"abcdefghij"_qs) + QByteArray("\x3D\xD8", 2);
        QTest::newRow("UTF-16 without marker ending in a high surrogate")
            << highAtEnd << QString::fromLatin1(highAtEnd);
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const auto decoded = TextFile::decode(bytes);
        QVERIFY(decoded);
        QCOMPARE(*decoded, text);
    }

    void utf16WithoutMarker_data()
    {
        using Order = std::optional<TextFile::ByteOrder>;
        const Order le = TextFile::ByteOrder::littleEndian;
        const Order be = TextFile::ByteOrder::bigEndian;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Order>("order");

        QTest::newRow("3 bytes") << QByteArray("a\0b", 3) << Order();
        QTest::newRow("4 bytes little-endian") << QByteArray("a\0b\0", 4) << le;
        QTest::newRow("4 bytes big-endian") << QByteArray("\0a\0b", 4) << be;
        QTest::newRow("odd length") << pairs(10, 0, 10) + 'x' << Order();
        QTest::newRow("exactly 70 % zero second, 10 % zero first") << pairs(20, 2, 14) << le;
        QTest::newRow("69 % zero second") << pairs(100, 0, 69) << Order();
        QTest::newRow("over 10 % zero first") << pairs(20, 3, 14) << Order();
        QTest::newRow("exactly 70 % zero first, 10 % zero second") << pairs(20, 14, 2) << be;
        QTest::newRow("69 % zero first") << pairs(100, 69, 0) << Order();
        QTest::newRow("plain ASCII") << QByteArray("code;text;qty\n") << Order();
        QTest::newRow("only the first 400 bytes count")
            << utf16le(QString(200, u'a')) + QByteArray(1001, 'a') << le;
        QTest::newRow("odd file with an even sample")
            << utf16be(QString(250, u'a')) + 'x' << be;
        QTest::newRow("sample of 399 bytes is odd") << utf16le(QString(199, u'a')) + 'x' << Order();
    }
    void utf16WithoutMarker()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<TextFile::ByteOrder>, order);
        QCOMPARE(TextFile::utf16WithoutMarker(bytes), order);
    }

    // The tables are our own; ICU, through Qt, is an independent reading of both code pages.
    void windows1252MatchesIcuButForItsUndefinedBytes()
    {
        const QList<uchar> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray bytes(1, char(byte));
            QStringDecoder icu(undefined.contains(byte) ? "macintosh" : "windows-1252");
            QVERIFY(icu.isValid());
            const QString expected = icu(bytes);
            QCOMPARE(TextFile::decode(bytes).value_or(QString()), expected);
        }
    }

    void macRomanMatchesIcu()
    {
        // A leading 8F is undefined in Windows-1252, so every one of these is read as Mac OS Roman.
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray bytes = QByteArray("\x8F") + char(byte);
            QStringDecoder icu("macintosh");
            QVERIFY(icu.isValid());
            const QString expected = icu(bytes);
            QCOMPARE(TextFile::decode(bytes).value_or(QString()), expected);
        }
    }
};

QTEST_APPLESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
