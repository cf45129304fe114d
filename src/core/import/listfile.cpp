// The signatures are the first bytes each format's own description fixes: PNG (ISO/IEC 15948),
// JPEG's start-of-image marker, GIF87a/89a, "%PDF-", a ZIP local, empty or spanned archive header,
// and the OLE compound file header of Office 97-2003.
#include "import/listfile.h"

#include <QCoreApplication>

#include "import/textfile.h"

#include <QFileInfo>

#include <algorithm>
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
const QByteArrayView zipWorkbooks[] = {"xl/workbook", "application/vnd.oasis.opendocument.spreadsheet"};
const QByteArrayView oleWorkbooks[] = {QByteArrayView("W\0o\0r\0k\0b\0o\0o\0k\0", 16),
                                       QByteArrayView("B\0o\0o\0k\0", 8)};
// Enough bytes of a piece's end to hold all but the last byte of any of those names.
constexpr qsizetype tailSize = 45;

bool holdsAny(QByteArrayView bytes, const QByteArrayView (&names)[2])
{
    return bytes.contains(names[0]) || bytes.contains(names[1]);
}

bool spreadsheetName(const QString &name)
{
    const QString extension = QFileInfo(name).suffix().toLower();
    for (const char *known : spreadsheetExtensions)
        if (extension == QLatin1String(known))
            return true;
    return false;
}

QString sentence(Kind kind)
{
    switch (kind) {
    case Kind::picture:
        return QCoreApplication::translate("ListFile", "This is a picture, not a CSV list.");
    case Kind::pdf:
        return QCoreApplication::translate("ListFile", "This is a PDF document, not a CSV list.");
    case Kind::zip:
        return QCoreApplication::translate("ListFile", "This is a compressed archive, not a CSV list.");
    case Kind::ole:
    case Kind::binary:
        break;
    }
    return QCoreApplication::translate("ListFile", "This is not a text file, so it cannot be a CSV list.");
}

} // namespace

namespace ListFile {

std::optional<QString> refusal(const QByteArray &bytes, const QString &name)
{
    Check check;
    check.add(bytes);
    return check.refusal(name);
}

void Check::add(QByteArrayView piece)
{
    // The first bytes tell a signature and UTF-16.
    using TextFile::headSize;
    if (m_head.size() < headSize)
        m_head.append(piece.first(std::min(piece.size(), headSize - m_head.size())));
    m_zeroByte = m_zeroByte || piece.contains('\0');
    // Only an archive or Office file is searched, which its first bytes tell.
    const QByteArrayView head(m_head);
    const bool zip = head.size() < 4 || head.startsWith("PK");
    const bool ole = head.size() < 8 || head.startsWith("\xD0\xCF\x11\xE0");
    if (!zip && !ole)
        return;
    QByteArray joint = m_tail;
    joint.append(piece.first(std::min(piece.size(), tailSize)));
    m_zipWorkbook = m_zipWorkbook || holdsAny(joint, zipWorkbooks) || holdsAny(piece, zipWorkbooks);
    m_oleWorkbook = m_oleWorkbook || holdsAny(joint, oleWorkbooks) || holdsAny(piece, oleWorkbooks);
    joint = m_tail;
    joint.append(piece.last(std::min(piece.size(), tailSize)));
    m_tail = joint.last(std::min(joint.size(), tailSize));
}

bool Check::archive() const { return QByteArrayView(m_head).startsWith("PK\x03\x04"); }

bool Check::spreadsheet(const QString &name) const
{
    const QByteArrayView head(m_head);
    return (head.startsWith("PK") && (m_zipWorkbook || spreadsheetName(name)))
        || (head.startsWith("\xD0\xCF\x11\xE0") && (m_oleWorkbook || spreadsheetName(name)));
}

std::optional<QString> Check::refusal(const QString &name) const
{
    const QByteArrayView view(m_head);
    for (const Signature &signature : signatures) {
        if (!view.startsWith(signature.bytes))
            continue;
        const bool workbook = signature.kind == Kind::zip ? m_zipWorkbook : m_oleWorkbook;
        const bool office = signature.kind == Kind::zip || signature.kind == Kind::ole;
        if (office && (spreadsheetName(name) || workbook))
            return QCoreApplication::translate("ListFile", "This is a spreadsheet file, not a CSV list. In your spreadsheet program "
                                  "choose Save As and the CSV format.");
        return sentence(signature.kind);
    }
    // UTF-16 text has a zero byte in every other place; in text read byte by byte none belongs.
    if (m_zeroByte && !TextFile::looksLikeUtf16(m_head))
        return sentence(Kind::binary);
    return std::nullopt;
}

} // namespace ListFile
