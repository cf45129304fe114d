// Decoding text files of unknown encoding: the order of the steps, the fall-through on invalid
// data, the UTF-16 guess without a marker, the repairs of damaged files, the choice between the
// two code pages by their words, and the two code page tables; each reading also with the file
// handed over in small pieces.
#include "import/textfile.h"

#include "testsupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<TextFile::ByteOrder>)
Q_DECLARE_METATYPE(TextFile::Repairs)
Q_DECLARE_METATYPE(std::optional<TextFile::Encoding>)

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

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// The sizes a file is cut into: every cut of a short file, and cuts at odd places of a long one.
const qsizetype pieceSizes[] = {1, 2, 3, 7, 64, 4096};

void inPieces(const QByteArray &bytes, qsizetype size, const std::function<void(QByteArrayView)> &onPiece)
{
    for (qsizetype at = 0; at < bytes.size(); at += size)
        onPiece(QByteArrayView(bytes).sliced(at, std::min(size, bytes.size() - at)));
}

// The reading of a file surveyed and decoded piece by piece, as a long file is.
std::optional<TextFile::Decoded> decodedInPieces(const QByteArray &bytes, qsizetype size)
{
    TextFile::Survey survey;
    inPieces(bytes, size, [&](QByteArrayView piece) { survey.add(piece); });
    const auto reading = survey.reading();
    if (!reading)
        return std::nullopt;
    TextFile::Decoder decoder(*reading);
    TextFile::Decoded result;
    inPieces(bytes, size, [&](QByteArrayView piece) { decoder.add(piece, result.text); });
    decoder.finish(result.text);
    result.repairs = decoder.repairs();
    return result;
}

