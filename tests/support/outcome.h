// Encoder outcomes as text, so that a failing comparison shows the modules or the message.
#pragma once

#include "barcode/encoded.h"

#include <QString>

#include <vector>

namespace TestSupport {

// Modules as "1" (dark) and "0" (light).
inline QString bits(const std::vector<bool> &modules)
{
    QString result;
    for (const bool dark : modules)
        result.append(dark ? u'1' : u'0');
    return result;
}

// The message of the BarcodeError the call throws, or an empty text when it returns.
template <class Call>
QString failure(Call &&call)
{
    try {
        call();
    } catch (const BarcodeError &error) {
        return error.errorDescription();
    }
    return {};
}

} // namespace TestSupport
