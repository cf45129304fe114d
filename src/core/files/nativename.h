// File names as the system keeps them: bytes, nearly always UTF-8 but not always. A name taken
// from the command line or a folder keeps every byte: a byte that is no part of valid UTF-8
// becomes one of the code points U+DC80 to U+DCFF (lone low surrogates, which no decoded text
// holds) and turns back into that byte when the file is opened, so "x\xff.json" is written as
// itself and not as "x\uFFFD.json".
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace NativeName {

QString decode(QByteArrayView bytes);
QByteArray encode(const QString &name);

// The path made absolute against the current folder, keeping the bytes of both: Qt's own
// absolute paths pass through its file-name encoding, which turns such bytes into U+FFFD.
QString absolute(const QString &path);

// The program's arguments after its name, each decoded.
QStringList arguments(int argc, char *argv[]);

} // namespace NativeName
