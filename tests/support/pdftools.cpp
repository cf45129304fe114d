// Runs the poppler, mupdf and qpdf command-line tools on a temporary copy of the document.
#include "pdftools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

namespace {

// A status of -1 means the program did not start, crashed or ran out of time; otherwise it is the
// program's own exit code.
struct Output {
    int status = -1;
    QByteArray text;
};

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error output lands in the same text as normal output, so a failing check can show the tool's
    // messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to two minutes. A program still running then is killed when the QProcess is
    // destroyed.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.readAll()};
    return {process.exitCode(), process.readAll()};
}

// The document as a file the tools can open; removed with the returned object.
std::unique_ptr<QTemporaryFile> asFile(const QByteArray &pdf)
{
    // The X's are replaced by characters that make the name unique, while the .pdf ending stays.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quillmark-XXXXXX.pdf"));
    // The tools open the file by name while it is still open here, so buffered bytes must be
    // flushed first. The caller has to keep the returned object until its tool has finished, as
    // the file goes with it.
    if (!file->open() || file->write(pdf) != pdf.size() || !file->flush())
        return nullptr;
    return file;
}

// The document in qpdf's QDF form: every stream uncompressed, every object on its own.
QString qdf(const QByteArray &pdf)
{
    const auto file = asFile(pdf);
    QTemporaryDir dir;
    if (!file || !dir.isValid())
        return {};
    const QString target = dir.filePath(QStringLiteral("qdf.pdf"));
    // Without object streams each object stands in the text under its own "N 0 obj" line, which
    // unicodeMap searches for.
    const Output out = run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"),
                                                    QStringLiteral("--object-streams=disable"),
                                                    file->fileName(), target});
    QFile result(target);
    // Any exit code but 0 gives an empty text, including the 3 that qpdf uses for warnings.
    if (out.status != 0 || !result.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into exactly one character, so binary data in the streams cannot
    // upset the conversion or shift positions.
    return QString::fromLatin1(result.readAll());
}

// What pdftotext prints for one page (from 1) in the given mode; empty when it fails.
QString pdftotext(const QByteArray &pdf, int page, const QString &mode)
{
    const auto file = asFile(pdf);
    if (!file)
        return {};
    const QString number = QString::number(page);
    // The same number as first and last page selects just that page, and the final "-" sends the
    // text to standard output, where run collects it.
    const Output out = run(QStringLiteral("pdftotext"), {mode, QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                         number, file->fileName(), QStringLiteral("-")});
    return out.status == 0 ? QString::fromUtf8(out.text) : QString();
}

} // namespace

namespace TestSupport {

std::optional<PDFInfo> pdfInfo(const QByteArray &pdf)
{
    const auto file = asFile(pdf);
    if (!file)
        return std::nullopt;
    const Output out = run(QStringLiteral("pdfinfo"), {file->fileName()});
    if (out.status != 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(out.text);
    // The multiline option lets ^ match at each line of the report. A line "Pages:  3" gives 3,
    // and "Page size:  595.276 x 841.89 pts (A4)" gives the two measures.
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption)
                           .match(text);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(text);
    if (!pages.hasMatch() || !size.hasMatch())
        return std::nullopt;
    return PDFInfo{pages.captured(1).toInt(),
                   QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())};
}

QString qpdfProblems(const QByteArray &pdf)
{
    const auto file = asFile(pdf);
    // An empty result stands for a sound document, so a failed write has to return some text.
    if (!file)
        return QStringLiteral("the document could not be written for qpdf");
    const Output out = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file->fileName()});
    return out.status == 0 ? QString() : QString::fromUtf8(out.text);
}

QString pageContent(const QByteArray &pdf, int page)
{
    // The leading :: reaches the function, which the local variable of the same name hides.
    const QString qdf = ::qdf(pdf);
    // qpdf's QDF form marks each page's content stream with a comment.
    const qsizetype marker = qdf.indexOf(QStringLiteral("%% Contents for page %1\n").arg(page));
    const qsizetype from = qdf.indexOf(QStringLiteral("stream\n"), marker);
    const qsizetype to = qdf.indexOf(QStringLiteral("endstream"), from);
    // The searches run on even when an earlier one fails, since indexOf accepts -1 as a start and
    // counts it from the end. All three positions therefore have to be checked before any is used.
    if (marker < 0 || from < 0 || to < 0)
        return {};
    // 7 is the length of "stream" and its line break. With from at 100 and to at 150, the content
    // is the 43 characters from 107.
    return qdf.mid(from + 7, to - from - 7);
}

