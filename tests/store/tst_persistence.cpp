// The store's life on disk: loading, moving an unreadable file aside, the delayed and immediate
// saves, and their messages.
#include "store.h"

#include "doc/docfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

// The message for an unreadable file that could not be moved aside either. It is compared word for
// word, so a changed sentence in the store has to be changed here too.
const QString blocked = QStringLiteral(
    "Changes could not be saved: the saved list could not be opened, so it is kept as it was.");
// The message for a write that fails although nothing unreadable is in the way. Unlike the one
// above it goes away once a later save succeeds.
const QString failed = QStringLiteral(
    "Changes could not be saved. Your list is still here, and saving is tried again on the next change.");

// The document is taken by value, so a caller passes store.doc() and gets a changed copy back. The
// store learns of the new row only when that copy goes to setDoc().
LabelDoc withRow(LabelDoc doc, const QString &code)
{
    LabelRow row;
    row.code = code;
    doc.rows.append(row);
    return doc;
}

// Stands in for the clock, so the name of a file moved aside is known beforehand: 5 March 2024,
// 14:22:33 becomes "2024-03-05-142233" in the names below.
QDateTime fixedNow() { return QDateTime(QDate(2024, 3, 5), QTime(14, 22, 33)); }

} // namespace

class PersistenceTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Quillmark.json")); }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each of its data rows. The
    // QTemporaryDir member lives as long as the test object, so the folder is emptied and made
    // again under the same path, and a row cannot see files of the row before.
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void defaultFileIsInTheDataFolder()
    {
        // The folder named here does not exist yet, so the last check shows that defaultFile()
        // creates it. The variable stays set for the rest of the process, which does not matter to
        // the other tests because they pass their own path, or none, to the store.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data/home")).toUtf8());
        const auto file = Store::defaultFile();
        QVERIFY(file);
        QCOMPARE(*file, dir.filePath(QStringLiteral("data/home/Quillmark.json")));
        QVERIFY(QDir(dir.filePath(QStringLiteral("data/home"))).exists());
    }

    void missingFileStartsNewAndFirstSaveCreatesIt()
    {
        Store store(path());
        QCOMPARE(store.doc(), LabelDoc{});
        QVERIFY(!QFile::exists(path()));
        store.setDoc(withRow(store.doc(), QStringLiteral("A1")));
        store.saveNow();
        QCOMPARE(DocFile::decode(readFile(path()))->rows.value(0).code, QStringLiteral("A1"));
        // Hidden files are listed as well, because a save's temporary starts with a dot and would
        // otherwise be overlooked if it stayed behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Quillmark.json")});
        QVERIFY(!store.saveError());
    }

    void unreadableFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("this is no list");
        QTest::newRow("zero bytes") << QByteArray();
        // Valid JSON can still be no document: here the outermost value is an array instead of an
        // object.
        QTest::newRow("an array") << QByteArray("[1,2]");
    }
    void unreadableFileIsMovedAside()
    {
        QFETCH(QByteArray, content);
        QVERIFY(writeFile(path(), content));
        Store store(path(), nullptr, fixedNow);
        const QString aside = dir.filePath(QStringLiteral("Quillmark.unreadable-2024-03-05-142233.json"));
        QCOMPARE(readFile(aside), content);
        // In the "zero bytes" row the expected content is empty, so equal bytes say little about
        // whether the file is there. Its existence is checked on its own.
        QVERIFY(QFile::exists(aside));
        QVERIFY(!QFile::exists(path()));
        QCOMPARE(store.doc(), LabelDoc{});
        QCOMPARE(store.setAsideNote(), QStringLiteral("Your saved list could not be read, so it was kept as %1 and a "
                                                      "new list was started.").arg(aside));
        // With the old file out of the way the path is free again, so this save must succeed
        // without a message and must leave the file moved aside untouched.
        store.setDoc(withRow(store.doc(), QStringLiteral("new")));
        store.saveNow();
        QVERIFY(!store.saveError());
        QCOMPARE(DocFile::decode(readFile(path()))->rows.size(), 1);
        QCOMPARE(readFile(aside), content);
    }

    // Whatever stands in place of the document and cannot be read as one is moved aside at once,
    // never waited on; the next change writes a new document.
    void specialFileInPlaceOfTheDocumentIsMovedAside_data()
    {
        // A FIFO is the row that could hang the test: opening one for reading in the ordinary way
        // blocks until somebody opens it for writing.
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("character device") << "device";
        QTest::newRow("folder") << "folder";
        QTest::newRow("larger than 256 MB") << "large";
    }
    void specialFileInPlaceOfTheDocumentIsMovedAside()
    {
        QFETCH(QString, kind);
        const QByteArray native = QFile::encodeName(path());
        // Making a device needs privileges, so a failed mknod() skips the row. When it succeeds
        // the condition is false, and the remaining branches are passed by because their kinds do
        // not match.
        if (kind == u"FIFO")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == u"device" && ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("making a device needs root");
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(path()));
        else if (kind == u"large") {
            // Resizing sets the length to 268,435,457 bytes, one more than 256 MB, without writing
            // that much data. The file is closed at the end of this block, before the store
            // starts.
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(256) * 1024 * 1024 + 1));
        }
        // lstat() looks at the directory entry without opening it, so it does not wait on a FIFO.
        // The inode number noted here is compared after the store has started: a rename keeps it,
        // while a copy would have a new one.
        struct stat before = {};
        QCOMPARE(::lstat(native.constData(), &before), 0);
        Store store(path(), nullptr, fixedNow);
        QCOMPARE(store.doc(), LabelDoc{});
        struct stat aside = {};
        const QString asidePath = dir.filePath(QStringLiteral("Quillmark.unreadable-2024-03-05-142233.json"));
        QCOMPARE(::lstat(QFile::encodeName(asidePath).constData(), &aside), 0);
        QCOMPARE(aside.st_ino, before.st_ino); // moved, not copied
        store.setDoc(withRow(store.doc(), QStringLiteral("new")));
        store.saveNow();
        QVERIFY(!store.saveError());
        QCOMPARE(DocFile::decode(readFile(path()))->rows.value(0).code, QStringLiteral("new"));
    }

    // Only the save temporaries are cleared away at start; copies a person made stay.
    void filesBesideTheDocumentSurviveStart()
    {
        QVERIFY(writeFile(path(), R"({"rows":[{"code":"A"}]})"));
        // Near misses of a temporary's name. Four have six letters after "Quillmark.json." but no
        // "saving-", one has five characters after "saving-" instead of six, and the last lacks
        // the leading dot.
        const QStringList kept = {QStringLiteral("Quillmark.json.backup"), QStringLiteral("Quillmark.json.before"),
                                  QStringLiteral("Quillmark.json.oldone"), QStringLiteral("Quillmark.json.XkQpRz"),
                                  QStringLiteral(".Quillmark.json.saving-copy1"), QStringLiteral("Quillmark.json.saving-AbC123")};
        for (const QString &name : kept)
            QVERIFY(writeFile(dir.filePath(name), "mine"));
        // This one has all the marks of a save's temporary: the leading dot, "saving-" and six
        // letters or digits. It is absent from the expected list below.
        QVERIFY(writeFile(dir.filePath(QStringLiteral(".Quillmark.json.saving-AbC123")), "left by a kill"));
        Store store(path());
        QCOMPARE(store.doc().rows.value(0).code, QStringLiteral("A"));
        QStringList expected = kept + QStringList{QStringLiteral("Quillmark.json")};
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString &name : kept)
            QCOMPARE(readFile(dir.filePath(name)), QByteArray("mine"));
    }

    // Starting, quitting and leaving the window write nothing while the list is unchanged, so
    // values the lenient reader passed over stay in the file.
    void unchangedDocumentIsNeverWritten()
    {
        // The code is a number and the quantity a string, and there is a note besides. Writing the
        // document out again could change or drop such values, so the bytes are compared exactly.
        const QByteArray lenient = R"({"rows":[{"code":4006381333931,"quantity":"3","note":"mine"}],"start":50})";
        QVERIFY(writeFile(path(), lenient));
        struct stat before = {}, after = {};
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &before), 0);
        {
            Store store(path());
            QCOMPARE(store.doc().rows.size(), 1);
            // quit() has no effect before the event loop runs, so it is queued to be called as
            // soon as exec() starts. The block then ends the store's life too, so quitting,
            // saveNow() and destruction are all covered before the file is looked at.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->exec();
            store.saveNow();
        }
        QCOMPARE(readFile(path()), lenient);
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino); // not even replaced by an equal copy
    }

    // Read in the background, the saved list arrives whole and unwritten; nothing assigned
    // before it arrives can replace it, and an unreadable one is moved aside as at once.
    void backgroundLoading_data()
    {
        // For the unreadable row firstCode is empty: the list has no rows then, and value(0) on an
        // empty list returns a default row instead of failing.
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("firstCode");
        QTest::addColumn<bool>("movedAside");
        QTest::newRow("a list") << QByteArray(R"({"rows":[{"code":"A1"},{"code":"B2"}],"start":0})") << "A1" << false;
        QTest::newRow("not a list") << QByteArray("{no") << "" << true;
    }
    void backgroundLoading()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QString, firstCode);
        QFETCH(bool, movedAside);
        QVERIFY(writeFile(path(), saved));
        Store store(path(), nullptr, fixedNow, Store::Loading::inBackground);
        // The spy is connected after the constructor has returned, so the test counts on the
        // signal coming later, while wait() runs the event loop.
        QSignalSpy loaded(&store, &Store::loaded);
        QVERIFY(store.loading());
        QCOMPARE(store.doc(), LabelDoc{});
        // An assignment made while loading is dropped, not kept for later: the document is still
        // empty straight afterwards, and after loading the first row is the saved one.
        store.setDoc(withRow(LabelDoc{}, QStringLiteral("too early")));
        QCOMPARE(store.doc(), LabelDoc{});

        QVERIFY(loaded.wait(10000));
        QVERIFY(!store.loading());
        QCOMPARE(store.doc().rows.value(0).code, firstCode);
        // The arrival of the saved list does not count as a change, so the saveNow() that follows
        // has nothing to write. The byte comparison below confirms it, at the old path or at the
        // one moved to.
        QVERIFY(!store.unsaved());
        store.saveNow();
        const QString aside = dir.filePath(QStringLiteral("Quillmark.unreadable-2024-03-05-142233.json"));
        QCOMPARE(QFile::exists(aside), movedAside);
        QCOMPARE(store.setAsideNote().contains(aside), movedAside);
        QCOMPARE(readFile(movedAside ? aside : path()), saved);

        // Once loading is over changes are taken again. The new row is the third after "a list"
        // and the first after "not a list", which is why the check reads the last row.
        store.setDoc(withRow(store.doc(), QStringLiteral("C3")));
        QVERIFY(store.unsaved());
        store.saveNow();
        QVERIFY(!store.unsaved());
        QCOMPARE(DocFile::decode(readFile(path()))->rows.constLast().code, QStringLiteral("C3"));
    }

    // A store that goes while the list is still being read waits for the reading, and the file
    // stays as it was.
    void storeGoneWhileLoading()
    {
        LabelDoc doc;
        // Many rows make it likely that the reading is still going on when the store is destroyed.
        // Moving the document in and out of withRow() spares a copy of the whole list on each
        // round.
        for (int i = 0; i < 20000; ++i)
            doc = withRow(std::move(doc), QStringLiteral("ROW-%1").arg(i));
        const QByteArray saved = DocFile::encode(doc);
        QVERIFY(writeFile(path(), saved));
        {
            // The block ends right after the check, without the event loop having run, so the
            // destructor meets a reading whose result has not been delivered.
            Store store(path(), nullptr, fixedNow, Store::Loading::inBackground);
            QVERIFY(store.loading());
        }
        QCOMPARE(readFile(path()), saved);
    }

    // A saved document keeps the permissions its owner gave it.
    void saveKeepsPermissions()
    {
        QVERIFY(writeFile(path(), "{}"));
        const QByteArray native = QFile::encodeName(path());
        // A save puts a new file in place of the old one by renaming, so the permissions have to
        // be carried over on purpose. Without that the new file would have those it was created
        // with.
        QCOMPARE(::chmod(native.constData(), 0640), 0);
        Store store(path());
        store.setDoc(withRow(store.doc(), QStringLiteral("A")));
        store.saveNow();
        QVERIFY(!store.saveError());
        struct stat saved = {};
        QCOMPARE(::stat(native.constData(), &saved), 0);
        // st_mode also holds the file type; the mask leaves the permission bits.
        QCOMPARE(saved.st_mode & 0777, mode_t(0640));
        QCOMPARE(DocFile::decode(readFile(path()))->rows.size(), 1);
    }

    // What is saved can be read at the next start: rows that would take the file past the bound
    // of what is read are not added, with a sentence, and the list saves and reads as it was.
    // Escaped control characters make the file six times the text; the rows share one text.
    void listPastTheReadBoundIsRefused()
    {
        Store store(path());
        store.importRows(Rows::read(QStringLiteral("KEPT,first\n")));
        store.saveNow();
        const QByteArray saved = readFile(path());
        LabelRow controls;
        controls.code = QStringLiteral("C");
        // Each of these characters is written as a six-character escape, so a row takes about 1.2
        // MB in the file for 200,000 characters of text.
        controls.text = QString(200000, QChar(0x01));
        const qint64 rowSize = DocFile::encodedSize(LabelDoc{}, {controls});
        Rows::Import imported;
        // The bound divided by the size of a row, plus one more round, takes the list just past
        // the bound: at about 1.2 MB a row that is somewhat over 200 rows. rowSize also counts the
        // empty document around the row, so the overshoot is checked below and not taken for
        // granted.
        for (qint64 i = 0; i <= DocFile::sizeLimit / rowSize; ++i) {
            controls.id = QUuid::createUuid();
            imported.rows.append(controls);
        }
        QVERIFY(DocFile::encodedSize(store.doc(), imported.rows) > DocFile::sizeLimit);
        // Counts each row's text and its one-letter code unescaped. Since that total is below the
        // bound, a check of the plain text would let the rows in; the refusal has to come from the
        // encoded size.
        QVERIFY(imported.rows.size() * (controls.text.size() + 1) < DocFile::sizeLimit); // the list itself is within it
        QCOMPARE(store.importRows(imported),
                 std::optional(QStringLiteral("Nothing was added: with these rows your list would be larger than "
                                              "256 MB, too large to be saved and opened again. Split the list, or "
                                              "remove rows first.")));
        // A refused import adds nothing at all, not even the rows that would have fitted, and
        // leaves nothing to save.
        QCOMPARE(store.doc().rows.size(), 1);
        QVERIFY(!store.unsaved());
        // One row fewer fits, and is saved and read back.
        imported.rows.removeLast();
        // The row already in the list takes room too, so removing one row may not be enough.
        while (DocFile::encodedSize(store.doc(), imported.rows) > DocFile::sizeLimit)
            imported.rows.removeLast();
        QVERIFY(!store.importRows(imported));
        store.saveNow();
        QVERIFY(!store.saveError());
        QVERIFY(readFile(path()) != saved);
        // A second store on the same path stands for the next start. It must find the imported
        // rows and the one kept from before, and an empty note shows that the file was read and
        // not moved aside.
        Store again(path());
        QCOMPARE(again.doc().rows.size(), imported.rows.size() + 1);
        QCOMPARE(again.setAsideNote(), QString());
    }

    void fileThatCannotBeMovedIsNeverOverwritten()
    {
        QVERIFY(writeFile(path(), "garbage"));
        // The name it would be moved to is taken, so the move fails.
        QDir().mkpath(dir.filePath(QStringLiteral("Quillmark.unreadable-2024-03-05-142233.json")));
        Store store(path(), nullptr, fixedNow);
        QCOMPARE(store.doc(), LabelDoc{});
        QCOMPARE(store.setAsideNote(), QString()); // nothing was moved
        QVERIFY(!store.saveError()); // not at start, only when a change is saved
        QSignalSpy spy(&store, &Store::saveErrorChanged);
        // Two different codes make two real changes and so two refused saves. The message is the
        // same both times, so saveErrorChanged is expected once.
        for (const char *code : {"A", "B"}) {
            store.setDoc(withRow(store.doc(), QString::fromLatin1(code)));
            store.saveNow();
            QCOMPARE(store.saveError(), std::optional(blocked));
            QCOMPARE(readFile(path()), QByteArray("garbage"));
        }
        QCOMPARE(spy.count(), 1);
    }

    void startIsClampedOnLoadButNotWritten()
    {
        QVERIFY(writeFile(path(), R"({"sheetID":"a4-21","start":50})"));
        Store store(path());
        QCOMPARE(store.doc().start, 21);
        // Longer than the half second a delayed save waits, so a save set off by the clamping
        // would have reached the file by now.
        QTest::qWait(700);
        QCOMPARE(readFile(path()), QByteArray(R"({"sheetID":"a4-21","start":50})"));
    }

    void startIsClampedOnEveryChange()
    {
        Store store(path());
        QSignalSpy changes(&store, &Store::docChanged);
        LabelDoc doc = store.doc();
        doc.sheetID = QStringLiteral("letter-80");
        doc.start = 80;
        store.setDoc(doc);
        QCOMPARE(store.doc().start, 80);
        // The start of 80 is kept from the larger sheet and goes down to 1 with the change of
        // sheet, without anyone asking for a new start.
        doc.sheetID = QStringLiteral("roll-50x25");
        store.setDoc(doc);
        QCOMPARE(store.doc().start, 1);
        // Asking for a start past the sheet on an equal document still tells the views.
        changes.clear();
        doc = store.doc();
        // 5 is clamped back to 1, which leaves the document equal to the one held. The signal is
        // still sent once, so a field showing 5 can go back to 1.
        doc.start = 5;
        store.setDoc(doc);
        QCOMPARE(store.doc().start, 1);
        QCOMPARE(changes.count(), 1);
    }

    void burstOfChangesIsWrittenOnceHalfASecondAfterTheLast()
    {
        Store store(path());
        // The ten changes take about a second, twice the delay. Each must start the wait afresh,
        // or the file would appear in the middle of the burst.
        for (int i = 0; i < 10; ++i) {
            store.setDoc(withRow(store.doc(), QString::number(i)));
            QTest::qWait(100);
            QVERIFY2(!QFile::exists(path()), "written before the burst ended");
        }
        // About 350 ms have passed since the last change by the end of this wait, still short of
        // the half second.
        QTest::qWait(250);
        QVERIFY(!QFile::exists(path()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path()), 1000);
        QCOMPARE(DocFile::decode(readFile(path()))->rows.size(), 10);
    }

    void equalAssignmentSchedulesNoSave()
    {
        Store store(path());
        QSignalSpy changes(&store, &Store::docChanged);
        store.setDoc(store.doc());
        QTest::qWait(700);
        QVERIFY(!QFile::exists(path()));
        QCOMPARE(changes.count(), 0);
    }

    void failedSaveKeepsListAndNextGoodSaveClearsMessage()
    {
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/Quillmark.json");
        Store store(file);
        QSignalSpy spy(&store, &Store::saveErrorChanged);
        // A folder replaced by a regular file makes the write fail, whoever we run as.
        QDir(folder).removeRecursively();
        QVERIFY(writeFile(folder, "not a folder"));
        store.setDoc(withRow(store.doc(), QStringLiteral("kept")));
        store.saveNow();
        QCOMPARE(store.saveError(), std::optional(failed));
        QCOMPARE(store.doc().rows.size(), 1);
        QFile::remove(folder);
        QDir().mkpath(folder);
        // No saveNow() here: the delayed save alone must write the file and clear the message.
        // Both rows are in it, so the change whose save failed was not lost.
        store.setDoc(withRow(store.doc(), QStringLiteral("second")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 1500);
        QVERIFY(!store.saveError());
        // One signal when the message appears and one when it is cleared.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(DocFile::decode(readFile(file))->rows.size(), 2);
    }

    void noFileNeverSaves()
    {
        // Without a file the store still takes changes in memory, and saving does nothing instead
        // of reporting an error.
        Store store(std::nullopt);
        store.setDoc(withRow(store.doc(), QStringLiteral("A")));
        store.saveNow();
        QVERIFY(!store.saveError());
    }

    void setCustom_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("saves");
        QTest::newRow("new value") << 123.5 << true << true;
        // Rests on 99 being the label width of a new document. The value is accepted, but it
        // changes nothing, so no file appears.
        QTest::newRow("value already stored") << 99.0 << true << false;
        QTest::newRow("not a number") << qQNaN() << false << false;
        QTest::newRow("infinite") << qInf() << false << false;
        // setCustom() refuses values that are not finite, but does not check the range.
        QTest::newRow("out of range is stored") << 5000.0 << true << true;
    }
    void setCustom()
    {
        QFETCH(double, value);
        Store store(path());
        const LabelDoc before = store.doc();
        QTEST(store.setCustom(Store::CustomField::labelWidth, value), "accepted");
        QFETCH(bool, saves);
        QCOMPARE(store.doc() != before, saves);
        if (saves)
            QCOMPARE(store.doc().custom.labelWidth, value);
        // Setting a custom measure does not choose another sheet.
        QCOMPARE(store.doc().sheetID, before.sheetID);
        QTest::qWait(600);
        QCOMPARE(QFile::exists(path()), saves);
    }

    void quittingSavesAtOnce()
    {
        Store store(path());
        QSignalSpy finishing(&store, &Store::finishEditing);
        store.setDoc(withRow(store.doc(), QStringLiteral("last")));
        // The queued quit() comes well before the half-second delay is over, so the row found in
        // the file was written because of quitting. finishEditing is sent once on the way.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
        QCOMPARE(finishing.count(), 1);
        QCOMPARE(DocFile::decode(readFile(path()))->rows.value(0).code, QStringLiteral("last"));
    }
};

QTEST_MAIN(PersistenceTest)
#include "tst_persistence.moc"
