/*
 * Opens a workbook's ZIP archive from memory and hands its parts out as XML tokens or as short
 * byte strings. A token asked of the XML reader pulls bytes through a sequential device, which
 * inflates them and adds them to a running total that containers over the same archive share. Past
 * a bound the device fails, the reader reports an error, and the device's own problem replaces
 * that error as the reason. Once a problem is set, no further token comes.
 */
#include "import/workbookpart.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>

namespace Workbook {

// A part as the XML reader reads it: inflated as it is read, each byte counted against the
// workbook's bounds, failing (as a device does) past them.
class Container::Xml::Device : public QIODevice {
public:
    // The file works on the container's own QuaZip, whose current file is a single setting, hence
    // one part at a time for each container.
    Device(Container &container, const QString &part) : m_container(container), m_file(container.m_zip.get())
    {
        if (container.m_open && container.m_zip->setCurrentFile(part) && m_file.open(QIODevice::ReadOnly))
            open(QIODevice::ReadOnly | QIODevice::Unbuffered); // the XML reader asks for what it wants
        else
            m_problem = Problem::damaged;
    }

    std::optional<Problem> problem() const { return m_problem; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        if (m_problem)
            return -1;
        const qint64 n = m_file.read(data, most);
        if (n < 0) {
            m_problem = Problem::damaged;
            return -1;
        }
        m_inflated += n;
        *m_container.m_total += n;
        // A part of 20 MB stored in 64 KB inflates 320 to one and fails; one of 10 MB is still
        // below ratioFrom and passes the ratio test.
        if (*m_container.m_total > inflatedLimit
            || (m_inflated > ratioFrom && m_inflated > ratioLimit * std::max<qint64>(m_file.csize(), 1))) {
            m_problem = Problem::tooLarge;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    Container &m_container;
    QuaZipFile m_file;
    qint64 m_inflated = 0;
    std::optional<Problem> m_problem;
};

Container::Container(const QByteArray &bytes)
    : m_buffer(std::make_unique<QBuffer>()), m_zip(std::make_unique<QuaZip>(m_buffer.get()))
{
    m_buffer->setData(bytes);
    m_open = m_zip->open(QuaZip::mdUnzip);
}

// Copying the pointer, not the count, makes both add to one total, so the container that owns the
// count must outlive this one.
Container::Container(Container &other) : Container(other.m_buffer->data())
{
    m_total = other.m_total;
}

Container::~Container() = default;

bool Container::has(const QString &part) const
{
    return m_open && m_zip->setCurrentFile(part);
}

std::optional<QByteArray> Container::small(const QString &part, qint64 most)
{
    if (!m_open || !m_zip->setCurrentFile(part))
        return std::nullopt;
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed is asked for, so that a longer part shows itself without being
    // inflated whole.
    QByteArray bytes = file.read(most + 1);
    if (bytes.size() > most)
        return std::nullopt;
    *m_total += bytes.size();
    return bytes;
}

Container::Xml::Xml(Container &container, const QString &part)
    : m_device(std::make_unique<Device>(container, part))
{
    if (m_device->problem())
        m_problem = m_device->problem();
    else
        m_xml.setDevice(m_device.get());
}

Container::Xml::~Xml() = default;

bool Container::Xml::next()
{
    if (m_problem)
        return false;
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
        m_problem = Problem::declarations;
        return false;
    }
    if (m_xml.hasError()) {
        m_problem = m_device->problem().value_or(Problem::damaged);
        return false;
    }
    return token != QXmlStreamReader::EndDocument;
}

QString Container::Xml::text()
{
    // Depth counts the open elements: in <a>x<b>y</b>z</a> it goes 1, 2, 1, 0 and the text is
    // "xyz".
    QString text;
    for (int depth = 1; depth > 0 && next();) {
        if (m_xml.isStartElement())
            ++depth;
        else if (m_xml.isEndElement())
            --depth;
        else if (m_xml.isCharacters())
            text += m_xml.text();
    }
    return text;
}

void Container::Xml::skip()
{
    for (int depth = 1; depth > 0 && next();) {
        if (m_xml.isStartElement())
            ++depth;
        else if (m_xml.isEndElement())
            --depth;
    }
}

} // namespace Workbook
