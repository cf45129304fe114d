// Writing a PDF file of our own: numbers in PDF syntax, Flate-compressed streams and numbered
// objects with their cross-reference table.
#pragma once

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

namespace Pdf {

// Appends the value with at most `decimals` decimals and no trailing zeros.
void number(std::string &out, double value, int decimals = 6);
void integer(std::string &out, long long value);
// Appends the value as `digits` hexadecimal digits.
void hex(std::string &out, unsigned value, int digits);

// The pieces one after another (std::string's operator+ trips a false warning of GCC 12).
template <class... Pieces>
std::string concat(const Pieces &...pieces)
{
    std::string out;
    (out.append(std::string_view(pieces)), ...);
    return out;
}

// Flate (zlib format) compression that keeps its compressor and output buffer from one stream to
// the next. libdeflate compresses whole buffers, which is all a content stream is, in about
// two thirds of zlib's time and to fewer bytes.
class Deflate {
public:
    Deflate();
    ~Deflate();
    Deflate(const Deflate &) = delete;
    Deflate &operator=(const Deflate &) = delete;
    // The data compressed; valid until the next call.
    std::string_view operator()(std::string_view data);

private:
    libdeflate_compressor *compressor;
    std::string out;
};

class File {
public:
    File(); // writes the header
    // Reserves the next object number; objects may be written in any order.
    int reserve();
    // Writes object n with its value.
    void object(int n, std::string_view value);
    // Writes object n as a stream of compressed data; `entries` are further dictionary entries.
    void stream(int n, std::string_view entries, std::string_view deflated);
    // Appends the cross-reference table and trailer and gives the file.
    QByteArray finish(int catalog);

private:
    void begin(int n);
    QByteArray out;
    std::vector<qint64> offsets; // by object number - 1; -1 until written
};

} // namespace Pdf