QHash<uint, QString> unicodeMap(const QByteArray &pdf, const QString &font)
{
    const QString qdf = ::qdf(pdf);
    // Matches a name such as /ABCDEF+Name. The white space required after it keeps a font from
    // matching a longer name that begins the same way. [^>] stops the search at the end of the
    // dictionary, so the ToUnicode number cannot come from another font. /ToUnicode has to come
    // after /BaseFont.
    const auto named = QRegularExpression(QStringLiteral("/BaseFont /[A-Z]{6}\\+%1\\s[^>]*?/ToUnicode (\\d+) 0 R")
                                              .arg(QRegularExpression::escape(font)))
                           .match(qdf);
    if (!named.hasMatch())
        return {};
    // The leading line break keeps object 7 from being found inside "17 0 obj".
    const qsizetype object = qdf.indexOf(QStringLiteral("\n%1 0 obj").arg(named.captured(1)));
    const qsizetype from = qdf.indexOf(QStringLiteral("beginbfchar"), object);
    // Reading up to the end of the stream takes in later bfchar blocks of the same map as well.
    const qsizetype to = qdf.indexOf(QStringLiteral("endstream"), from);
    if (object < 0 || from < 0 || to < 0)
        return {};
    QHash<uint, QString> map;
    static const QRegularExpression entry(QStringLiteral("<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)>"));
    for (auto it = entry.globalMatch(qdf.mid(from, to - from)); it.hasNext();) {
        const auto match = it.next();
        const QString units = match.captured(2);
        QString text;
        // The text is UTF-16 in hexadecimal, four digits a unit: <00660069> becomes "fi". A
        // character outside the basic plane comes as two units, which together form its surrogate
        // pair.
        for (qsizetype i = 0; i + 4 <= units.size(); i += 4)
            text.append(QChar(char16_t(units.mid(i, 4).toUShort(nullptr, 16))));
        // The code is hexadecimal too, so <001F> is stored under 31. A code listed twice keeps its
        // last text.
        map.insert(match.captured(1).toUInt(nullptr, 16), text);
    }
    return map;
}

QImage rasterise(const QByteArray &pdf, int page, double dpi, const QRect &area)
{
    const auto file = asFile(pdf);
    QTemporaryDir dir;
    if (!file || !dir.isValid())
        return {};
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number to the prefix, so the file to load is known to
    // be page.pgm.
    QStringList arguments{QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                          QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                          QString::number(page), QStringLiteral("-singlefile")};
    // A default QRect is null and means the whole page; otherwise the four options cut out the
    // area in pixels at the given resolution.
    if (!area.isNull())
        arguments << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y")
                  << QString::number(area.y()) << QStringLiteral("-W")
                  << QString::number(area.width()) << QStringLiteral("-H")
                  << QString::number(area.height());
    const Output out = run(QStringLiteral("pdftoppm"), arguments << file->fileName() << prefix);
    if (out.status != 0)
        return {};
    // The picture is loaded into memory before the temporary folder is removed on return. If it
    // cannot be read, the result is a null image.
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

QImage rasteriseInColour(const QByteArray &pdf, int page, double dpi)
{
    const auto file = asFile(pdf);
    QTemporaryDir dir;
    if (!file || !dir.isValid())
        return {};
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const Output out = run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                        QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                        QString::number(page), QStringLiteral("-singlefile"),
                                                        file->fileName(), prefix});
    if (out.status != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QImage rasteriseWithMupdf(const QByteArray &pdf, int page, double dpi)
{
    const auto file = asFile(pdf);
    QTemporaryDir dir;
    if (!file || !dir.isValid())
        return {};
    const QString target = dir.filePath(QStringLiteral("page.png"));
    // mutool takes the page number after the file name and chooses the picture format by the
    // ending of the output file.
    const Output out = run(QStringLiteral("mutool"), {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"),
                                                      QString::number(dpi), QStringLiteral("-o"), target,
                                                      file->fileName(), QString::number(page)});
    if (out.status != 0)
        return {};
    return QImage(target).convertToFormat(QImage::Format_RGB32);
}

QString mupdfText(const QByteArray &pdf, int page)
{
    const auto file = asFile(pdf);
    QTemporaryDir dir;
    if (!file || !dir.isValid())
        return {};
    const QString target = dir.filePath(QStringLiteral("page.txt"));
    // The text goes to a file of its own, apart from any messages that run would merge into the
    // output.
    const Output out = run(QStringLiteral("mutool"), {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                                                      QStringLiteral("txt"), QStringLiteral("-o"), target,
                                                      file->fileName(), QString::number(page)});
    QFile text(target);
    if (out.status != 0 || !text.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(text.readAll());
}

QString pageText(const QByteArray &pdf, int page) { return pdftotext(pdf, page, QStringLiteral("-raw")); }

// -nopgbrk leaves out the form feed that pdftotext otherwise puts after a page; the text from
// pageText still has it.
QString readingText(const QByteArray &pdf, int page) { return pdftotext(pdf, page, QStringLiteral("-nopgbrk")); }

QList<Word> pageWords(const QByteArray &pdf, int page)
{
    // With -bbox the output is XHTML with one word element per word, holding its corners and its
    // escaped text.
    const QString text = pdftotext(pdf, page, QStringLiteral("-bbox"));
    QList<Word> words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // The corners become a rectangle: x from 10 to 40 and y from 20 to 32 give a box at (10,
        // 20), 30 wide and 12 high.
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.append({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

QStringList fonts(const QByteArray &pdf)
{
    const auto file = asFile(pdf);
    if (!file)
        return {};
    // Empty lines are dropped before the heading is cut off, so the final line break adds no
    // entry. A document without fonts gives an empty list.
    const Output out = run(QStringLiteral("pdffonts"), {file->fileName()});
    // Two heading lines, then one line per font.
    return QString::fromUtf8(out.text).split(u'\n', Qt::SkipEmptyParts).mid(2);
}

} // namespace TestSupport
