// Entry point of quillmark-batch; runs without a window on the offscreen platform.
#include "batch.h"

#include <QGuiApplication>

#include <cstdio>
#include <unistd.h>

namespace {

// Standard error carries only the command's own lines; the platform's notes about its session
// (no runtime folder and the like) would break the one-line promise to scripts.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quillmark-batch: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    return Batch::run(arguments, out, err, isatty(STDERR_FILENO) == 1);
}
