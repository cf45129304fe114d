#include "import/listreading.h"

#include "import/listfile.h"
#include "import/workbook.h"

namespace ListReading {

namespace {

// A ZIP archive is read whole (it is at most RegularFile::sizeLimit, and far less inflated).
Result readArchive(const Pieces &pieces, const QString &name, const ListFile::Check &check,
                   const Rows::Enough &enough, const Choices &choices)
{
    QByteArray bytes;
    if (!pieces([&](QByteArrayView piece) { bytes.append(piece); }))
        return {.problem = Problem::unreadable};
    if (std::optional<Workbook::Result> book = Workbook::read(bytes, choices.worksheet, enough)) {
        if (book->refusal)
            return {.problem = Problem::refused, .refusal = *book->refusal, .worksheets = book->worksheets};
        return {.imported = std::move(book->imported), .worksheet = book->worksheet, .worksheets = book->worksheets};
    }
    if (check.spreadsheet(name) && !Workbook::opens(bytes))
        return {.problem = Problem::refused, .refusal = Workbook::sentence(Workbook::Problem::damaged, {}, {})};
    return {.problem = Problem::refused, .refusal = check.refusal(name).value_or(QString())};
}

} // namespace

Result read(const Pieces &pieces, const QString &name, const Rows::Enough &enough, const Choices &choices)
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
        return readArchive(pieces, name, check, enough, choices);
    if (auto refusal = check.refusal(name))
        return {.problem = Problem::refused, .refusal = std::move(*refusal)};
    const auto reading = survey.reading();
    if (!reading)
        return {.problem = Problem::noEncoding};

    TextFile::Decoder decoder(*reading);
    Rows::Reader reader(enough);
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
    Result list = read(each, path, enough, choices);
    return {std::move(list), file.status()};
}

} // namespace ListReading
