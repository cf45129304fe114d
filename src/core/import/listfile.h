// Telling a file that is clearly not a text list from one that may be, before it is decoded:
// pictures, PDF documents, ZIP archives (which spreadsheets of today are), old Office files, and
// bytes that are binary rather than 8-bit text. Used wherever a list file is taken in, so that a
// dropped picture never becomes rows of junk.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ListFile {

// The sentence that refuses the file, or none when it may be a list. `name` is the file's name;
// its extension only decides whether an archive or Office file is called a spreadsheet.
std::optional<QString> refusal(const QByteArray &bytes, const QString &name);

// The same test of a file handed over in pieces from its start: only its first bytes and what
// was found in it are kept.
class Check {
public:
    void add(QByteArrayView piece);
    // After the last piece.
    std::optional<QString> refusal(const QString &name) const;
    // The file's first bytes.
    QByteArrayView head() const { return m_head; }
    // Whether the file is a ZIP archive, which a workbook is.
    bool archive() const;
    // Whether it is a spreadsheet by its name or by what it holds.
    bool spreadsheet(const QString &name) const;

private:
    QByteArray m_head;
    QByteArray m_tail; // the last bytes before the piece at hand, for a name cut between two
    bool m_zeroByte = false;
    bool m_zipWorkbook = false;
    bool m_oleWorkbook = false;
};

} // namespace ListFile
