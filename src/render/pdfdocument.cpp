// The document's objects: the catalog, the page tree, one resources dictionary shared by every
// page, each page with its content stream, and the fonts.
#include "pdfdocument.h"

namespace Pdf {

// One page object serves all pages of the part, so finish each page with endPage before beginning
// the next.
LabelSink &PartWriter::beginPage()
{
    page.begin(height);
    return page;
}

void PartWriter::endPage()
{
    // The compressed view lasts only until the next deflate call, so its bytes are copied at once.
    part.streams += deflate(page.content());
    // Ends are running totals: pages of 300 and 200 bytes give 300 and 500.
    part.ends.push_back(part.streams.size());
}

// Call once, after the last endPage, as the part is moved out.
Part PartWriter::finish()
{
    part.glyphs = page.glyphs();
    return std::move(part);
}

QByteArray join(const std::vector<Part> &parts, QSizeF size, const OtherGlyphs &others)
{
    File file;
    // Numbers 1 to 3 are taken first, so pages can refer to objects written after them.
    const Ref catalog = file.reserve(), tree = file.reserve(), resources = file.reserve();
    std::string pageEntries = "/Type /Page /Parent ";
    reference(pageEntries, tree);
    pageEntries += " /MediaBox [0 0 ";
    Pdf::number(pageEntries, size.width());
    pageEntries += ' ';
    Pdf::number(pageEntries, size.height());
    pageEntries += "] /Resources ";
    reference(pageEntries, resources);
    pageEntries += " /Contents ";

    GlyphUse glyphs;
    std::string kids, value;
    int count = 0;
    for (const Part &part : parts) {
        glyphs.merge(part.glyphs);
        size_t from = 0;
        for (const size_t end : part.ends) {
            // The first page gets objects 4 and 5, the second 6 and 7.
            const Ref page = file.reserve(), content = file.reserve();
            file.stream(content, {}, std::string_view(part.streams).substr(from, end - from));
            value = Pdf::concat("<< ", pageEntries);
            reference(value, content);
            value += " >>";
            file.object(page, value);
            reference(kids, page);
            kids += ' ';
            from = end;
            ++count;
        }
    }
    // Fonts wait until all parts are merged, since each label font's subset needs every part's
    // glyphs.
    file.object(resources, concat("<< /Font << ", writeFonts(file, glyphs, others), ">> >>"));
    value = concat("<< /Type /Pages /Kids [", kids, "] /Count ");
    Pdf::integer(value, count);
    value += " >>";
    file.object(tree, value);
    value = "<< /Type /Catalog /Pages ";
    reference(value, tree);
    value += " >>";
    file.object(catalog, value);
    return file.finish(catalog);
}

} // namespace Pdf
