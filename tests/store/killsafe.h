// The documents that the kill test's child saves one after another, shared by the child and the
// test so that the test knows exactly which bytes each complete save leaves on disk.
#pragma once

#include "doc/model.h"

namespace KillSafe {

// Generation n: a list whose length and texts vary with n, so that a file cut short or mixed
// from two saves cannot pass for a complete one. Ids are derived from n, so the bytes are fixed.
inline LabelDoc generation(int n)
{
    static const QUuid space = QUuid::fromString(u"9B4D1C4E-2F0A-4C55-9E51-6A0D3C2B7F10");
    LabelDoc doc;
    const int rows = 1 + n % 37;
    for (int i = 0; i < rows; ++i) {
        LabelRow row;
        row.id = QUuid::createUuidV5(space, QStringLiteral("%1/%2").arg(n).arg(i));
        row.code = QStringLiteral("G%1-%2").arg(n).arg(i);
        row.text = QString(1 + (n * 7 + i) % 90, QChar(u'a' + i % 26));
        row.quantity = 1 + (n + i) % 1000;
        doc.rows.append(row);
    }
    doc.start = 1 + n % 21;
    return doc;
}

} // namespace KillSafe
