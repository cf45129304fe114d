// The document's file form: lenient reading key by key, exact compact writing.
#include "doc/docfile.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <cmath>

// Checks both directions of the document's JSON form. The reading tests feed hand-written JSON to
// DocFile::decode() or rowFrom() and show that a bad or missing value falls back to its own
// default without harming its neighbours, while bytes that are no JSON object give no document.
// The writing tests pin exact bytes from encode(): key order, escapes and the shortest number
// form. Many tests then decode what was encoded and expect the same document. Row ids need care
// throughout, because a row read without a usable id gets a fresh one on every read.
class DocFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyObjectIsNewDocument()
    {
        const auto doc = DocFile::decode("{}");
        QVERIFY(doc);
        QVERIFY(doc->rows.isEmpty());
        QCOMPARE(doc->symbology, Symbology::code128);
        QCOMPARE(doc->sheetID, QStringLiteral("a4-21"));
        QCOMPARE(doc->custom, SheetSpec{});
        QCOMPARE(doc->start, 1);
        QCOMPARE(doc->showText, true);
        QCOMPARE(doc->borders, false);
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("labels: 3");
        // Leniency stops at the syntax: the row that was nearly complete is not rescued.
        QTest::newRow("truncated") << QByteArray(R"({"rows":[{"code":"A")");
        // Valid JSON, but only an object at the top level counts as a document.
        QTest::newRow("top-level array") << QByteArray("[]");
        QTest::newRow("top-level string") << QByteArray(R"("x")");
    }
    void unreadable()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!DocFile::decode(bytes));
    }

    void topLevelKeysFallBackOnTheirOwn_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("rows");
        QTest::addColumn<Symbology>("symbology");
        QTest::addColumn<QString>("sheetID");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("showText");
        QTest::addColumn<bool>("borders");
        // Six of the seven values fall back to the defaults checked below. The wrong "custom"
        // value must simply not spoil the others.
        QTest::newRow("all of the wrong type")
            << QByteArray(R"({"rows":{},"symbology":1,"sheetID":true,"custom":[],"start":"4","showText":"no","borders":1})")
            << 0 << Symbology::code128 << "a4-21" << 1 << true << false;
        // "EAN-13" is not the spelling used in files, and 2.5 is neither rounded nor cut to 2:
        // both keys fall back to their defaults.
        QTest::newRow("stored names only")
            << QByteArray(R"({"symbology":"EAN-13","start":2.5})")
            << 0 << Symbology::code128 << "a4-21" << 1 << true << false;
        // An empty object is still a row, made entirely of defaults.
        QTest::newRow("good values")
            << QByteArray(R"({"rows":[{}],"symbology":"itf14","sheetID":"letter-80","start":30,"showText":false,"borders":true})")
            << 1 << Symbology::itf14 << "letter-80" << 30 << false << true;
        QTest::newRow("non-objects among the rows are passed over")
            << QByteArray(R"({"rows":[1,{"code":"A"},"x",null,{"code":"B"}]})")
            << 2 << Symbology::code128 << "a4-21" << 1 << true << false;
        QTest::newRow("unknown keys ignored")
            << QByteArray(R"({"version":3,"sheetID":"a4-65"})")
            << 0 << Symbology::code128 << "a4-65" << 1 << true << false;
    }
    void topLevelKeysFallBackOnTheirOwn()
    {
        QFETCH(QByteArray, json);
        const auto doc = DocFile::decode(json);
        QVERIFY(doc);
        // QTEST needs the same type as the table column, hence the cast of the list's size to int.
        QTEST(int(doc->rows.size()), "rows");
        QTEST(doc->symbology, "symbology");
        QTEST(doc->sheetID, "sheetID");
        QTEST(doc->start, "start");
        QTEST(doc->showText, "showText");
        QTEST(doc->borders, "borders");
    }

    void rowKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("symbology"); // -1: none of its own
        // Whole numbers are brought into the range 1 to 1000, so 0 and -7 become 1 while 1001 and
        // 5000 become 1000.
        QTest::newRow("quantity 0 is 1") << QByteArray(R"({"quantity":0})") << "" << "" << 1 << -1;
        QTest::newRow("quantity 5000 is 1000") << QByteArray(R"({"quantity":5000})") << "" << "" << 1000 << -1;
        QTest::newRow("quantity 1000 is kept") << QByteArray(R"({"quantity":1000})") << "" << "" << 1000 << -1;
        QTest::newRow("quantity 1001 is 1000") << QByteArray(R"({"quantity":1001})") << "" << "" << 1000 << -1;
        QTest::newRow("quantity as text is 1") << QByteArray(R"({"quantity":"3"})") << "" << "" << 1 << -1;
        QTest::newRow("quantity negative is 1") << QByteArray(R"({"quantity":-7})") << "" << "" << 1 << -1;
        // A fraction is treated like text or any other wrong type and gives the default of 1, not
        // 2 or 3.
        QTest::newRow("fraction is the wrong type") << QByteArray(R"({"quantity":2.5})") << "" << "" << 1 << -1;
        // 7.0 has a decimal point but a whole value, so it is accepted.
        QTest::newRow("whole-number double") << QByteArray(R"({"quantity":7.0})") << "" << "" << 7 << -1;
        QTest::newRow("display name is no stored name") << QByteArray(R"({"symbology":"EAN-13"})") << "" << "" << 1 << -1;
        QTest::newRow("stored name") << QByteArray(R"({"symbology":"qr"})") << "" << "" << 1 << int(Symbology::qr);
        QTest::newRow("case matters") << QByteArray(R"({"symbology":"QR"})") << "" << "" << 1 << -1;
        QTest::newRow("texts") << QByteArray("{\"code\":\"A\\\"1\",\"text\":\"two\\nlines\",\"quantity\":3}")
                               << "A\"1" << "two\nlines" << 3 << -1;
        QTest::newRow("texts of the wrong type") << QByteArray(R"({"code":5,"text":null})") << "" << "" << 1 << -1;
    }
    void rowKeys()
    {
        QFETCH(QByteArray, json);
        // Goes straight to the reader for one row, without a document around it.
        const LabelRow row = DocFile::rowFrom(QJsonDocument::fromJson(json).object());
        QTEST(row.code, "code");
        QTEST(row.text, "text");
        QTEST(row.quantity, "quantity");
        QFETCH(int, symbology);
        QCOMPARE(row.symbology ? int(*row.symbology) : -1, symbology);
        // None of these objects has an id, yet the row must come out with one.
        QVERIFY(!row.id.isNull());
    }

    void rowIds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("kept");
        QTest::newRow("upper case") << QByteArray(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF"})") << true;
        QTest::newRow("lower case") << QByteArray(R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff"})") << true;
        // QUuid::fromString() accepts braces, so reading an id takes a stricter check than that
        // call alone.
        QTest::newRow("braces are not the form") << QByteArray(R"({"id":"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"})") << false;
        QTest::newRow("not a UUID") << QByteArray(R"({"id":"row-1"})") << false;
        QTest::newRow("a number") << QByteArray(R"({"id":12})") << false;
    }
    void rowIds()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, kept);
        const LabelRow row = DocFile::rowFrom(QJsonDocument::fromJson(json).object());
        QVERIFY(!row.id.isNull());
        // A refused id is replaced by a new one, not left null, so the row is unequal to the
        // written id but passes the check above.
        QCOMPARE(row.id == QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")), kept);
    }

    void rowWithoutIdKeepsTheIdItWasWrittenWith()
    {
        const auto first = DocFile::decode(R"({"rows":[{"code":"A"}]})");
        const auto again = DocFile::decode(R"({"rows":[{"code":"A"}]})");
        // The id is made anew at each reading: the same bytes read twice give two different ids
        // until the document has been written once.
        QVERIFY(first->rows[0].id != again->rows[0].id);
        const auto reread = DocFile::decode(DocFile::encode(*first));
        QCOMPARE(reread->rows[0].id, first->rows[0].id);
        QCOMPARE(*reread, *first);
    }

    void repeatedIdsGetFreshIdsAndKeepTheirFields()
    {
        const QByteArray same = R"("id":"6F9619FF-8B86-D011-B42D-00C04FC964FF")";
        // Four rows: A, C and D share one id and B has none. The first holder keeps the id; C and
        // D get new ones, but their other fields must survive.
        const auto doc = DocFile::decode("{\"rows\":[{" + same + R"(,"code":"A"},{"code":"B"},{)" + same
                                         + R"(,"code":"C","quantity":4},{)" + same + R"(,"code":"D","symbology":"qr"}]})");
        QVERIFY(doc);
        QCOMPARE(doc->rows.size(), 4);
        QCOMPARE(doc->rows[0].id, QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")));
        QSet<QUuid> ids;
        for (const LabelRow &row : doc->rows)
            ids.insert(row.id);
        QCOMPARE(ids.size(), 4);
        QCOMPARE(doc->rows[2].code, QStringLiteral("C"));
        QCOMPARE(doc->rows[2].quantity, 4);
        QCOMPARE(doc->rows[3].symbology, std::optional(Symbology::qr));
        // The fresh ids are written, so the file read again is the same document.
        QCOMPARE(*DocFile::decode(DocFile::encode(*doc)), *doc);
    }

    void everyStringRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        // U+FEFF at the start of UTF-8 text is often taken for a byte order mark and dropped.
        // Inside a JSON string it is ordinary content and has to be kept.
        const QChar mark(0xFEFF);
        QTest::newRow("leading byte order mark") << QString(mark) + QStringLiteral("4006381333931");
        QTest::newRow("only a byte order mark") << QString(mark);
        // If a reader dropped just one leading mark, the other would remain, so this row tells a
        // partial loss from a total one.
        QTest::newRow("two leading marks") << QString(mark) + mark + QStringLiteral("x");
        QTest::newRow("mark inside and at the end") << QStringLiteral("a") + mark + QStringLiteral("b") + mark;
        // JSON demands escapes below U+0020 only; U+007F and U+0085 may stand as they are, and all
        // four must come back.
        QTest::newRow("control characters") << QStringLiteral("\x01\x1f\x7f\u0085");
        QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029");
        // These need a surrogate pair in UTF-16 and four bytes in UTF-8.
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600 \U00010348");
        QTest::newRow("non-characters") << QStringLiteral("\uFFFE\uFFFF");
    }
    void everyStringRoundTrips()
    {
        QFETCH(QString, text);
        LabelDoc doc;
        doc.rows = {LabelRow{.code = text, .text = text, .quantity = 1, .symbology = std::nullopt}};
        doc.sheetID = text;
        doc.custom.name = text;
        const auto read = DocFile::decode(DocFile::encode(doc));
        QVERIFY(read);
        // value(0) yields a default row if the list is empty, so a lost row shows up as a failed
        // comparison instead of an out-of-range access.
        QCOMPARE(read->rows.value(0).code, text);
        QCOMPARE(read->rows.value(0).text, text);
        QCOMPARE(read->sheetID, text);
        QCOMPARE(read->custom.name, text);
    }

    // A raw U+FEFF at the start of a string reads as the escaped one does, wherever it is.
    void rawAndEscapedMarksReadAlike_data()
    {
        // "@" stands for the mark.
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("starting a code") << QByteArray(R"({"rows":[{"code":"@4006381333931","text":"a"}]})");
        QTest::newRow("the whole text") << QByteArray(R"({"rows":[{"code":"A","text":"@"}]})");
        QTest::newRow("two, starting a sheet id") << QByteArray(R"({"sheetID":"@@x"})");
        // As JSON this reads "\"@" and "@\\". The escaped quote does not end the first string, and
        // the escaped backslash does not escape the closing quote of the second; confusing either
        // would misjudge whether a mark is inside a string.
        QTest::newRow("after an escaped quote") << QByteArray("{\"rows\":[{\"code\":\"\\\"@\",\"text\":\"@\\\\\"}]}");
        QTest::newRow("starting the name of the custom sheet") << QByteArray(R"({"custom":{"name":"@Mine"}})");
        QTest::newRow("before the document, outside any string") << QByteArray(R"(@{"rows":[{"code":"@A"}]})");
    }
    void rawAndEscapedMarksReadAlike()
    {
        QFETCH(QByteArray, raw);
        // Puts the three UTF-8 bytes of U+FEFF in place of each "@".
        raw.replace('@', "\xEF\xBB\xBF");
        // The same text with each mark inside a string escaped; one before the document stays.
        QByteArray escaped = raw;
        const bool leading = escaped.startsWith("\xEF\xBB\xBF");
        escaped.replace("\xEF\xBB\xBF", "\\ufeff");
        if (leading)
            escaped.replace(0, 6, "\xEF\xBB\xBF");
        const auto fromRaw = DocFile::decode(raw);
        const auto fromEscaped = DocFile::decode(escaped);
        QVERIFY(fromRaw);
        QVERIFY(fromEscaped);
        // Makes sure the marks really reached the document; without this, two readings that both
        // lost them would compare equal.
        QVERIFY(DocFile::encode(*fromEscaped).contains("\\ufeff"));
        // Rows without ids get different random ones in each reading, so ids are cleared before
        // comparing. The document is taken by value, leaving the originals untouched.
        const auto withoutIds = [](LabelDoc doc) {
            for (LabelRow &row : doc.rows)
                row.id = QUuid();
            return doc;
        };
        QCOMPARE(withoutIds(*fromRaw), withoutIds(*fromEscaped));
    }

    // The size of a document's file, counted without writing it, is the size written.
    void encodedSizeIsTheSizeWritten_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("added");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("rows only") << 3 << 0;
        // With no rows of its own the document needs a single comma between the two added ones; a
        // count that put one before every added row would be a byte too large.
        QTest::newRow("added only") << 0 << 2;
        QTest::newRow("both") << 4 << 5;
    }
    void encodedSizeIsTheSizeWritten()
    {
        QFETCH(int, rows);
        QFETCH(int, added);
        const auto make = [](int count, const QString &prefix) {
            QList<LabelRow> list;
            // The text mixes what makes the byte count differ from the character count: a control
            // character, a quote and a backslash that need escapes, a two-byte letter and a
            // four-byte emoji. Every second row also has the optional symbology key.
            for (int i = 0; i < count; ++i)
                list.append({.code = prefix + QString::number(i), .text = QStringLiteral("\x01\"\u00e9\U0001F600\\"),
                              .quantity = i + 1, .symbology = i % 2 ? std::optional(Symbology::qr) : std::nullopt});
            return list;
        };
        LabelDoc doc;
        doc.rows = make(rows, QStringLiteral("R"));
        const QList<LabelRow> more = make(added, QStringLiteral("A\n"));
        LabelDoc whole = doc;
        whole.rows.append(more);
        QCOMPARE(DocFile::encodedSize(doc, more), qint64(DocFile::encode(whole).size()));
    }

    void sheetKeys()
    {
        // JSON has no numbers for infinity or NaN, so these three exact strings stand for them in
        // the fields that hold doubles.
        const auto doc = DocFile::decode(R"({"custom":{"labelWidth":"NaN","pageWidth":"Infinity","top":"-Infinity","columns":"Infinity","rows":3,"gapX":"1.5","name":"Mine"}})");
        QVERIFY(doc);
        const SheetSpec &s = doc->custom;
        // NaN is unequal even to itself, so it is tested with isnan() and not by comparing values.
        QVERIFY(std::isnan(s.labelWidth));
        QCOMPARE(s.pageWidth, std::numeric_limits<double>::infinity());
        QCOMPARE(s.top, -std::numeric_limits<double>::infinity());
        QCOMPARE(s.columns, 2); // integers take no non-finite strings
        QCOMPARE(s.rows, 3);
        QCOMPARE(s.gapX, 0.0); // a number written as text is the wrong type
        QCOMPARE(s.name, QStringLiteral("Mine"));
        // A key missing from the custom sheet keeps its own default even when others are given.
        QCOMPARE(s.pageHeight, 297.0);
        const QByteArray written = DocFile::encode(*doc);
        QVERIFY(written.contains(R"("pageWidth":"Infinity")"));
        QVERIFY(written.contains(R"("labelWidth":"NaN")"));
        QVERIFY(written.contains(R"("top":"-Infinity")"));
        QVERIFY(std::isnan(DocFile::decode(written)->custom.labelWidth));
    }

    void defaultDocumentBytes()
    {
        // The whole default file, byte for byte: a changed default, key order or space fails here.
        // Whole doubles are written without a decimal point, 210 and not 210.0.
        QCOMPARE(DocFile::encode(LabelDoc{}),
                 QByteArray(R"({"rows":[],"symbology":"code128","sheetID":"a4-21","custom":{"id":"custom","name":"Custom sheet","pageWidth":210,"pageHeight":297,"columns":2,"rows":5,"labelWidth":99,"labelHeight":55,"top":10,"left":6,"gapX":0,"gapY":0},"start":1,"showText":true,"borders":false})"));
    }

    // The printer's resolution is one more key, written only when set: a document for any
    // printer is written as before, and a value that is no resolution reads as any printer.
    void printerResolution_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<int>>("dpi");
        QTest::newRow("older document") << QByteArray(R"({"borders":true})") << std::optional<int>();
        QTest::newRow("203") << QByteArray(R"({"printerDPI":203})") << std::optional(203);
        QTest::newRow("lowest") << QByteArray(R"({"printerDPI":72})") << std::optional(72);
        QTest::newRow("highest") << QByteArray(R"({"printerDPI":4800})") << std::optional(4800);
        // Out of range means unset. Unlike a row's quantity, a resolution is not pulled to the
        // nearest limit, so 4801 does not become 4800.
        QTest::newRow("too fine") << QByteArray(R"({"printerDPI":4801})") << std::optional<int>();
        QTest::newRow("zero") << QByteArray(R"({"printerDPI":0})") << std::optional<int>();
        QTest::newRow("fraction") << QByteArray(R"({"printerDPI":203.5})") << std::optional<int>();
        QTest::newRow("text") << QByteArray(R"({"printerDPI":"300"})") << std::optional<int>();
    }
    void printerResolution()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<int>, dpi);
        const auto doc = DocFile::decode(json);
        QVERIFY(doc);
        QCOMPARE(doc->printerDPI, dpi);
        const QByteArray written = DocFile::encode(*doc);
        QCOMPARE(written.contains("printerDPI"), bool(dpi));
        QCOMPARE(DocFile::decode(written)->printerDPI, dpi);
        // The key comes last, after "borders", and the closing brace follows the number directly.
        if (dpi)
            QVERIFY(written.endsWith(QByteArray(R"("borders":false,"printerDPI":)") + QByteArray::number(*dpi) + '}'));
    }

    void rowBytes()
    {
        LabelDoc doc;
        // The fields are given by position: id, code, text, quantity, symbology. The first code
        // gathers a non-ASCII letter, quotes, a backslash, a slash and a tab.
        doc.rows = {LabelRow{QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")),
                             QStringLiteral("Ä \"1\"\\/\t"), QStringLiteral("x\ny"), 3, std::nullopt},
                    LabelRow{QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-000000000001")),
                             QStringLiteral("0"), QString(), 1, Symbology::ean8}};
        const QByteArray json = DocFile::encode(doc);
        // The id is written in upper case, Ä as its two UTF-8 bytes and the slash without an
        // escape. An empty text is still written, whereas symbology appears only in the row that
        // has its own.
        QVERIFY(json.startsWith(
            QByteArray("{\"rows\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"code\":\"\xc3\x84 \\\"1\\\"\\\\/\\t\",\"text\":\"x\\ny\",\"quantity\":3},"
                       R"({"id":"00000000-0000-0000-0000-000000000001","code":"0","text":"","quantity":1,"symbology":"ean8"}],)")));
        QCOMPARE(*DocFile::decode(json), doc);
    }

    void doublesRoundTripInShortestForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("whole") << 210.0 << QByteArray("210");
        QTest::newRow("tenth") << 0.1 << QByteArray("0.1");
        QTest::newRow("inch") << 66.675 << QByteArray("66.675");
        // Sixteen digits are enough to get the same double back, so no seventeenth is written.
        QTest::newRow("third") << 1.0 / 3 << QByteArray("0.3333333333333333");
        QTest::newRow("negative") << -2.54 << QByteArray("-2.54");
        QTest::newRow("huge") << 1e300 << QByteArray("1e+300");
        // The smallest positive double; any rounding on the way would turn it into 0 or a multiple
        // of itself.
        QTest::newRow("tiny") << 5e-324 << QByteArray("5e-324");
        // The sign of zero can be seen only in the text, because -0.0 and 0.0 compare as equal.
        QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    }
    void doublesRoundTripInShortestForm()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        LabelDoc doc;
        doc.custom.gapY = value;
        const QByteArray json = DocFile::encode(doc);
        // gapY is the last key of the custom sheet, so the brace marks the end of the number.
        // Without it, "0.1" would also match a longer form such as 0.10000000000000001.
        QVERIFY2(json.contains("\"gapY\":" + text + "}"), json.constData());
        // QCOMPARE tolerates a tiny relative difference between doubles, so the exact digits are
        // guarded by the text check above.
        QCOMPARE(DocFile::decode(json)->custom.gapY, value);
    }
};

// No application object is created, so reading and writing documents must work without one.
QTEST_APPLESS_MAIN(DocFileTest)
#include "tst_docfile.moc"
