// Writes by hand rather than through QJsonDocument, which would sort the keys and print
// doubles with 17 digits.
#include "doc/docfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

namespace {

// Works on the UTF-8 bytes: only quotes, backslashes and control characters are escaped, and text
// beyond ASCII goes out as it is. escapedMarks() deals with the marks left raw inside a string
// when the file is read back.
void writeString(QByteArray &out, const QString &text)
{
    out += '"';
    // Qt's reader drops a byte order mark that begins a string, so a leading one is escaped.
    const bool markFirst = text.startsWith(QChar(0xFEFF));
    if (markFirst)
        out += "\\ufeff";
    for (const char c : text.sliced(markFirst ? 1 : 0).toUtf8()) {
        // Plain char may be signed, and a byte such as 0xC3 would then be negative and pass the
        // test for control characters below.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (u < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// JSON has no literal for a non-finite number, so those are written as strings, in the exact
// spellings that number() accepts.
void writeDouble(QByteArray &out, double value)
{
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        // Without a precision, to_chars gives the shortest digits that read back to the same
        // double, so 0.1 stays 0.1. The longest such text is 24 characters, so the buffer
        // suffices. No null is written, hence the length passed to append.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr - buffer);
    }
}

// The name goes out unescaped, so it must be plain ASCII without quotes or backslashes. The first
// key of an object passes true, or a comma would follow the brace.
void key(QByteArray &out, const char *name, bool first = false)
{
    if (!first)
        out += ',';
    out += '"';
    out += name;
    out += "\":";
}

// The comma operator keeps each key and its value in one statement, key first. The names must
// match those in sheetFrom(), which ignores a key it does not know.
void writeSheet(QByteArray &out, const SheetSpec &s)
{
    out += '{';
    key(out, "id", true), writeString(out, s.id);
    key(out, "name"), writeString(out, s.name);
    key(out, "pageWidth"), writeDouble(out, s.pageWidth);
    key(out, "pageHeight"), writeDouble(out, s.pageHeight);
    key(out, "columns"), out += QByteArray::number(s.columns);
    key(out, "rows"), out += QByteArray::number(s.rows);
    key(out, "labelWidth"), writeDouble(out, s.labelWidth);
    key(out, "labelHeight"), writeDouble(out, s.labelHeight);
    key(out, "top"), writeDouble(out, s.top);
    key(out, "left"), writeDouble(out, s.left);
    key(out, "gapX"), writeDouble(out, s.gapX);
    key(out, "gapY"), writeDouble(out, s.gapY);
    out += '}';
}

// encodedSize() measures rows with this same function, so a change here keeps its count right as
// long as rows stay separated by one comma.
void writeRow(QByteArray &out, const LabelRow &row)
{
    out += '{';
    key(out, "id", true), writeString(out, row.id.toString(QUuid::WithoutBraces).toUpper());
    key(out, "code"), writeString(out, row.code);
    key(out, "text"), writeString(out, row.text);
    key(out, "quantity"), out += QByteArray::number(row.quantity);
    // A row without its own type gets no key, and rowFrom() then leaves it unset again.
    if (row.symbology)
        key(out, "symbology"), writeString(out, Symbologies::storedName(*row.symbology));
    out += '}';
}

// A JSON number that is a whole number, as an integer; anything else is the wrong type.
std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // 3.0 gives 3, while 2.5 is refused. The bounds lie just inside the 64-bit range, about
    // 9.22e18, because casting a double beyond it is undefined.
    if (d != std::floor(d) || d < -9.2e18 || d > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(d);
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampedInt(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

// Only the three spellings of writeDouble() count among strings; "12" in quotes is no number.
std::optional<double> number(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        const QString s = value.toString();
        if (s == u"Infinity")
            return std::numeric_limits<double>::infinity();
        if (s == u"-Infinity")
            return -std::numeric_limits<double>::infinity();
        if (s == u"NaN")
            return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

// Like the other read functions, leaves the field as it was when the key is missing or its value
// has the wrong type. The caller's default therefore survives.
void readString(const QJsonObject &o, const char *name, QString &field)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isString())
        field = v.toString();
}

void readNumber(const QJsonObject &o, const char *name, double &field)
{
    if (const auto v = number(o.value(QLatin1String(name))))
        field = *v;
}

void readInt(const QJsonObject &o, const char *name, int &field)
{
    if (const auto v = integer(o.value(QLatin1String(name))))
        field = clampedInt(*v);
}

void readBool(const QJsonObject &o, const char *name, bool &field)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isBool())
        field = v.toBool();
}

std::optional<QUuid> uuid(const QJsonValue &value)
{
    // Accepts either case but no braces, the form writeRow() produces. Compiled once, since it
    // runs for every row.
    static const QRegularExpression form(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!value.isString() || !form.match(value.toString()).hasMatch())
        return std::nullopt;
    return QUuid::fromString(value.toString());
}

// Qt's reader drops a raw U+FEFF that begins a string, taking it for a byte order mark, and
// keeps the escaped form; raw ones within strings are escaped first, so both read the same.
QByteArray escapedMarks(const QByteArray &bytes)
{
    static const QByteArray mark = "\xEF\xBB\xBF";
    if (!bytes.contains(mark))
        return bytes;
    QByteArray out;
    // Each mark grows from three bytes to six, so the spare 64 cover 21 marks before the buffer
    // has to grow.
    out.reserve(bytes.size() + 64);
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString && c == '\\' && i + 1 < bytes.size()) {
            out += c;
            out += bytes[++i];
            continue;
        }
        // Only marks within strings are rewritten; an escape elsewhere would not be JSON. The
        // loop's own step passes the third byte of the mark.
        if (inString && QByteArrayView(bytes).sliced(i).startsWith(mark)) {
            out += "\\ufeff";
            i += mark.size() - 1;
            continue;
        }
        if (c == '"')
            inString = !inString;
        out += c;
    }
    return out;
}

} // namespace

