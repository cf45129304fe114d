// The document's JSON file form: compact, keys in a fixed order, doubles in their shortest
// exact form, non-finite doubles as "Infinity", "-Infinity" and "NaN". Reading is lenient key
// by key; only text that is not a JSON object fails.
#pragma once

#include "doc/model.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace DocFile {
QByteArray encode(const LabelDoc &doc);
// Absent when the bytes are not JSON or the top level is not an object.
std::optional<LabelDoc> decode(const QByteArray &bytes);

LabelDoc docFrom(const QJsonObject &object);
LabelRow rowFrom(const QJsonObject &object);
SheetSpec sheetFrom(const QJsonObject &object);
} // namespace DocFile
