// A sheet template file as the catalogue reads it from the makers' folders, beside the papers
// of a paper-sizes.xml. Whatever it makes of the file, every sheet it offers must fit its page
// and be found again by its name.
#include "expect.h"

#include "doc/catalogue.h"
#include "sheet/geometry.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

const char *papers = R"(<Glabels-paper-sizes>
  <Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
  <Paper-size id="US-Letter" _name="US Letter" width="8.5in" height="11in"/>
</Glabels-paper-sizes>)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const bool papersWritten = [] {
        QFile file(folder.filePath(QStringLiteral("paper-sizes.xml")));
        return file.open(QIODevice::WriteOnly) && file.write(papers) == qint64(qstrlen(papers));
    }();
    FUZZ_EXPECT(folder.isValid() && papersWritten);
    QFile file(folder.filePath(QStringLiteral("input-templates.xml")));
    FUZZ_EXPECT(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_EXPECT(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();

    const Catalogue::Contents contents = Catalogue::read({folder.path()});
    FUZZ_EXPECT(contents.unreadable.size() <= 1);
    for (const Catalogue::Entry &entry : contents.entries) {
        FUZZ_EXPECT(Geometry::fits(entry.sheet));
        FUZZ_EXPECT(Catalogue::find(contents, entry.sheet.id) != nullptr);
    }
    return 0;
}
