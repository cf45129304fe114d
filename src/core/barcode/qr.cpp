// QR codes of typed text: the bytes it is sent as and their limit.
#include "barcode/qr.h"
#include "barcode/codetext.h"
#include "barcode/qrencode.h"

namespace {

const qsizetype maxBytes = 2000;

} // namespace

namespace QR {

ModuleMatrix matrix(const QString &typed)
{
    // A zero-width space pasted before a web address would break the link on a phone.
    const QStringView text = CodeText::withoutInvisibleEnds(typed);
    if (text.isEmpty())
        throw BarcodeError::empty();
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > maxBytes)
        throw BarcodeError::tooLong();
    return encodeBytes(utf8);
}

} // namespace QR
