// The PDF file's syntax. Numbers are written through integers: formatting through the standard
// library or QString costs more than the drawing that needs them.
#include "pdffile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Pdf {

void integer(std::string &out, long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void hex(std::string &out, unsigned value, int digits)
{
    static constexpr char letters[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out.push_back(letters[(value >> shift) & 15]);
}

void number(std::string &out, double value, int decimals)
{
    static constexpr long long powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                           100000000, 1000000000};
    const long long scale = powers[decimals];
    long long scaled = std::isfinite(value) ? std::llround(value * double(scale)) : 0;
    if (scaled < 0) {
        out.push_back('-');
        scaled = -scaled;
    }
    integer(out, scaled / scale);
    long long fraction = scaled % scale;
    if (fraction == 0)
        return;
    int places = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    char digits[16];
    for (int i = places - 1; i >= 0; --i) {
        digits[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    out.push_back('.');
    out.append(digits, size_t(places));
}

// Level 5 of 9: on label pages it costs a fifth less time than zlib's default of 6 for a
// tenth more bytes.
Deflate::Deflate() { deflateInit(&stream, 5); }

Deflate::~Deflate() { deflateEnd(&stream); }

std::string_view Deflate::operator()(std::string_view data)
{
    deflateReset(&stream);
    out.resize(deflateBound(&stream, uLong(data.size())));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    return std::string_view(out.data(), out.size() - stream.avail_out);
}

File::File() { out.append("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n"); }

int File::reserve()
{
    offsets.push_back(-1);
    return int(offsets.size());
}

void File::begin(int n)
{
    offsets[size_t(n - 1)] = out.size();
    out.append(QByteArray::number(n)).append(" 0 obj\n");
}

void File::object(int n, std::string_view value)
{
    begin(n);
    out.append(value.data(), qsizetype(value.size())).append("\nendobj\n");
}

void File::stream(int n, std::string_view entries, std::string_view deflated)
{
    begin(n);
    out.append("<< /Length ").append(QByteArray::number(qsizetype(deflated.size())));
    out.append(" /Filter /FlateDecode ").append(entries.data(), qsizetype(entries.size()));
    out.append(" >>\nstream\n").append(deflated.data(), qsizetype(deflated.size()));
    out.append("\nendstream\nendobj\n");
}

QByteArray File::finish(int catalog)
{
    const qint64 xref = out.size();
    out.append("xref\n0 ").append(QByteArray::number(qsizetype(offsets.size() + 1))).append("\n");
    out.append("0000000000 65535 f \n");
    char entry[24];
    for (const qint64 offset : offsets) {
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        out.append(entry, 20);
    }
    out.append("trailer\n<< /Size ").append(QByteArray::number(qsizetype(offsets.size() + 1)));
    out.append(" /Root ").append(QByteArray::number(catalog)).append(" 0 R >>\nstartxref\n");
    out.append(QByteArray::number(xref)).append("\n%%EOF\n");
    return std::move(out);
}

} // namespace Pdf
