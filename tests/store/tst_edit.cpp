// The store's operations on the whole list: each is one change, and an equal result is none.
#include "store.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Sets just the codes; the other fields keep their defaults, so a test sees what an operation did
// to them.
LabelDoc codes(const QStringList &list)
{
    LabelDoc doc;
    for (const QString &code : list) {
        LabelRow r;
        r.code = code;
        doc.rows.append(r);
    }
    return doc;
}

QStringList codesOf(const Store &store)
{
    QStringList out;
    for (const LabelRow &r : store.doc().rows)
        out << r.code;
    return out;
}

} // namespace

// The stores here have no file. Each test first sets its list and then watches docChanged, so the
// signal count shows whether an operation was one change or none; the order of the rows is read
// back through their codes.
class StoreEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Starts with 300 rows, so that replacing them by the 4 samples differs plainly from
    // appending, and with sheet, borders and start set to values that must survive.
    void samplesReplaceTheRowsOnly()
    {
        Store store(std::nullopt);
        LabelDoc doc = codes(QStringList(300, QStringLiteral("x")));
        doc.sheetID = QStringLiteral("a4-65");
        doc.borders = true;
        doc.start = 7;
        store.setDoc(doc);
        // Created after setDoc, so that the one expected signal is that of loadSamples.
        QSignalSpy changes(&store, &Store::docChanged);
        store.loadSamples();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(codesOf(store).mid(0, 3), (QStringList{"SKU-1001-BLUE", "400638133393", "BOX 22 / SHELF C"}));
        QCOMPARE(store.doc().rows.size(), 4);
        QCOMPARE(store.doc().rows[1].symbology, std::optional(Symbology::ean13));
        QCOMPARE(store.doc().rows[3].symbology, std::optional(Symbology::qr));
        QCOMPARE(store.doc().rows[0].quantity, 6);
        QCOMPARE(store.doc().sheetID, QStringLiteral("a4-65"));
        QCOMPARE(store.doc().start, 7);
        QVERIFY(store.doc().borders);
        // Loading them again gives new ids, so it is a change.
        const QUuid first = store.doc().rows[0].id;
        store.loadSamples();
        QVERIFY(store.doc().rows[0].id != first);
    }

    // Ten rows are there beforehand, so the new ones must begin at index 10, in the order of the
    // lines.
    void importAppendsInFileOrder()
    {
        Store store(std::nullopt);
        store.setDoc(codes(QStringList(10, QStringLiteral("old"))));
        const Rows::Import result = store.paste(QStringLiteral("a,one\nb,two\nc,three\n")).imported;
        QCOMPARE(result.rows.size(), 3);
        QCOMPARE(codesOf(store).mid(10), (QStringList{"a", "b", "c"}));
        // Compares whole rows, ids included: what paste returns are the very rows now in the list,
        // so a caller can find them by id.
        QCOMPARE(store.doc().rows.mid(10), result.rows);
    }

    // Empty text gives no rows, and then the document must not be set as changed either.
    void importingNothingIsNoChange()
    {
        Store store(std::nullopt);
        store.setDoc(codes({QStringLiteral("kept")}));
        QSignalSpy changes(&store, &Store::docChanged);
        const Rows::Import result = store.paste(QString()).imported;
        QVERIFY(result.rows.isEmpty());
        QCOMPARE(changes.count(), 0);
    }

    void duplicateGoesRightAfterItsRow()
    {
        Store store(std::nullopt);
        LabelDoc doc = codes({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        doc.rows[1].text = QStringLiteral("two");
        doc.rows[1].quantity = 7;
        doc.rows[1].symbology = Symbology::code39;
        store.setDoc(doc);
        store.duplicate(doc.rows[1].id);
        QCOMPARE(codesOf(store), (QStringList{"1", "2", "2", "3"}));
        LabelRow copy = store.doc().rows[2];
        QVERIFY(copy.id != doc.rows[1].id);
        // The new id is the one permitted difference. Putting the old one back lets a single
        // comparison cover all other fields.
        copy.id = doc.rows[1].id;
        QCOMPARE(copy, doc.rows[1]);

        QSignalSpy changes(&store, &Store::docChanged);
        // An id that is not in the list is ignored without a change.
        store.duplicate(QUuid::createUuid());
        QCOMPARE(changes.count(), 0);
    }

    void sortByCode_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Plain text order would put "B10" before "B2"; here 2 comes before 10 because the digits
        // are compared as a number.
        QTest::newRow("digits by value") << QStringList{"B10", "A1", "B2"} << QStringList{"A1", "B2", "B10"};
        QTest::newRow("case ignored") << QStringList{"b", "A", "a2", "C"} << QStringList{"A", "a2", "b", "C"};
    }
    void sortByCode()
    {
        QFETCH(QStringList, before);
        Store store(std::nullopt);
        store.setDoc(codes(before));
        store.sortByCode();
        QTEST(codesOf(store), "after");
    }

    // The texts record the first positions. "A" and "a" count as equal, so 1 stays before 3, and
    // the two "B" rows stay as 0 before 2. Sorting again gives the same list, and so no signal.
    void sortIsStableAndSortedListIsNoChange()
    {
        Store store(std::nullopt);
        LabelDoc doc = codes({QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a")});
        for (int i = 0; i < doc.rows.size(); ++i)
            doc.rows[i].text = QString::number(i);
        store.setDoc(doc);
        store.sortByCode();
        QStringList texts;
        for (const LabelRow &r : store.doc().rows)
            texts << r.text;
        QCOMPARE(texts, (QStringList{"1", "3", "0", "2"}));
        QSignalSpy changes(&store, &Store::docChanged);
        store.sortByCode();
        QCOMPARE(changes.count(), 0);
    }
};

QTEST_MAIN(StoreEditTest)
#include "tst_edit.moc"