QString decodedAs(const QByteArray &bytes, TextFile::Encoding encoding)
{
    TextFile::Decoder decoder(TextFile::Reading{encoding});
    QString text;
    decoder.add(bytes, text);
    decoder.finish(text);
    return text;
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextFile::Repairs>("repairs");
        const TextFile::Repairs clean;
        const TextFile::Repairs strayBytes{.windows1252Bytes = true};
        const TextFile::Repairs macRoman{.codePage = TextFile::Encoding::macRoman};
        const TextFile::Repairs unpaired{.unpairedSurrogates = true};
        const TextFile::Repairs oddByte{.oddByteDropped = true};

        QTest::newRow("empty file is empty UTF-8") << QByteArray() << QString() << clean;
        QTest::newRow("only the UTF-8 marker") << QByteArray("\xEF\xBB\xBF") << QString() << clean;
        QTest::newRow("UTF-8 marker is dropped") << QByteArray("\xEF\xBB\xBF" "code;text") << "code;text" << clean;
        QTest::newRow("UTF-8 without a marker") << QByteArray("caf\xC3\xA9;1") << u"café;1"_qs << clean;
        QTest::newRow("UTF-8 marker twice keeps the second as U+FEFF")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a") << u"\uFEFFa"_qs << clean;
        QTest::newRow("UTF-16LE with marker")
            << QByteArray("\xFF\xFE") + utf16le(u"code;tëxt"_qs) << u"code;tëxt"_qs << clean;
        QTest::newRow("UTF-16BE with marker")
            << QByteArray("\xFE\xFF") + utf16be(u"code;tëxt"_qs) << u"code;tëxt"_qs << clean;
        QTest::newRow("UTF-16LE without marker") << utf16le(u"code;text"_qs) << "code;text" << clean;
        QTest::newRow("UTF-16BE without marker") << utf16be(u"code;text"_qs) << "code;text" << clean;
        QTest::newRow("UTF-16 surrogate pair")
            << QByteArray("\xFF\xFE") + utf16le(u"a😀"_qs) << u"a😀"_qs << clean;
        QTest::newRow("Windows-1252 e acute") << QByteArray("caf\xE9") << u"café"_qs << clean;
        QTest::newRow("Windows-1252 euro and curly quotes")
            << QByteArray("\x80 \x93x\x94") << u"€ “x”"_qs << clean;

        // Text that is mostly not Latin has zero bytes only in its digits, separators and line
        // ends; as UTF-8 it would be valid but full of U+0000.
        const QString cyrillic = u"Код;Товар\n4006381333931;Молоко\n"_qs;
        const QString chinese = u"条码,商品,数量\n一二三,牛奶,2\n"_qs;
        QTest::newRow("UTF-16LE without marker, Cyrillic") << utf16le(cyrillic) << cyrillic << clean;
        QTest::newRow("UTF-16BE without marker, Cyrillic") << utf16be(cyrillic) << cyrillic << clean;
        QTest::newRow("UTF-16LE without marker, Chinese") << utf16le(chinese) << chinese << clean;
        QTest::newRow("UTF-16BE without marker, Chinese") << utf16be(chinese) << chinese << clean;

        // A damaged UTF-16 file is still UTF-16: the damage is repaired and said, never read as
        // a single-byte code page.
        QTest::newRow("UTF-16LE marker with a lone high surrogate")
            << QByteArray("\xFF\xFE\x00\xD8" "A\0", 6) << u"\uFFFDA"_qs << unpaired;
        QTest::newRow("UTF-16BE marker with a lone low surrogate")
            << QByteArray("\xFE\xFF\xDC\x00\0A", 6) << u"\uFFFDA"_qs << unpaired;
        QTest::newRow("UTF-16 low surrogate before its high one")
            << QByteArray("\xFF\xFE\x00\xDC\x3D\xD8", 6) << u"\uFFFD\uFFFD"_qs << unpaired;
        QTest::newRow("UTF-16LE marker with an odd byte count")
            << QByteArray("\xFF\xFE" "a\0b", 5) << u"a"_qs << oddByte;
        QTest::newRow("UTF-16 without marker cut to an odd length")
            << utf16le(u"code;text"_qs) + 'x' << u"code;text"_qs << oddByte;
        QTest::newRow("UTF-16 without marker ending in a high surrogate")
            << utf16le(u"abcdefghij"_qs) + QByteArray("\x3D\xD8", 2) << u"abcdefghij\uFFFD"_qs << unpaired;
        QTest::newRow("UTF-16 cut in the middle of a pair and a byte")
            << QByteArray("\xFF\xFE") + utf16le(u"ab"_qs) + QByteArray("\x3D\xD8\x00", 3) << u"ab\uFFFD"_qs
            << TextFile::Repairs{.unpairedSurrogates = true, .oddByteDropped = true};

        // UTF-8 with a stray byte keeps its accents; a file of stray bytes is Windows-1252.
        QTest::newRow("one stray byte in UTF-8")
            << QByteArray("Cr\xC3\xA8me,caf\xE9,Br\xC3\xBBl\xC3\xA9" "e") << u"Crème,café,Brûlée"_qs << strayBytes;
        QTest::newRow("UTF-8 marker before a stray byte")
            << QByteArray("\xEF\xBB\xBF" "caf\xE9") << u"\uFEFFcafé"_qs << strayBytes;
        QTest::newRow("undefined Windows-1252 byte among UTF-8")
            << QByteArray("\xC3\xA9\xC3\xA9 \x81") << u"éé \uFFFD"_qs << strayBytes;
        QTest::newRow("more stray bytes than UTF-8 is Windows-1252")
            << QByteArray("\xC3\xA9 caf\xE9 cr\xE8me") << u"Ã© café crème"_qs << clean;
        QTest::newRow("UTF-8 cut off at the end") << QByteArray("AB\xC3") << u"ABÃ"_qs << clean;
        QTest::newRow("overlong UTF-8") << QByteArray("X\xC0\xAF") << u"XÀ¯"_qs << clean;
        QTest::newRow("UTF-8 encoded surrogate") << QByteArray("\xED\xA0\x80") << u"í\u00A0€"_qs << clean;
        QTest::newRow("UTF-8 beyond U+10FFFF goes on to a code page")
            << QByteArray("M\x9Fller,\xF4\x90\x80\x80") << u"Müller,ÙêÄÄ"_qs << macRoman;

        // Both code pages read these; the words tell which one wrote them.
        QTest::newRow("undefined Windows-1252 byte makes it Mac OS Roman")
            << QByteArray("Cr\x8Fme br\x9El\x8E" "e") << u"Crème brûlée"_qs << macRoman;
        QTest::newRow("Mac OS Roman: a capital after small letters")
            << QByteArray("Caf\x8E") << u"Café"_qs << macRoman;
        QTest::newRow("Mac OS Roman: a capital before small letters")
            << QByteArray("M\x9Fller") << u"Müller"_qs << macRoman;
        QTest::newRow("Mac OS Roman: a sign inside a word")
            << QByteArray("Stra\xA7" "e,na\x95ve") << u"Straße,naïve"_qs << macRoman;
        QTest::newRow("Mac OS Roman: a letter at a word's end")
            << QByteArray("voil\x88") << u"voilà"_qs << macRoman;
        QTest::newRow("Mac OS Roman: a Latin-1 letter over a rarer one")
            << QByteArray("K\x9Aln") << u"Köln"_qs << macRoman;
        QTest::newRow("Windows-1252: an apostrophe") << QByteArray("don\x92t") << u"don’t"_qs << clean;
        QTest::newRow("Windows-1252: small letters in words")
            << QByteArray("Caf\xE9,Cr\xE8me,M\xFCller,Stra\xDF" "e") << u"Café,Crème,Müller,Straße"_qs << clean;
        QTest::newRow("Windows-1252: capitals")
            << QByteArray("\xC9" "COLE,\xC5" "SA") << u"ÉCOLE,ÅSA"_qs << clean;
        QTest::newRow("Windows-1252: signs between words")
            << QByteArray("\x80 5 \xA7 3") << u"€ 5 § 3"_qs << clean;

        // What only the end of a long file tells, after pieces that read as something else.
        const QByteArray longUtf8 = QByteArray("Cr\xC3\xA8me,1\n").repeated(800);
        const QString longText = u"Crème,1\n"_qs.repeated(800);
        QTest::newRow("UTF-8 with a stray byte at the end of a long file")
            << longUtf8 + "caf\xE9" << longText + u"café"_qs << strayBytes;
        QTest::newRow("long UTF-8 cut off at the end") << longUtf8 + "\xE2\x82" << longText + u"â‚"_qs << strayBytes;
        QTest::newRow("long ASCII with Mac OS Roman words at the end")
            << QByteArray("A,1\n").repeated(2000) + "M\x9Fller" << u"A,1\n"_qs.repeated(2000) + u"Müller"_qs
            << macRoman;
        QTest::newRow("long UTF-8 that turns out to be Windows-1252")
            << longUtf8 + QByteArray("caf\xE9 cr\xE8me ").repeated(900)
            << u"CrÃ¨me,1\n"_qs.repeated(800) + u"café crème "_qs.repeated(900) << clean;
        QTest::newRow("UTF-16 with pairs across a piece's end")
            << QByteArray("\xFF\xFE") + utf16le(u"a"_qs.repeated(2046) + u"😀😀"_qs)
            << u"a"_qs.repeated(2046) + u"😀😀"_qs << clean;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TextFile::Repairs, repairs);
        const auto decoded = TextFile::decoded(bytes);
        QVERIFY(decoded);
        QCOMPARE(decoded->text, text);
        QCOMPARE(decoded->repairs, repairs);
        QCOMPARE(TextFile::decode(bytes), std::optional<QString>(text));
        // A marker, a character, a pair or a sequence cut between pieces reads the same.
        for (const qsizetype size : pieceSizes) {
            const auto pieces = decodedInPieces(bytes, size);
            QVERIFY2(pieces, qPrintable(QString::number(size)));
            QCOMPARE(pieces->text, text);
            QCOMPARE(pieces->repairs, repairs);
        }
    }

    // Every spreadsheet export, in every encoding, reads the same in pieces as whole.
    void exportsInPieces()
    {
        const QDir folder(TestSupport::dataFile(QStringLiteral("csv")));
        const QStringList names = folder.entryList({QStringLiteral("*.csv")});
        QVERIFY(names.size() >= 48);
        for (const QString &name : names) {
            const QByteArray bytes = TestSupport::readFile(folder.filePath(name));
            const auto whole = TextFile::decoded(bytes);
            QVERIFY2(whole, qPrintable(name));
            for (const qsizetype size : pieceSizes)
                QVERIFY2(decodedInPieces(bytes, size) == whole,
                         qPrintable(QStringLiteral("%1 in pieces of %2").arg(name).arg(size)));
        }
    }

    // Bytes of no one encoding, high bytes among ASCII letters, digits and separators, read the
    // same in pieces as whole: the code page chosen and a Shift-JIS character cut between two
    // pieces included. Seeded, so that a failure can be repeated.
    void anyBytesReadTheSameInPieces()
    {
        QRandomGenerator random(20270103);
        const char ascii[] = "ab;1 0,\n";
        for (int round = 0; round < 2000; ++round) {
            QByteArray bytes(random.bounded(1, 40), '\0');
            for (char &b : bytes)
                b = random.bounded(2) == 0 ? ascii[random.bounded(int(sizeof ascii) - 1)] : char(random.bounded(0x80, 0x100));
            const auto whole = TextFile::decoded(bytes);
            QVERIFY2(whole, bytes.toHex().constData());
            for (const qsizetype size : {1, 2, 5})
                QVERIFY2(decodedInPieces(bytes, size) == whole,
                         qPrintable(QStringLiteral("%1 in pieces of %2").arg(QLatin1String(bytes.toHex())).arg(size)));
        }
    }

    // Strict UTF-8 is what Qt's decoder, nobody's here, reads without an error: every pair of
    // bytes, and three- and four-byte sequences with each lead and the boundary values of the
    // bytes after it.
    void plainUtf8AsQtReadsIt()
    {
        const auto strict = [](const QByteArray &bytes) {
            QStringDecoder qt(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString text = qt(bytes);
            return !qt.hasError() && !text.contains(QChar(0));
        };
        const auto plain = [](const QByteArray &bytes) {
            TextFile::Survey survey;
            survey.add(bytes);
            const auto reading = survey.reading();
            return reading && reading->encoding == TextFile::Reading::Encoding::utf8;
        };
        QList<QByteArray> cases;
        for (int a = 1; a < 256; ++a)
            for (int b = 1; b < 256; ++b)
                cases.append(bytesOf({a, b, 'x', 'y'}));
        const int boundaries[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xE0, 0xF0};
        for (int a = 0xC0; a < 256; ++a)
            for (int b = 0x80; b < 0xC0; ++b)
                for (const int c : boundaries) {
                    cases.append(bytesOf({a, b, c}));
                    for (const int d : boundaries)
                        cases.append(bytesOf({a, b, c, d, 'x'}));
                }
        for (const QByteArray &bytes : std::as_const(cases))
            QVERIFY2(plain(bytes) == strict(bytes), bytes.toHex().constData());
    }

    // A reading that holds U+0000 is no reading: such a file is neither text nor UTF-16.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one zero byte in ASCII") << QByteArray("code,text\nA1,x\0y\n", 17);
        QTest::newRow("one zero byte in UTF-8") << QByteArray("code,caf\xC3\xA9\nA1,x\0y\n", 19);
        QTest::newRow("UTF-16 marker over UTF-32") << QByteArray("\xFF\xFE\0\0A\0\0\0", 8);
        QTest::newRow("zero bytes on both sides alike") << QByteArray("a\0\0b\0\0c\0\0d\0\0", 12);
        QTest::newRow("a zero byte late in a long file") << QByteArray("A,1\n").repeated(3000) + QByteArray("B\0", 2);
        QTest::newRow("a zero unit late in long UTF-16")
            << QByteArray("\xFF\xFE") + utf16le(u"A,1\n"_qs.repeated(3000)) + QByteArray("\0\0B\0", 4);
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextFile::decoded(bytes), std::nullopt);
        for (const qsizetype size : pieceSizes)
            QCOMPARE(decodedInPieces(bytes, size), std::nullopt);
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
        QTest::newRow("odd length: the last byte is left out") << pairs(10, 0, 10) + 'x' << le;
        QTest::newRow("all zero second") << pairs(20, 0, 20) << le;
        QTest::newRow("all zero first") << pairs(20, 20, 0) << be;
        QTest::newRow("one unit in 20 zero second") << pairs(40, 0, 2) << le;
        QTest::newRow("one unit in 20 zero first") << pairs(40, 2, 0) << be;
        QTest::newRow("fewer than one unit in 20") << pairs(41, 0, 2) << Order();
        QTest::newRow("a single zero byte") << pairs(10, 0, 1) << Order();
        QTest::newRow("a quarter as many on the other side") << pairs(20, 2, 8) << le;
        QTest::newRow("over a quarter on the other side") << pairs(20, 3, 8) << Order();
        QTest::newRow("big-endian, a quarter on the other side") << pairs(20, 8, 2) << be;
        QTest::newRow("plain ASCII") << QByteArray("code;text;qty\n") << Order();
        QTest::newRow("only the first 400 bytes count")
            << QByteArray(400, 'a') + utf16le(QString(200, u'a')) << Order();
        QTest::newRow("the first 400 bytes decide")
            << utf16le(QString(200, u'a')) + QByteArray(1001, 'a') << le;
        QTest::newRow("odd file with an even sample")
            << utf16be(QString(250, u'a')) + 'x' << be;
        QTest::newRow("sample of 399 bytes") << utf16le(QString(199, u'a')) + 'x' << le;
    }
    void utf16WithoutMarker()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<TextFile::ByteOrder>, order);
        QCOMPARE(TextFile::utf16WithoutMarker(bytes), order);
    }

    // A file in no UTF is read in the code page its words are most plausible in; a tie goes to
    // the desktop's code page, then to Windows-1252. A byte that groups a number's thousands in
    // one code page and is a letter in another decides for the first.
    void codePageChoice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<TextFile::Encoding>>("codePage");
        using E = TextFile::Encoding;
        const std::optional<E> windows1252;
        QTest::newRow("Polish") << QByteArray("\xA3\xF3\x64\x9F;Gw\xB3\xF3\x9C" "d\x9F") << "C" << u"Łódź;Gwłóśdź"_qs
                                << std::optional(E::windows1250);
        QTest::newRow("Polish no-break space groups a thousand")
            << QByteArray("\xA3\xF3\x64\x9F;1\xA0" "000") << "C" << u"Łódź;1\u00A0000"_qs << std::optional(E::windows1250);
        QTest::newRow("Czech") << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2") << "C" << u"Žluťoučký kůň"_qs
                               << std::optional(E::windows1250);
        QTest::newRow("Russian") << QByteArray("\xCC\xEE\xEB\xEE\xEA\xEE;\xD5\xEB\xE5\xE1") << "C"
                                 << u"Молоко;Хлеб"_qs << std::optional(E::windows1251);
        QTest::newRow("Greek") << QByteArray("\xD0\xEF\xF3\xFC\xF4\xE7\xF4\xE1;\xCA\xF9\xE4\xE9\xEA\xFC\xF2") << "C"
                               << u"Ποσότητα;Κωδικός"_qs << std::optional(E::windows1253);
        QTest::newRow("Turkish") << QByteArray("Barkod;\xDCr\xFCn ad\xFD;\xFE" "eker") << "C" << u"Barkod;Ürün adı;şeker"_qs
                                 << std::optional(E::windows1254);
        QTest::newRow("Japanese") << QByteArray("\x83\x6F\x81\x5B\x83\x52\x81\x5B\x83\x68,\x8F\xA4\x95\x69\x96\xBC") << "C"
                                  << u"バーコード,商品名"_qs << std::optional(E::shiftJis);
        // Two bytes of Shift-JIS's form that ICU reads as no character (row 88 starts at 9F) rule it out.
        QTest::newRow("no Shift-JIS with a cell it leaves empty")
            << QByteArray("\x83\x6F\x81\x5B\x83\x52\x81\x5B\x83\x68\x88\x40") << "ja_JP" << u"âo\u00FC[âR\u00FC[âhê@"_qs
            << std::optional(E::cp850);
        QTest::newRow("DOS Spanish") << QByteArray("C\xA2" "digo;Descripci\xA2n;Ni\xA4o") << "C"
                                     << u"Código;Descripción;Niño"_qs << std::optional(E::cp850);
        QTest::newRow("French stays Windows-1252") << QByteArray("Cr\xE8me br\xFBl\xE9" "e;Fa\xE7" "ade") << "C"
                                                   << u"Crème brûlée;Façade"_qs << windows1252;
        // Excel for Mac's no-break space, 0xCA, is Ê in Windows-1252: the number decides.
        QTest::newRow("Mac OS Roman: a grouped thousand and no accent")
            << QByteArray("4006381333931;Box;1\xCA" "000") << "C" << u"4006381333931;Box;1\u00A0000"_qs
            << std::optional(E::macRoman);
        QTest::newRow("Mac OS Roman: the number outweighs a word")
            << QByteArray("K\x9Aln;Caf\xE9;1\xCA" "000") << "C" << u"Köln;CafÈ;1\u00A0000"_qs << std::optional(E::macRoman);
        // "è" and "č" are both letters where Czech and French meet: the desktop tells.
        QTest::newRow("a tie goes to Windows-1252") << QByteArray("Kr\xE8" "ma") << "C" << u"Krèma"_qs << windows1252;
        QTest::newRow("a tie goes to the Czech desktop's code page")
            << QByteArray("Kr\xE8" "ma") << "cs_CZ" << u"Krčma"_qs << std::optional(E::windows1250);
        QTest::newRow("a Czech desktop keeps a Polish file Polish")
            << QByteArray("Gw\xB3\xF3\x9C" "d\x9F") << "cs_CZ" << u"Gwłóśdź"_qs << std::optional(E::windows1250);
        QTest::newRow("a Russian desktop keeps a French file French")
            << QByteArray("Cr\xE8me br\xFBl\xE9" "e") << "ru_RU" << u"Crème brûlée"_qs << windows1252;
        QTest::newRow("a Japanese desktop keeps a Latin file Latin")
            << QByteArray("Cr\x8Fme br\x9El\x8E" "e") << "ja_JP" << u"Crème brûlée"_qs << std::optional(E::macRoman);
    }
    void codePageChoice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, desktop);
        QFETCH(QString, text);
        QFETCH(std::optional<TextFile::Encoding>, codePage);
        const auto decoded = TextFile::decoded(bytes, QLocale(desktop));
        QVERIFY(decoded);
        QCOMPARE(decoded->text, text);
        QCOMPARE(decoded->repairs.codePage, codePage);
        // The same in pieces, a Shift-JIS character cut between two of them.
        for (const qsizetype size : {1, 2, 3}) {
            TextFile::Survey survey{QLocale(desktop)};
            inPieces(bytes, size, [&](QByteArrayView piece) { survey.add(piece); });
            const auto reading = survey.reading();
            QVERIFY(reading);
            TextFile::Decoder decoder(*reading);
            QString pieces;
            inPieces(bytes, size, [&](QByteArrayView piece) { decoder.add(piece, pieces); });
            decoder.finish(pieces);
            QCOMPARE(pieces, text);
        }
    }

    // The tables are our own; ICU, through Qt, is an independent reading of both code pages.
    // The five bytes Windows-1252 leaves undefined are never read as it (U+FFFD if asked).
    void windows1252MatchesIcuButForItsUndefinedBytes()
    {
        const QList<uchar> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
        for (int byte = 1; byte < 256; ++byte) {
            const QByteArray bytes(1, char(byte));
            QStringDecoder icu("windows-1252");
            QVERIFY(icu.isValid());
            const QString expected = undefined.contains(byte) ? QString(QChar::ReplacementCharacter) : icu(bytes);
            QCOMPARE(decodedAs(bytes, TextFile::Encoding::windows1252), expected);
        }
    }

    void macRomanMatchesIcu()
    {
        for (int byte = 1; byte < 256; ++byte) {
            const QByteArray bytes(1, char(byte));
            QStringDecoder icu("macintosh");
            QVERIFY(icu.isValid());
            QCOMPARE(decodedAs(bytes, TextFile::Encoding::macRoman), icu(bytes));
        }
    }
};

QTEST_APPLESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
