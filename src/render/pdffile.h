// Writing a PDF file of our own: numbers in PDF syntax, Flate-compressed streams and numbered
// objects with their cross-reference table.
#pragma once

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

namespace Pdf {

// Appends the value with at most `decimals` (0 to 9) decimals and no trailing zeros. Its range
// is what 64-bit integers hold in units of the last decimal: ±9.2e12 at 6 decimals, far beyond
// any page; a value beyond it is written as that bound, anything not finite as 0.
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
// the next. libdeflate compresses whole buffers, which is all a content stream is, faster than
// zlib and to fewer bytes (its level and what it gains are told where it is made).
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

// An object of the file, by its number.
struct Ref {
    int number = 0;
};
// Appends the reference to the object, "n 0 R".
void reference(std::string &out, Ref object);

class File {
public:
    File(); // writes the header
    // Reserves the next object number; objects may be written in any order.
    Ref reserve();
    // Writes the object with its value.
    void object(Ref n, std::string_view value);
    // Writes the object as a stream of compressed data; `entries` are further dictionary entries.
    void stream(Ref n, std::string_view entries, std::string_view deflated);
    // Appends the cross-reference table and trailer and gives the file.
    QByteArray finish(Ref catalog);

private:
    void begin(Ref n);
    QByteArray out;
    std::vector<qint64> offsets; // by object number - 1; -1 until written
};

} // namespace Pdf
