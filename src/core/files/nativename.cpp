#include "files/nativename.h"

#include <QDir>

#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char16_t firstEscape = 0xDC80, lastEscape = 0xDCFF;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 when there is none:
// no overlong forms, no surrogates, nothing past U+10FFFF.
qsizetype sequence(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char least = 0x80, most = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = lead == 0xE0 ? 0xA0 : 0x80;
        most = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = lead == 0xF0 ? 0x90 : 0x80;
        most = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || at(1) < least || at(1) > most)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!continuation(at(i)))
            return 0;
    return length;
}

} // namespace

namespace NativeName {

QString decode(QByteArrayView bytes)
{
    QString name;
    qsizetype valid = 0; // the start of the run of valid UTF-8 not yet decoded
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (const qsizetype length = sequence(bytes.sliced(i))) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(valid, i - valid));
        name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
        valid = ++i;
    }
    name += QString::fromUtf8(bytes.sliced(valid));
    return name;
}

QByteArray encode(const QString &name)
{
    QByteArray bytes;
    qsizetype text = 0; // the start of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (unit < firstEscape || unit > lastEscape || paired)
            continue;
        bytes += name.sliced(text, i - text).toUtf8();
        bytes += char(unit - 0xDC00);
        text = i + 1;
    }
    bytes += name.sliced(text).toUtf8();
    return bytes;
}

QString absolute(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    char *folder = ::getcwd(nullptr, 0);
    if (!folder)
        return QDir::cleanPath(path);
    const QString here = decode(folder);
    std::free(folder);
    return QDir::cleanPath(here + QLatin1Char('/') + path);
}

QStringList arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list.append(decode(argv[i]));
    return list;
}

} // namespace NativeName
