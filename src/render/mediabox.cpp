// Media box correction with qpdf; streams are copied as they are, never recompressed.
#include "mediabox.h"

// Only the shared pointers of the standard library; qpdf warns without this choice.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace {

// qpdf's output, appended straight to the result.
class ToByteArray : public Pipeline {
public:
    explicit ToByteArray(QByteArray &target) : Pipeline("QByteArray", nullptr), target(target) {}
    void write(unsigned char const *data, size_t length) override
    {
        target.append(reinterpret_cast<const char *>(data), qsizetype(length));
    }
    void finish() override {}

private:
    QByteArray &target;
};

// Enough places to keep a size in millimetres exact to well under a micrometre.
QPDFObjectHandle number(double value) { return QPDFObjectHandle::newReal(value, 6, true); }

} // namespace

namespace MediaBox {

std::optional<QByteArray> exact(const QList<QByteArray> &parts, QSizeF size)
{
    if (parts.isEmpty())
        return std::nullopt;
    try {
        // The parts' objects are copied when the document is written, so they live until then.
        std::vector<std::unique_ptr<QPDF>> read;
        for (const QByteArray &part : parts) {
            read.push_back(std::make_unique<QPDF>());
            read.back()->setSuppressWarnings(true);
            read.back()->processMemoryFile("rendered labels", part.constData(), size_t(part.size()));
        }
        QPDF &document = *read.front();
        QPDFPageDocumentHelper pages(document);
        for (size_t i = 1; i < read.size(); ++i)
            for (auto &page : QPDFPageDocumentHelper(*read[i]).getAllPages())
                pages.addPage(page, false);
        for (auto &page : pages.getAllPages()) {
            const double top = page.getMediaBox().getArrayAsRectangle().ury;
            auto box = QPDFObjectHandle::newArray();
            box.appendItem(number(0));
            box.appendItem(number(top - size.height()));
            box.appendItem(number(size.width()));
            box.appendItem(number(top));
            page.getObjectHandle().replaceKey("/MediaBox", box);
        }
        document.getTrailer().removeKey("/Info");

        QByteArray result;
        qsizetype total = 0;
        for (const QByteArray &part : parts)
            total += part.size();
        result.reserve(total + 4096);
        ToByteArray output(result);
        QPDFWriter writer(document);
        writer.setOutputPipeline(&output);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        return result;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace MediaBox
