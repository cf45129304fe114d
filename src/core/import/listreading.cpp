#include "import/listreading.h"

#include "import/listfile.h"
#include "import/workbook.h"

namespace ListReading {

namespace {

// A ZIP archive is read whole (it is at most RegularFile::sizeLimit, and far less inflated).
Result readArchive(const Pieces &pieces, const QString &name, const ListFile::Check &check,
                   const Rows::Enough &enough, const Choices &choices, qint64 mostRows)
{
    QByteArray bytes;
    if (!pieces([&](QByteArrayView piece) { bytes.append(piece); }))
        return {.problem = Problem::unreadable};
    if (std::optional<Workbook::Result> book = Workbook::read(bytes, {choices.worksheet, choices.layout, mostRows}, enough)) {
        if (book->refusal)
            return {.problem = Problem::refused, .refusal = *book->refusal, .worksheets = book->worksheets};
        return {.imported = std::move(book->imported), .worksheet = book->worksheet, .worksheets = book->worksheets};
    }
    if (check.spreadsheet(name) && !Workbook::opens(bytes))
        return {.problem = Problem::refused, .refusal = Workbook::sentence(Workbook::Problem::damaged, {}, {})};
    return {.problem = Problem::refused, .refusal = check.refusal(name).value_or(QString())};
}

// The reading of an encoding the user chose: its byte order mark passed over when the file
// starts with one, UTF-16's byte order that of the mark or of the zero bytes.
TextFile::Reading readingIn(TextFile::Encoding encoding, QByteArrayView head)
{
    using TextFile::Encoding;
    TextFile::Reading reading{.encoding = encoding};
    if (encoding == Encoding::utf16) {
        if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
            reading.order = head.startsWith("\xFE") ? TextFile::ByteOrder::bigEndian : TextFile::ByteOrder::littleEndian;
            reading.marker = 2;
        } else {
            reading.order = TextFile::utf16WithoutMarker(head).value_or(TextFile::ByteOrder::littleEndian);
        }
    } else if ((encoding == Encoding::utf8 || encoding == Encoding::utf8WithStrayBytes) && head.startsWith("\xEF\xBB\xBF")) {
        reading.marker = 3;
    }
    return reading;
}

Result readList(const Pieces &pieces, const QString &name, const Rows::Enough &enough, const Choices &choices,
                qint64 mostRows)
{
    ListFile::Check check;
    TextFile::Survey survey;
    if (!pieces([&](QByteArrayView piece) {
            check.add(piece);
            // An archive is no text: its bytes tell no encoding.
            if (!check.archive())
                survey.add(piece);
        }))
        return {.problem = Problem::unreadable};
    if (check.archive())
        return readArchive(pieces, name, check, enough, choices, mostRows);
    if (auto refusal = check.refusal(name))
        return {.problem = Problem::refused, .refusal = std::move(*refusal)};
    const auto reading = choices.encoding ? readingIn(*choices.encoding, check.head()) : survey.reading();
    if (!reading)
        return {.problem = Problem::noEncoding};

    TextFile::Decoder decoder(*reading);
    Rows::Reader reader(enough, choices.layout);
    // One piece's text at a time, its room reused.
    QString text;
    if (!pieces([&](QByteArrayView piece) {
            text.resize(0);
            decoder.add(piece, text);
            reader.add(text);
        }))
        return {.problem = Problem::unreadable};
    text.resize(0);
    decoder.finish(text);
    reader.add(text);
    return {.imported = reader.finish(), .reading = reading, .repairs = decoder.repairs()};
}

// The first bytes of a text list up to the end of a line (a line of UTF-16, when they are).
QByteArray headOf(QByteArray bytes)
{
    if (TextFile::looksLikeUtf16(bytes)) {
        const bool bigEndian = bytes.startsWith("\xFE\xFF");
        const QByteArrayView lineEnd = bigEndian ? QByteArrayView("\0\n", 2) : QByteArrayView("\n\0", 2);
        qsizetype end = bytes.size() & ~qsizetype(1);
        while (end >= 2 && QByteArrayView(bytes).sliced(end - 2, 2) != lineEnd)
            end -= 2;
        bytes.truncate(end);
    } else {
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    }
    return bytes;
}

} // namespace

Result read(const Pieces &pieces, const QString &name, const Rows::Enough &enough, const Choices &choices)
{
    return readList(pieces, name, enough, choices, 0);
}

Result read(const QByteArray &bytes, const QString &name, const Rows::Enough &enough, const Choices &choices)
{
    return read(
        [&](const OnPiece &onPiece) {
            onPiece(bytes);
            return true;
        },
        name, enough, choices);
}

File readFile(const QString &path, const Rows::Enough &enough, const Choices &choices)
{
    RegularFile::Pieces file(path);
    if (file.status().problem)
        return {{.problem = Problem::unreadable}, file.status()};
    const auto each = [&](const OnPiece &onPiece) { return file.each(pieceSize, onPiece); };
    Result list = readList(each, path, enough, choices, 0);
    return {std::move(list), file.status()};
}

} // namespace ListReading

namespace ListReading {

File previewFile(const QString &path, qsizetype rows, const Choices &choices)
{
    RegularFile::Pieces file(path);
    if (file.status().problem)
        return {{.problem = Problem::unreadable}, file.status()};
    QByteArray head;
    const auto append = [&](QByteArrayView piece) { head.append(piece); };
    if (!file.each(previewBytes, append, previewBytes))
        return {{.problem = Problem::unreadable}, file.status()};
    // A workbook is read whole, its archive's directory being at its end.
    const bool archive = head.startsWith("PK\x03\x04");
    if (archive) {
        head.clear();
        if (!file.each(pieceSize, append))
            return {{.problem = Problem::unreadable}, file.status()};
    } else if (head.size() == previewBytes) {
        head = headOf(head);
    }
    const auto each = [&](const OnPiece &onPiece) {
        onPiece(head);
        return true;
    };
    const Rows::Enough enough = [rows](const QList<LabelRow> &kept) { return kept.size() >= rows; };
    // A workbook's rows with content: a title and a heading may come before the rows.
    return {readList(each, path, enough, choices, rows + 5), file.status()};
}

} // namespace ListReading
