// quillmark-batch: the window's code without the window, for scripted label runs.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace Batch {
// Runs the command for the arguments that follow the program name; returns the exit status.
// terminal: standard error is a terminal, so long documents may show a progress bar there.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err, bool terminal);
}
