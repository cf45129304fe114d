#include "testsupport.h"

namespace TestSupport {

QString dataFile(const QString &name)
{
    return QStringLiteral(QUILLMARK_TEST_DATA) + u'/' + name;
}

QString batchPath() { return QStringLiteral(QUILLMARK_BATCH); }

} // namespace TestSupport
