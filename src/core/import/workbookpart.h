// The parts of a workbook's ZIP container, each read as XML under bounds: a workbook is refused
// rather than read when its parts inflate past a quarter of a gigabyte in all, when a part
// inflates far more than text does (a ZIP bomb), or when its XML declares a document type
// (where entity tricks live; no spreadsheet program writes one).
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

class QuaZip;
class QuaZipFile;
class QBuffer;

namespace Workbook {

// What stopped a workbook's reading.
enum class Problem { damaged, tooLarge, declarations, noWorksheet };

// The most that the parts read of one workbook may inflate to, all told.
inline constexpr qint64 inflatedLimit = qint64(256) * 1024 * 1024;
// XML compresses ten or twenty to one; a part past `ratioFrom` bytes that inflates more than
// `ratioLimit` to one is made to fill memory, not to be read.
inline constexpr qint64 ratioLimit = 250;
inline constexpr qint64 ratioFrom = qint64(16) * 1024 * 1024;

class Container {
public:
    // The archive in bytes, which must outlive the container.
    explicit Container(const QByteArray &bytes);
    // The same archive opened again, so that two of its parts can be read at once; what both
    // inflate counts against one bound.
    explicit Container(Container &other);
    ~Container();
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    // Whether the bytes are a ZIP archive whose directory could be read.
    bool isOpen() const { return m_open; }
    bool has(const QString &part) const;
    // The stored part's bytes (small parts only, such as an OpenDocument's media type).
    std::optional<QByteArray> small(const QString &part, qint64 most);

    // Reads one part as XML. A container reads one part at a time; another container over the
    // same archive reads a second beside it.
    class Xml {
    public:
        Xml(Container &container, const QString &part);
        ~Xml();
        Xml(const Xml &) = delete;
        Xml &operator=(const Xml &) = delete;

        // The next token; false at the document's end, or when the part could not be read on,
        // as problem() then says.
        bool next();
        QXmlStreamReader &reader() { return m_xml; }
        // Whether the token at hand starts the element of this local name.
        bool starts(QStringView name) const { return m_xml.isStartElement() && m_xml.name() == name; }
        bool ends(QStringView name) const { return m_xml.isEndElement() && m_xml.name() == name; }
        // The text of the element just started, up to its end (child elements' text included).
        QString text();
        // Passes over the rest of the element just started.
        void skip();
        std::optional<Problem> problem() const { return m_problem; }

    private:
        class Device;
        std::unique_ptr<Device> m_device;
        QXmlStreamReader m_xml;
        std::optional<Problem> m_problem;
    };

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    bool m_open = false;
    qint64 m_inflated = 0; // by every part read so far
    qint64 *m_total = &m_inflated; // the count the bound applies to, perhaps another's
};

} // namespace Workbook
