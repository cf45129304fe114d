// The signatures are the first bytes each format's own description fixes: PNG (ISO/IEC 15948),
// JPEG's start-of-image marker, GIF87a/89a, "%PDF-", a ZIP local, empty or spanned archive header,
// and the OLE compound file header of Office 97-2003.
#include "import/listfile.h"

#include "import/textfile.h"

#include <QFileInfo>

#include <array>

namespace {

enum class Kind { picture, pdf, zip, ole, binary };

struct Signature {
    QByteArrayView bytes;
    Kind kind;
};

constexpr std::array signatures = {
    Signature{"\x89PNG\r\n\x1A\n", Kind::picture},
    Signature{"\xFF\xD8\xFF", Kind::picture},
    Signature{"GIF87a", Kind::picture},
    Signature{"GIF89a", Kind::picture},
    Signature{"%PDF-", Kind::pdf},
    Signature{"PK\x03\x04", Kind::zip},
    Signature{"PK\x05\x06", Kind::zip},
    Signature{"PK\x07\x08", Kind::zip},
    Signature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", Kind::ole},
};

// Spreadsheets are ZIP archives (Office Open XML, OpenDocument) or OLE files (Excel 97-2003).
constexpr std::array spreadsheetExtensions = {"xlsx", "xlsm", "xlsb", "xltx", "xltm", "xls", "xlt",
                                              "ods", "ots"};

// What the archive or OLE file holds, when its name says nothing: the workbook part of an .xlsx,
// the media type an .ods stores first, the workbook stream of an .xls (named in UTF-16).
bool holdsWorkbook(const QByteArray &bytes, Kind kind)
{
    if (kind == Kind::zip)
        return bytes.contains("xl/workbook") || bytes.contains("application/vnd.oasis.opendocument.spreadsheet");
    static const QByteArray workbook = QByteArrayLiteral("W\0o\0r\0k\0b\0o\0o\0k\0");
    static const QByteArray book = QByteArrayLiteral("B\0o\0o\0k\0");
    return bytes.contains(workbook) || bytes.contains(book);
}

bool spreadsheetName(const QString &name)
{
    const QString extension = QFileInfo(name).suffix().toLower();
    for (const char *known : spreadsheetExtensions)
        if (extension == QLatin1String(known))
            return true;
    return false;
}

// UTF-16 text has a zero byte in every other place; in text read byte by byte none belongs.
bool binary(const QByteArray &bytes)
{
    if (!bytes.contains('\0'))
        return false;
    const QByteArrayView view(bytes);
    const bool utf16 = view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")
                       || TextFile::utf16WithoutMarker(bytes).has_value();
    return !utf16;
}

QString sentence(Kind kind)
{
    switch (kind) {
    case Kind::picture:
        return QStringLiteral("This is a picture, not a CSV list.");
    case Kind::pdf:
        return QStringLiteral("This is a PDF document, not a CSV list.");
    case Kind::zip:
        return QStringLiteral("This is a compressed archive, not a CSV list.");
    case Kind::ole:
    case Kind::binary:
        break;
    }
    return QStringLiteral("This is not a text file, so it cannot be a CSV list.");
}

} // namespace

namespace ListFile {

std::optional<QString> refusal(const QByteArray &bytes, const QString &name)
{
    const QByteArrayView view(bytes);
    for (const Signature &signature : signatures) {
        if (!view.startsWith(signature.bytes))
            continue;
        const bool office = signature.kind == Kind::zip || signature.kind == Kind::ole;
        if (office && (spreadsheetName(name) || holdsWorkbook(bytes, signature.kind)))
            return QStringLiteral("This is a spreadsheet file, not a CSV list. In your spreadsheet program "
                                  "choose Save As and the CSV format.");
        return sentence(signature.kind);
    }
    if (binary(bytes))
        return sentence(Kind::binary);
    return std::nullopt;
}

} // namespace ListFile
