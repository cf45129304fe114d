// Bad input where the document file enters, at the store's start: a file that cannot be read as a
// document is kept whole beside a fresh list, whatever is wrong with it; a custom sheet whose sizes
// are not usable numbers is kept as it was written, and checking, the preview and the PDF all
// refuse it without failing.
#include "store.h"

#include "doc/docfile.h"
#include "pdf.h"
#include "preview.h"
#include "sheet/geometry.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

QDateTime fixedNow() { return QDateTime(QDate(2024, 3, 5), QTime(14, 22, 33)); }
const QString asideName = QStringLiteral("Quillmark.unreadable-2024-03-05-142233.json");

LabelDoc twoRows()
{
    LabelDoc doc;
    for (const char *code : {"4006381333931", "Größe \"M\" / 10"}) {
        LabelRow row;
        row.code = QString::fromUtf8(code);
        row.text = QStringLiteral("line one\nline two");
        row.quantity = 12;
        doc.rows.append(row);
    }
    doc.rows[0].symbology = Symbology::ean13;
    doc.sheetID = QStringLiteral("custom");
    doc.custom.labelWidth = 63.5;
    return doc;
}

// The sheet as the file writes it; unlike the record, "NaN" equals "NaN" here.
QByteArray sheetBytes(const SheetSpec &sheet)
{
    LabelDoc doc;
    doc.custom = sheet;
    return DocFile::encode(doc);
}

