// Shared test fixtures: paths of the test data and of the batch command.
#pragma once

#include <QString>

namespace TestSupport {
// A file under tests/data.
QString dataFile(const QString &name);
// The built quillmark-batch executable.
QString batchPath();
} // namespace TestSupport
