// The document's objects: the catalog, the page tree, one resources dictionary shared by every
// page, each page with its content stream, and the fonts.
#include "pdfdocument.h"

namespace Pdf {

LabelSink &PartWriter::beginPage()
{
    page.begin(height);
    return page;
}

void PartWriter::endPage()
{
    // Each page is compressed on its own, and ends keeps running totals: pages of 300 and 200
    // bytes give 300 and 500. The view from deflate is valid only until its next call, so it is
    // appended at once.
    part.streams += deflate(page.content());
    part.ends.push_back(part.streams.size());
}

Part PartWriter::finish()
{
    // The glyph use covers all pages of this part. The part is moved out, so the writer is not to
    // be used for further pages.
    part.glyphs = page.glyphs();
    return std::move(part);
}

QByteArray join(const std::vector<Part> &parts, QSizeF size, const OtherGlyphs &others)
{
    File file;
    // Every page names the tree and the resources, yet both can be written only after the last
    // page, so their numbers are reserved first.
    const int catalog = file.reserve(), tree = file.reserve(), resources = file.reserve();
    std::string pageEntries = "/Type /Page /Parent ";
    Pdf::integer(pageEntries, tree);
    pageEntries += " 0 R /MediaBox [0 0 ";
    Pdf::number(pageEntries, size.width());
    pageEntries += ' ';
    Pdf::number(pageEntries, size.height());
    pageEntries += "] /Resources ";
    Pdf::integer(pageEntries, resources);
    pageEntries += " 0 R /Contents ";

    GlyphUse glyphs;
    std::string kids, value;
    int count = 0;
    for (const Part &part : parts) {
        glyphs.merge(part.glyphs);
        size_t from = 0;
        for (const size_t end : part.ends) {
            const int page = file.reserve(), content = file.reserve();
            file.stream(content, {}, std::string_view(part.streams).substr(from, end - from));
            value = Pdf::concat("<< ", pageEntries);
            Pdf::integer(value, content);
            value += " 0 R >>";
            file.object(page, value);
            Pdf::integer(kids, page);
            kids += " 0 R ";
            from = end;
            ++count;
        }
    }
    // The fonts come after the loop because each label font is embedded once, with the glyphs of
    // all parts merged.
    file.object(resources, concat("<< /Font << ", writeFonts(file, glyphs, others), ">> >>"));
    value = concat("<< /Type /Pages /Kids [", kids, "] /Count ");
    Pdf::integer(value, count);
    value += " >>";
    file.object(tree, value);
    value = "<< /Type /Catalog /Pages ";
    Pdf::integer(value, tree);
    value += " 0 R >>";
    file.object(catalog, value);
    return file.finish(catalog);
}

} // namespace Pdf
