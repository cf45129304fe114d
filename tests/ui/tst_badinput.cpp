// Bad CSV files where the Labels tab takes them in (RowsCommands::importPath): a folder and a file
// that fails while being read give "That file could not be read." and leave the list alone; binary
// files are refused whole; enormous files are read without failing, only append, and the note
// counts what was added.
#include "listnotes.h"
#include "rowscommands.h"
#include "store.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::writeFile;

LabelDoc oneRow()
{
    static const QUuid id = QUuid::createUuid();
    LabelDoc doc;
    LabelRow row;
    row.id = id;
    row.code = QStringLiteral("KEPT");
    doc.rows.append(row);
    return doc;
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() { TestSupport::useEnglish(); }
    void unreadableFileLeavesTheList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("a folder") << dir.filePath(QStringLiteral("folder.csv"));
        // Opening succeeds and reading fails, even for root: a link to this process's memory.
        QTest::newRow("fails while reading") << dir.filePath(QStringLiteral("failing.csv"));
    }
    void unreadableFileLeavesTheList()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("folder.csv")));
        QFile::link(QStringLiteral("/proc/self/mem"), dir.filePath(QStringLiteral("failing.csv")));
        QFETCH(QString, file);
        Store store(std::nullopt);
        store.setDoc(oneRow());
        RowsCommands commands;
        commands.setStore(&store);
        QCOMPARE(commands.importPath(file), QStringLiteral("That file could not be read."));
        QCOMPARE(store.doc(), oneRow());
    }

    // Binary files are refused whole; text, however long, is only appended.
    void binaryAndEnormousFilesOnlyAppend_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("binary");
        TestSupport::addHostileLists(',', "\r\n");
    }
    void binaryAndEnormousFilesOnlyAppend()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, binary);
        const QString file = dir.filePath(QStringLiteral("input.csv"));
        QVERIFY(writeFile(file, content));
        Store store(std::nullopt);
        store.setDoc(oneRow());
        RowsCommands commands;
        commands.setStore(&store);
        const QString note = commands.importPath(file);
        if (binary) {
            QCOMPARE(note, QStringLiteral("This is not a text file, so it cannot be a CSV list."));
            QCOMPARE(store.doc(), oneRow());
            return;
        }
        QCOMPARE(store.doc().rows.first(), oneRow().rows.first());
        const qsizetype added = store.doc().rows.size() - 1;
        const QRegularExpression addedNote(QStringLiteral("^Added ([\\d,]+) rows?\\."));
        const auto match = addedNote.match(note);
        // Bytes that no encoding reads without U+0000 are refused whole.
        if (added == 0)
            QVERIFY2(note.startsWith(QStringLiteral("No codes were found in that file.")) || note == ListNotes::unreadable(),
                     qPrintable(note));
        else
            QVERIFY2(match.hasMatch() && match.captured(1).remove(u',').toLongLong() == added, qPrintable(note));
        QTRY_VERIFY_WITH_TIMEOUT(!store.checking(), 120000);
    }
};

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
