// The document's JSON file form: compact, keys in a fixed order, doubles in their shortest
// exact form, non-finite doubles as "Infinity", "-Infinity" and "NaN". Reading is lenient key
// by key; only text that is not a JSON object fails.
#pragma once

#include "doc/model.h"
#include "import/regularfile.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace DocFile {
// The largest document read, and so the largest written: a list that would save larger is
// refused, since the next start could not read it back.
inline constexpr qint64 sizeLimit = RegularFile::sizeLimit;

QByteArray encode(const LabelDoc &doc);
// The size of encode(doc) with `added` after its rows, counted a row at a time, so that a long
// list is never encoded whole to learn it.
qint64 encodedSize(const LabelDoc &doc, const QList<LabelRow> &added = {});
// Absent when the bytes are not JSON or the top level is not an object.
std::optional<LabelDoc> decode(const QByteArray &bytes);

LabelDoc docFrom(const QJsonObject &object);
LabelRow rowFrom(const QJsonObject &object);
SheetSpec sheetFrom(const QJsonObject &object);
} // namespace DocFile
