// The run of ASCII bytes at the start of some bytes, found a word at a time: most bytes of most
// lists are ASCII, and whoever reads them byte by byte skips such runs.
#pragma once

#include <QtGlobal>

#include <cstring>

namespace Ascii {

inline qsizetype runLength(const unsigned char *in, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, in + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < n && in[i] < 0x80)
        ++i;
    return i;
}

} // namespace Ascii
