// The PDF file's syntax. Numbers are written through integers: formatting through the standard
// library or QString costs more than the drawing that needs them.
#include "pdffile.h"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

namespace Pdf {

void integer(std::string &out, long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void reference(std::string &out, Ref object)
{
    integer(out, object.number);
    out += " 0 R";
}

void hex(std::string &out, unsigned value, int digits)
{
    static constexpr char letters[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out.push_back(letters[(value >> shift) & 15]);
}

namespace {

// With the decimals known when compiled, the divisions by their power of ten become
// multiplications: a page of QR labels writes a million numbers.
template <int decimals>
void fixed(std::string &out, double value)
{
    constexpr long long scale = [] {
        long long power = 1;
        for (int i = 0; i < decimals; ++i)
            power *= 10;
        return power;
    }();
    // The bound is a double below 2^63, so that rounding it stays within long long.
    constexpr double bound = 9.2e18;
    long long scaled = std::isfinite(value) ? std::llround(std::clamp(value * double(scale), -bound, bound)) : 0;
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

} // namespace

void number(std::string &out, double value, int decimals)
{
    static constexpr void (*withDecimals[])(std::string &, double) = {
        fixed<0>, fixed<1>, fixed<2>, fixed<3>, fixed<4>, fixed<5>, fixed<6>, fixed<7>, fixed<8>, fixed<9>};
    withDecimals[std::clamp(decimals, 0, 9)](out, value);
}

// Level 5 of 12: on pages of QR labels it takes half of zlib's time at its level 5, for 5 % fewer
// bytes; level 6 costs 40 % more time for 3 % fewer bytes, level 4 saves little time.
Deflate::Deflate() : compressor(libdeflate_alloc_compressor(5))
{
    if (!compressor)
        throw std::bad_alloc();
}

Deflate::~Deflate() { libdeflate_free_compressor(compressor); }

std::string_view Deflate::operator()(std::string_view data)
{
    out.resize(libdeflate_zlib_compress_bound(compressor, data.size()));
    const size_t size = libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size());
    return std::string_view(out.data(), size);
}

File::File() { out.append("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n"); }

Ref File::reserve()
{
    offsets.push_back(-1);
    return {int(offsets.size())};
}

void File::begin(Ref n)
{
    offsets[size_t(n.number - 1)] = out.size();
    out.append(QByteArray::number(n.number)).append(" 0 obj\n");
}

void File::object(Ref n, std::string_view value)
{
    begin(n);
    out.append(value.data(), qsizetype(value.size())).append("\nendobj\n");
}

void File::stream(Ref n, std::string_view entries, std::string_view deflated)
{
    begin(n);
    out.append("<< /Length ").append(QByteArray::number(qsizetype(deflated.size())));
    out.append(" /Filter /FlateDecode ").append(entries.data(), qsizetype(entries.size()));
    out.append(" >>\nstream\n").append(deflated.data(), qsizetype(deflated.size()));
    out.append("\nendstream\nendobj\n");
}

QByteArray File::finish(Ref catalog)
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
    out.append(" /Root ").append(QByteArray::number(catalog.number)).append(" 0 R >>\nstartxref\n");
    out.append(QByteArray::number(xref)).append("\n%%EOF\n");
    return std::move(out);
}

} // namespace Pdf
