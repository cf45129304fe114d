// Runs ppdc, cupsfilter and gs; the ZPL stream is read by zplGraphics, CUPS raster by libcups.
#include "printers.h"

#include "zpl.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cups/raster.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// The sample drivers that the cups package installs; zebra.ppd is its ZPL label printer.
const QString sampleDrivers = QStringLiteral("/usr/share/cups/drv/sample.drv");

// cupsfilter lives in sbin, which a user's PATH may lack.
QString tool(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty()
               ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : onPath;
}

// The program's standard output, or none when it cannot start, fails or takes over two minutes.
std::optional<QByteArray> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool(program), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// A white picture of one bit a dot, set bits dark.
QImage blankDots(int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    return picture;
}

// A raw PBM file ("P4", width, height, then rows of bits, 1 dark) as a 1-bit picture. Read here
// because Qt's reader refuses pictures of an A4 page at 600 dpi as too large.
QImage pbm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> header; // the magic number, width and height
    while (header.size() < 3 && !file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith('#'))
            header << line.split(' ');
    }
    if (header.size() != 3 || header.at(0) != "P4" || header.at(1).toInt() <= 0 || header.at(2).toInt() <= 0)
        return {};
    QImage picture = blankDots(header.at(1).toInt(), header.at(2).toInt());
    const qint64 rowBytes = (picture.width() + 7) / 8;
    for (int y = 0; y < picture.height(); ++y)
        if (file.read(reinterpret_cast<char *>(picture.scanLine(y)), rowBytes) != rowBytes)
            return {};
    return picture;
}

// libcups reads a raster stream through a callback; this one serves it from memory.
struct Stream {
    const QByteArray &bytes;
    qsizetype at = 0;
};

ssize_t readStream(void *context, unsigned char *buffer, size_t length)
{
    Stream &stream = *static_cast<Stream *>(context);
    const qsizetype count = std::min(qsizetype(length), stream.bytes.size() - stream.at);
    std::memcpy(buffer, stream.bytes.constData() + stream.at, size_t(count));
    stream.at += count;
    return count;
}

// The pages of a CUPS raster stream of one bit a dot, 1 dark (the PPDs' black colour space). The
// raster covers only the printer's imageable area; it is placed on a picture of the whole page.
QList<QImage> rasterPages(const QByteArray &bytes)
{
    Stream stream{bytes};
    const std::unique_ptr<cups_raster_t, decltype(&cupsRasterClose)> raster(
        cupsRasterOpenIO(readStream, &stream, CUPS_RASTER_READ), cupsRasterClose);
    QList<QImage> pages;
    cups_page_header2_t header;
    while (raster && cupsRasterReadHeader2(raster.get(), &header)) {
        QImage area = blankDots(int(header.cupsWidth), int(header.cupsHeight));
        if (header.cupsBitsPerPixel != 1 || header.cupsColorSpace != CUPS_CSPACE_K || area.isNull() ||
            header.cupsBytesPerLine > unsigned(area.bytesPerLine()))
            return {};
        const unsigned rowBytes = header.cupsBytesPerLine;
        for (int y = 0; y < area.height(); ++y)
            if (cupsRasterReadPixels(raster.get(), area.scanLine(y), rowBytes) != rowBytes)
                return {};
        const auto dots = [&](unsigned points, int axis) {
            return int(std::lround(points * header.HWResolution[axis] / 72.0));
        };
        QImage page(dots(header.PageSize[0], 0), dots(header.PageSize[1], 1), QImage::Format_Grayscale8);
        page.fill(Qt::white);
        QPainter(&page).drawImage(dots(header.ImagingBoundingBox[0], 0),
                                  dots(header.PageSize[1] - header.ImagingBoundingBox[3], 1), area);
        pages << page;
    }
    return pages;
}

} // namespace

namespace TestSupport {

QString missingPrintTools()
{
    QStringList missing;
    for (const QString &program : {QStringLiteral("ppdc"), QStringLiteral("cupsfilter"), QStringLiteral("gs")})
        if (tool(program).isEmpty())
            missing << program;
    if (!QFile::exists(sampleDrivers))
        missing << sampleDrivers;
    if (!QFile::exists(QStringLiteral("/usr/lib/cups/filter/rastertolabel")))
        missing << QStringLiteral("rastertolabel");
    return missing.isEmpty() ? QString() : QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "));
}

bool compileSampleDrivers(const QString &folder)
{
    return run(QStringLiteral("ppdc"), {QStringLiteral("-d"), folder, sampleDrivers}).has_value();
}

QList<int> resolutions(const QString &ppd)
{
    QFile file(ppd);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression choice(QStringLiteral("^\\*Resolution (\\d+)dpi/"),
                                           QRegularExpression::MultilineOption);
    QList<int> result;
    for (const QRegularExpressionMatch &match : choice.globalMatch(QString::fromLatin1(file.readAll())))
        result << match.captured(1).toInt();
    return result;
}

QList<QImage> zplLabels(const QString &ppd, const QString &pdf, QSizeF labelMM, int dpi)
{
    const QString size = QStringLiteral("PageSize=Custom.%1x%2mm").arg(labelMM.width()).arg(labelMM.height());
    // A printer's own type with -e runs every filter of the PPD: the stream the printer is sent.
    const std::optional<QByteArray> zpl =
        run(QStringLiteral("cupsfilter"),
            {QStringLiteral("-p"), ppd, QStringLiteral("-m"), QStringLiteral("printer/foo"), QStringLiteral("-e"),
             QStringLiteral("-o"), size, QStringLiteral("-o"), QStringLiteral("Resolution=%1dpi").arg(dpi), pdf});
    return zpl ? zplGraphics(*zpl) : QList<QImage>();
}

QList<QImage> cupsRasterPages(const QString &ppd, const QString &pdf, const QString &pageSize, int dpi)
{
    const std::optional<QByteArray> raster =
        run(QStringLiteral("cupsfilter"),
            {QStringLiteral("-p"), ppd, QStringLiteral("-m"), QStringLiteral("application/vnd.cups-raster"),
             QStringLiteral("-o"), QStringLiteral("PageSize=") + pageSize, QStringLiteral("-o"),
             QStringLiteral("Resolution=%1dpi").arg(dpi), pdf});
    return raster ? rasterPages(*raster) : QList<QImage>();
}

QList<QImage> ghostscriptPages(const QString &pdf, int dpi)
{
    QTemporaryDir folder;
    if (!folder.isValid() ||
        !run(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pbmraw"),
                                    QStringLiteral("-r%1").arg(dpi),
                                    QStringLiteral("-sOutputFile=") + folder.filePath(QStringLiteral("%d.pbm")), pdf}))
        return {};
    QList<QImage> pages;
    for (int page = 1;; ++page) {
        const QImage picture = pbm(folder.filePath(QStringLiteral("%1.pbm").arg(page)));
        if (picture.isNull())
            return pages;
        pages << picture;
    }
}

} // namespace TestSupport
