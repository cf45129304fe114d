// Loading the label fonts and checking that Qt really resolves to them: fontconfig knows
// other files of the same family (Type 1 versions without kerning), and a QFont silently falls
// back to a different design when its family is missing.
#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

namespace {

const QString directory = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");

QString pathOf(bool bold)
{
    return directory + (bold ? QStringLiteral("NimbusSans-Bold.otf") : QStringLiteral("NimbusSans-Regular.otf"));
}

[[noreturn]] void fail(const QString &why)
{
    qFatal("Quillmark cannot set label text: %s. Install the package fonts-urw-base35.", qPrintable(why));
}

QFont make(const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(Fonts::unitSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

qint16 int16At(const QByteArray &table, int offset)
{
    if (table.size() < offset + 2)
        return 0;
    return qFromBigEndian<qint16>(table.constData() + offset);
}

// Ascender, descender and line gap from the horizontal header, in em.
Fonts::LineMetrics lineMetricsOf(const QRawFont &raw, const QString &path)
{
    const QByteArray hhea = raw.fontTable("hhea");
    const double unitsPerEm = raw.unitsPerEm();
    if (hhea.size() < 10 || unitsPerEm <= 0)
        fail(path + " has no horizontal header");
    return {int16At(hhea, 4) / unitsPerEm, -int16At(hhea, 6) / unitsPerEm, int16At(hhea, 8) / unitsPerEm};
}

// Advances in em of the printable Latin-1 characters; NaN for the others.
using Advances = std::array<double, 256>;

bool inTable(char16_t c) { return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff && c != 0xad); }

Advances advancesOf(const QFont &font)
{
    const QFontMetricsF metrics(font);
    Advances advances;
    for (size_t c = 0; c < advances.size(); ++c)
        advances[c] = inTable(char16_t(c)) ? metrics.horizontalAdvance(QChar(char16_t(c))) / Fonts::unitSize
                                           : std::numeric_limits<double>::quiet_NaN();
    return advances;
}

struct Face {
    QString family;
    Fonts::LineMetrics metrics;
    Advances advances;
};

Face load(bool bold)
{
    const QString path = pathOf(bold);
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        fail(path + " is missing or unreadable");
    const QRawFont raw(path, Fonts::unitSize, QFont::PreferNoHinting);
    const QFont font = make(families.first(), bold);
    // The header table holds the file's checksum and dates: equal tables mean the same file.
    const QByteArray head = raw.fontTable("head");
    if (head.isEmpty() || QRawFont::fromFont(font).fontTable("head") != head)
        fail(QStringLiteral("the font \"%1\" does not resolve to %2").arg(families.first(), path));
    return {families.first(), lineMetricsOf(raw, path), advancesOf(font)};
}

struct Faces {
    Face regular;
    Face bold;
    const Face &operator()(bool isBold) const { return isBold ? bold : regular; }
};

const Faces &faces()
{
    static const Faces loaded{load(false), load(true)};
    return loaded;
}

} // namespace

namespace Fonts {

QFont label(bool bold) { return make(faces()(bold).family, bold); }

QString file(bool bold)
{
    faces(); // only a file that loaded and resolved is handed out
    return pathOf(bold);
}

QTextOption option(double size)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(28 * unitSize / std::max(size, 1.0));
    return option;
}

const LineMetrics &lineMetrics(bool bold) { return faces()(bold).metrics; }

std::optional<double> widthBound(QStringView text, bool bold)
{
    const Advances &advances = faces()(bold).advances;
    double width = 0;
    for (const QChar c : text) {
        if (!inTable(c.unicode()))
            return std::nullopt;
        width += advances[c.unicode()];
    }
    return width + std::max<qsizetype>(text.size() - 1, 0) * pairMargin;
}

} // namespace Fonts