namespace DocFile {

QByteArray encode(const LabelDoc &doc)
{
    QByteArray out;
    // Only an estimate to save reallocations; longer rows still fit, as the array grows.
    out.reserve(256 + doc.rows.size() * 96);
    out += '{';
    key(out, "rows", true);
    out += '[';
    for (qsizetype i = 0; i < doc.rows.size(); ++i) {
        if (i > 0)
            out += ',';
        writeRow(out, doc.rows[i]);
    }
    out += ']';
    key(out, "symbology"), writeString(out, Symbologies::storedName(doc.symbology));
    key(out, "sheetID"), writeString(out, doc.sheetID);
    key(out, "custom"), writeSheet(out, doc.custom);
    key(out, "start"), out += QByteArray::number(doc.start);
    key(out, "showText"), out += doc.showText ? "true" : "false";
    key(out, "borders"), out += doc.borders ? "true" : "false";
    // Written only when set, so that a document for any printer reads as before.
    if (doc.printerDPI)
        key(out, "printerDPI"), out += QByteArray::number(*doc.printerDPI);
    out += '}';
    return out;
}

qint64 encodedSize(const LabelDoc &doc, const QList<LabelRow> &added)
{
    // The rows are emptied in a copy, so the encoded settings include the brackets of an empty
    // list and the caller's document stays whole.
    LabelDoc settings = doc;
    settings.rows = {};
    qint64 size = encode(settings).size();
    QByteArray row;
    for (const QList<LabelRow> *rows : {&doc.rows, &added}) {
        for (const LabelRow &r : *rows) {
            // Unlike clear(), this keeps the allocated buffer for the next row.
            row.resize(0);
            writeRow(row, r);
            size += row.size() + 1; // and the comma before the next
        }
    }
    // The last row has no comma after it, so one byte comes off. Settings of 200 bytes with rows
    // of 100 and 120 give 200 + 101 + 121 - 1 = 421. Without rows nothing was added, and nothing
    // is taken off.
    return doc.rows.isEmpty() && added.isEmpty() ? size : size - 1;
}

std::optional<LabelDoc> decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(escapedMarks(bytes), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return std::nullopt;
    return docFrom(json.object());
}

// Starts from a default document and overwrites only what the object holds in a usable form, so an
// empty object gives the defaults.
LabelDoc docFrom(const QJsonObject &o)
{
    LabelDoc doc;
    // Elements of "rows" that are not objects are passed over; the objects among them are
    // still read, so a damaged entry costs only itself.
    const QJsonValue rows = o.value(QLatin1String("rows"));
    if (rows.isArray()) {
        const QJsonArray array = rows.toArray();
        doc.rows.reserve(array.size());
        // Results and deletion are looked up by id, so a repeated id (a hand-edited file, two
        // files pasted together) would make two rows one; the later row gets a fresh id.
        QSet<QUuid> seen;
        seen.reserve(array.size());
        for (const QJsonValue &element : array) {
            if (!element.isObject())
                continue;
            LabelRow row = rowFrom(element.toObject());
            // Also covers rows whose id was missing or malformed, which keep the one a new
            // LabelRow has. The new id is tested again before it is recorded.
            while (seen.contains(row.id))
                row.id = QUuid::createUuid();
            seen.insert(row.id);
            doc.rows.append(std::move(row));
        }
    }
    const QJsonValue type = o.value(QLatin1String("symbology"));
    // A name that is not known becomes code128, while a missing key keeps the document's default.
    if (type.isString())
        doc.symbology = Symbologies::fromStoredName(type.toString()).value_or(Symbology::code128);
    readString(o, "sheetID", doc.sheetID);
    const QJsonValue custom = o.value(QLatin1String("custom"));
    if (custom.isObject())
        doc.custom = sheetFrom(custom.toObject());
    // Limited only to the range of int here; LabelDoc::clampedStart() fits it to the sheet when it
    // is used.
    readInt(o, "start", doc.start);
    readBool(o, "showText", doc.showText);
    readBool(o, "borders", doc.borders);
    // A resolution that valid() refuses is dropped rather than clamped, which leaves the document
    // without one.
    if (const auto dpi = integer(o.value(QLatin1String("printerDPI"))); dpi && PrinterResolution::valid(*dpi))
        doc.printerDPI = int(*dpi);
    return doc;
}

LabelRow rowFrom(const QJsonObject &o)
{
    LabelRow row;
    if (const auto id = uuid(o.value(QLatin1String("id"))))
        row.id = *id;
    readString(o, "code", row.code);
    readString(o, "text", row.text);
    if (const auto q = integer(o.value(QLatin1String("quantity"))))
        row.quantity = Quantity::clamped(*q);
    const QJsonValue type = o.value(QLatin1String("symbology"));
    // A name that is not known leaves the row without a type of its own, not with code128 as for
    // the document.
    if (type.isString())
        row.symbology = Symbologies::fromStoredName(type.toString());
    return row;
}

// Numbers are taken as the object gives them, infinities included, with no check that the labels
// fit the page.
SheetSpec sheetFrom(const QJsonObject &o)
{
    SheetSpec s;
    readString(o, "id", s.id);
    readString(o, "name", s.name);
    readNumber(o, "pageWidth", s.pageWidth);
    readNumber(o, "pageHeight", s.pageHeight);
    readInt(o, "columns", s.columns);
    readInt(o, "rows", s.rows);
    readNumber(o, "labelWidth", s.labelWidth);
    readNumber(o, "labelHeight", s.labelHeight);
    readNumber(o, "top", s.top);
    readNumber(o, "left", s.left);
    readNumber(o, "gapX", s.gapX);
    readNumber(o, "gapY", s.gapY);
    return s;
}

} // namespace DocFile