LabelDoc withRow(LabelDoc doc, const QString &code)
{
    LabelRow row;
    row.code = code;
    doc.rows.append(row);
    return doc;
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // A fresh folder for each start of the store, so that every moved-aside file keeps its name.
    QString folder(const QString &name)
    {
        const QString path = dir.filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

    // Starts the store on the folder's document file and checks that what was there is kept whole
    // under its moved-aside name, the list starts empty, and the next save writes a good file.
    void expectMovedAsideWhole(const QString &where, const QByteArray &content)
    {
        const QString path = where + QStringLiteral("/Quillmark.json");
        Store store(path, nullptr, fixedNow);
        QCOMPARE(store.doc(), LabelDoc{});
        QVERIFY2(!QFileInfo::exists(path), "the unreadable file was left in place");
        QCOMPARE(readFile(where + u'/' + asideName), content);
        store.setDoc(withRow(store.doc(), QStringLiteral("new")));
        store.saveNow();
        QVERIFY(!store.saveError());
        QCOMPARE(DocFile::decode(readFile(path))->rows.size(), 1);
        QCOMPARE(readFile(where + u'/' + asideName), content);
    }

private Q_SLOTS:
    void everyCutOfASavedDocumentIsKeptWhole()
    {
        const QByteArray saved = DocFile::encode(twoRows());
        // A prefix of a JSON object is never a whole one: every cut is unreadable.
        for (qsizetype cut = 1; cut < saved.size(); ++cut) {
            const QString where = folder(QStringLiteral("cut"));
            QVERIFY(writeFile(where + QStringLiteral("/Quillmark.json"), saved.left(cut)));
            expectMovedAsideWhole(where, saved.left(cut));
            if (QTest::currentTestFailed()) {
                qWarning("cut after %lld of %lld bytes", qlonglong(cut), qlonglong(saved.size()));
                return;
            }
        }
    }

    void binaryFileIsKeptWhole_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray random(4096, Qt::Uninitialized);
        QRandomGenerator seeded(20240305);
        for (char &c : random)
            c = char(seeded.bounded(256));
        QTest::newRow("random bytes") << random;
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489");
        QTest::newRow("zero bytes only") << QByteArray(1000, '\0');
        QTest::newRow("the document in UTF-16") << QByteArray::fromRawData(
            reinterpret_cast<const char *>(u"{\"rows\":[]}"), 22);
        QTest::newRow("a document with a NUL inside") << QByteArray("{\"rows\":[],\0\"start\":2}", 22);
    }
    void binaryFileIsKeptWhole()
    {
        QFETCH(QByteArray, content);
        const QString where = folder(QStringLiteral("binary"));
        QVERIFY(writeFile(where + QStringLiteral("/Quillmark.json"), content));
        expectMovedAsideWhole(where, content);
    }

    void folderInPlaceOfTheFileIsKeptWhole()
    {
        const QString where = folder(QStringLiteral("folder"));
        QDir().mkpath(where + QStringLiteral("/Quillmark.json"));
        QVERIFY(writeFile(where + QStringLiteral("/Quillmark.json/inside.txt"), "kept"));
        Store store(where + QStringLiteral("/Quillmark.json"), nullptr, fixedNow);
        QCOMPARE(store.doc(), LabelDoc{});
        QCOMPARE(readFile(where + u'/' + asideName + QStringLiteral("/inside.txt")), QByteArray("kept"));
        store.setDoc(withRow(store.doc(), QStringLiteral("new")));
        store.saveNow();
        QVERIFY(!store.saveError());
        QCOMPARE(DocFile::decode(readFile(where + QStringLiteral("/Quillmark.json")))->rows.size(), 1);
    }

    void fileThatFailsWhileReadingIsKeptWhole()
    {
        // Opening succeeds and reading fails, whoever runs the test: a link to this process's
        // memory, whose first page is never mapped.
        const QString where = folder(QStringLiteral("failing"));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), where + QStringLiteral("/Quillmark.json")));
        Store store(where + QStringLiteral("/Quillmark.json"), nullptr, fixedNow);
        QCOMPARE(store.doc(), LabelDoc{});
        QCOMPARE(QFileInfo(where + u'/' + asideName).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    }

    void sheetSizesThatAreNotNumbersAreKeptAndRefused_data()
    {
        QTest::addColumn<QByteArray>("custom");
        // Lengths that are not usable numbers make a sheet that nothing draws on; counts out of
        // range leave its lengths usable, so the PDF is made, with no label positions.
        QTest::addColumn<bool>("drawable");
        QTest::newRow("not a number") << QByteArray(R"({"labelWidth":"NaN"})") << false;
        QTest::newRow("infinite page") << QByteArray(R"({"pageWidth":"Infinity","pageHeight":"-Infinity"})") << false;
        QTest::newRow("every length not a number")
            << QByteArray(R"({"pageWidth":"NaN","pageHeight":"NaN","labelWidth":"NaN","labelHeight":"NaN",)"
                          R"("top":"NaN","left":"NaN","gapX":"NaN","gapY":"NaN"})") << false;
        QTest::newRow("lengths beyond any page")
            << QByteArray(R"({"pageWidth":1e308,"pageHeight":1e308,"labelWidth":1e308,"labelHeight":1e308,)"
                          R"("gapX":-1e308,"top":-1e308})") << false;
        QTest::newRow("gaps not a number") << QByteArray(R"({"gapX":"NaN","gapY":"Infinity"})") << false;
        QTest::newRow("counts at the ends of int") << QByteArray(R"({"columns":2147483647,"rows":-2147483648})") << true;
        QTest::newRow("counts at the other ends") << QByteArray(R"({"columns":-2147483648,"rows":2147483647})") << true;
    }
    void sheetSizesThatAreNotNumbersAreKeptAndRefused()
    {
        QFETCH(QByteArray, custom);
        const QString where = folder(QStringLiteral("sheet"));
        const QString path = where + QStringLiteral("/Quillmark.json");
        const QByteArray file
            = R"({"sheetID":"custom","start":99999,"rows":[)"
              R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964F1","code":"4006381333931","quantity":1000},)"
              R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964F2","code":"https://example.com","symbology":"qr"},)"
              R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964F3","code":"ABC","quantity":7}],"custom":)"
              + custom + '}';
        QVERIFY(writeFile(path, file));
        LabelDoc expected = *DocFile::decode(file);
        expected.start = expected.clampedStart();

        Store store(path);
        QVERIFY2(QFileInfo::exists(path), "a readable document was moved aside");
        QCOMPARE(DocFile::encode(store.doc()), DocFile::encode(expected));
        QVERIFY(Geometry::problem(store.doc().sheet()));
        QTRY_VERIFY_WITH_TIMEOUT(!store.checking(), 10000);
        QVERIFY(store.stats().pages >= 1);

        QFETCH(bool, drawable);
        const RenderJob job = store.renderJob();
        const RenderResult result = LabelRenderer::pdf(job);
        QCOMPARE(result.data.isEmpty(), !drawable);
        QCOMPARE(result.labels, 0);
        const auto image = LabelRenderer::pageImage(job, 0, 4);
        QCOMPARE(image.has_value(), drawable);

        // Saving writes the sizes back as they were read: nothing is lost.
        store.setDoc(withRow(store.doc(), QStringLiteral("more")));
        store.saveNow();
        QVERIFY(!store.saveError());
        QCOMPARE(sheetBytes(DocFile::decode(readFile(path))->custom), sheetBytes(expected.custom));
    }
};

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
