/*
 * Supplies test fixtures: locations fixed at build time by macros, list rows, built-in sheets,
 * whole-file access and table rows of hard input. Setup mistakes, such as a translation that does
 * not load or an unknown sheet id, end the program through qFatal, while file errors come back as
 * values for the test to check.
 */
#include "testsupport.h"

#include "doc/sheets.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTranslator>
#include <QTest>

namespace TestSupport {

void useEnglish()
{
    // Static because the application keeps only a pointer to an installed translator, so it must
    // outlive this call.
    static QTranslator english;
    if (!english.load(QStringLiteral(QUILLMARK_ENGLISH)) || !QCoreApplication::installTranslator(&english))
        qFatal("The English translation %s could not be installed", QUILLMARK_ENGLISH);
}

QString dataFile(const QString &name)
{
    return QStringLiteral(QUILLMARK_TEST_DATA) + u'/' + name;
}

QString batchPath() { return QStringLiteral(QUILLMARK_BATCH); }

LabelRow row(const QString &code, int quantity, const QString &text, std::optional<Symbology> type)
{
    return {.code = code, .text = text, .quantity = quantity, .symbology = type};
}

SheetSpec preset(const QString &id)
{
    for (const SheetSpec &sheet : Sheets::presets())
        if (sheet.id == id)
            return sheet;
    qFatal("no built-in sheet %s", qPrintable(id));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An empty file and an unreadable one give the same empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed write returns -1, which equals no size.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void addHostileLists(char separator, const QByteArray &lineEnd)
{
    QByteArray random(1 << 20, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator seeded(20240305);
    for (char &c : random)
        c = char(seeded.bounded(256));
    QTest::newRow("random bytes") << random << true;
    QTest::newRow("zero bytes") << QByteArray(1 << 20, '\0') << true;
    // The line end inside the quotes spreads each row over two lines: 100 000 rows hold 200 000
    // line ends.
    const QByteArray quoted = "\"Text, with \"\"quotes\"\"" + lineEnd + " and a line break\"";
    QByteArray lines;
    for (int i = 0; i < 100000; ++i)
        lines += "SKU-" + QByteArray::number(i) + separator + quoted + separator + QByteArray::number(i % 7) + lineEnd;
    QTest::newRow("100 000 rows") << lines << false;
    QTest::newRow("one line of 1 MB") << QByteArray(1 << 20, 'A') << false;
}

} // namespace TestSupport
