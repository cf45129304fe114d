// quillmark-batch: the window's code without the window, for scripted label runs.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace Batch {
// Runs the command for the arguments that follow the program name; returns the exit status.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
}
