// ZPL's ~DG command: "~DGname,total bytes,bytes per row," then the rows as hexadecimal digits.
// Within a row, G..Y repeat the next digit 1..19 times and g..z add 20..400 repeats; ","
// fills the rest of the row with 0, "!" with F, and ":" repeats the previous row.
#include "zpl.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

struct Reader {
    const QByteArray &text;
    qsizetype at;

    bool atEnd() const { return at >= text.size(); }
    char peek() const { return text.at(at); }

    std::optional<int> number()
    {
        const qsizetype comma = text.indexOf(',', at);
        if (comma < 0)
            return std::nullopt;
        bool ok = false;
        const int value = text.mid(at, comma - at).trimmed().toInt(&ok);
        at = comma + 1;
        return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
    }

    // The row's hexadecimal digits, or none when the data ends early or holds something else.
    std::optional<QByteArray> row(int digits, const QByteArray &previous)
    {
        QByteArray result;
        int repeat = 0;
        while (result.size() < digits) {
            if (atEnd())
                return std::nullopt;
            const char c = text.at(at++);
            if (c == '\n' || c == '\r')
                continue;
            if (c >= 'G' && c <= 'Y') {
                repeat += c - 'G' + 1;
            } else if (c >= 'g' && c <= 'z') {
                repeat += (c - 'g' + 1) * 20;
            } else if (c == ',' || c == '!') {
                result.append(digits - result.size(), c == ',' ? '0' : 'F');
            } else if (c == ':' && result.isEmpty() && previous.size() == digits) {
                result = previous;
            } else if (std::isxdigit(static_cast<unsigned char>(c))) {
                result.append(std::max(repeat, 1), c);
                repeat = 0;
            } else {
                return std::nullopt;
            }
        }
        return result.size() == digits ? std::optional<QByteArray>(result) : std::nullopt;
    }
};

std::optional<QImage> graphic(Reader &reader)
{
    const qsizetype comma = reader.text.indexOf(',', reader.at);
    if (comma < 0)
        return std::nullopt;
    reader.at = comma + 1; // past the graphic's name
    const std::optional<int> total = reader.number();
    const std::optional<int> perRow = reader.number();
    if (!total || !perRow || *total % *perRow != 0)
        return std::nullopt;
    const int rows = *total / *perRow;
    QImage picture(*perRow * 8, rows, QImage::Format_Mono);
    // Set bits are dark, as on the printer.
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QByteArray previous;
    for (int y = 0; y < rows; ++y) {
        const std::optional<QByteArray> hex = reader.row(*perRow * 2, previous);
        if (!hex)
            return std::nullopt;
        const QByteArray bytes = QByteArray::fromHex(*hex);
        std::copy(bytes.begin(), bytes.end(), picture.scanLine(y));
        previous = *hex;
    }
    return picture;
}

} // namespace

namespace TestSupport {

QList<QImage> zplGraphics(const QByteArray &zpl)
{
    QList<QImage> result;
    Reader reader{zpl, 0};
    while ((reader.at = zpl.indexOf("~DG", reader.at)) >= 0) {
        const std::optional<QImage> picture = graphic(reader);
        if (!picture)
            break;
        result.append(*picture);
    }
    return result;
}

} // namespace TestSupport
