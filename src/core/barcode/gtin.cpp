// GTIN digits and the GS1 check digit (GS1 General Specs, section 7.9).
#include "barcode/gtin.h"
#include "barcode/codetext.h"

#include <QCoreApplication>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// How spreadsheets show a long number: ^[0-9]+([.,][0-9]+)?[eE]\+[0-9]+$ over the whole text,
// matched by hand because it runs for every GTIN code that is not plain digits.
bool isScientificNotation(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digitRun = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        return i > start;
    };
    if (!digitRun())
        return false;
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        if (!digitRun())
            return false;
    }
    if (i + 1 >= n || (text[i] != u'e' && text[i] != u'E') || text[i + 1] != u'+')
        return false;
    i += 2;
    return digitRun() && i == n;
}

} // namespace

namespace ExcelHints {

bool isScientific(const QString &code) { return isScientificNotation(CodeText::trimmed(code)); }

} // namespace ExcelHints

namespace EAN {

Digits digits(const QString &code)
{
    const QStringView text = CodeText::trimmed(code);
    if (text.isEmpty())
        throw BarcodeError::empty();
    Digits result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isDigit(c)) {
            // Spreadsheet damage is the likelier story, so it is told before "digits only".
            if (isScientificNotation(text))
                throw BarcodeError::excelShortened();
            const qsizetype length = c.isHighSurrogate() || (c == u'\r' && text.sliced(i).startsWith(u"\r\n")) ? 2 : 1;
            const QStringView character = text.sliced(i, std::min(length, text.size() - i));
            throw BarcodeError::notDigits(CodeText::unseenName(character) ? character.toString() : QString());
        }
        result.push_back(c.unicode() - u'0');
    }
    return result;
}

std::optional<DroppedZero> droppedZero(const QString &code, Symbology type)
{
    // Only the two retail types and ITF-14 can take a shortened number; the others need not pay
    // for reading the digits (a thrown error for every code that is not a number).
    if (type != Symbology::ean13 && type != Symbology::upca && type != Symbology::itf14)
        return std::nullopt;
    Digits read;
    try {
        read = digits(code);
    } catch (const BarcodeError &) {
        return std::nullopt;
    }
    // A GTIN-14 is often "0" and an EAN-13; without its 0 it still encodes, as a body with a new
    // check digit: another item.
    if (type == Symbology::itf14) {
        if (read.size() != 13 || GTIN::checkDigit(std::span(read).first(12)) != read[12])
            return std::nullopt;
        return DroppedZero::completeEAN13;
    }
    // With its 0 back in front the code is a full one whose last digit is its own check digit.
    const size_t full = type == Symbology::ean13 ? 13 : 12;
    if (read.size() != full - 1)
        return std::nullopt;
    Digits v{0};
    v.insert(v.end(), read.begin(), read.end());
    if (GTIN::checkDigit(std::span(v).first(full - 1)) != v.back())
        return std::nullopt;
    return DroppedZero::leadingZero;
}

QString hint(DroppedZero kind)
{
    switch (kind) {
    case DroppedZero::leadingZero:
        return QCoreApplication::translate("EAN", "Excel may have dropped a leading 0 \u2014 check this code.");
    case DroppedZero::completeEAN13:
        return QCoreApplication::translate("EAN", "These 13 digits are a complete EAN-13 code, so the ITF-14 code will "
                                                  "carry a new check digit. If a spreadsheet dropped a leading 0, use 0 "
                                                  "followed by these digits.");
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace EAN

namespace GTIN {

int checkDigit(std::span<const int> body)
{
    int sum = 0;
    for (size_t position = 0; position < body.size(); ++position)
        sum += body[body.size() - 1 - position] * (position % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

Digits complete(const QString &code, int length)
{
    Digits result = EAN::digits(code);
    const auto count = static_cast<int>(result.size());
    if (count == length - 1) {
        result.push_back(checkDigit(result));
        return result;
    }
    if (count == length) {
        const int expected = checkDigit(std::span(result).first(result.size() - 1));
        if (expected != result.back())
            throw BarcodeError::badCheckDigit(expected);
        return result;
    }
    throw BarcodeError::wrongLength(length);
}

QString text(const Digits &digits)
{
    QString result(static_cast<qsizetype>(digits.size()), Qt::Uninitialized);
    for (size_t i = 0; i < digits.size(); ++i)
        result[i] = QChar(u'0' + digits[i]);
    return result;
}

} // namespace GTIN
