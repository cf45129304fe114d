#include "import/listreading.h"

#include "import/listfile.h"

namespace ListReading {

Result read(const Pieces &pieces, const QString &name, const Rows::Enough &enough)
{
    ListFile::Check check;
    TextFile::Survey survey;
    if (!pieces([&](QByteArrayView piece) {
            check.add(piece);
            survey.add(piece);
        }))
        return {.problem = Problem::unreadable};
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

Result read(const QByteArray &bytes, const QString &name, const Rows::Enough &enough)
{
    return read(
        [&](const OnPiece &onPiece) {
            onPiece(bytes);
            return true;
        },
        name, enough);
}

File readFile(const QString &path, const Rows::Enough &enough)
{
    RegularFile::Pieces file(path);
    if (file.status().problem)
        return {{.problem = Problem::unreadable}, file.status()};
    const auto each = [&](const OnPiece &onPiece) { return file.each(pieceSize, onPiece); };
    Result list = read(each, path, enough);
    return {std::move(list), file.status()};
}

} // namespace ListReading
