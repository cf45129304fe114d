// Entry point of quillmark-batch; runs without a window on the offscreen platform.
#include "batch.h"
#include "translation.h"

#include "files/nativename.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Standard error carries only the command's own lines; the platform's notes about its session
// (no runtime folder and the like) would break the one-line promise to scripts.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quillmark-batch: %s\n", qPrintable(message));
}

// A long document touches a hundred megabytes in small allocations, and on ordinary 4 KB pages
// their page faults and address translation cost a tenth of the run. glibc backs its heaps with
// transparent huge pages when told so, which it reads only at start: the program starts itself
// again once, so told, for lists and documents of 1 MB or more (a restart costs more than it
// saves on a short job), unless the caller made that choice already.
void restartOnHugePages(int argc, char *argv[])
{
    const char *const tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb"))
        return;
    long long inputs = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        struct stat file;
        if ((std::strcmp(argv[i], "--list") == 0 || std::strcmp(argv[i], "--csv") == 0
             || std::strcmp(argv[i], "--doc") == 0) &&
            stat(argv[i + 1], &file) == 0 && S_ISREG(file.st_mode))
            inputs += file.st_size;
    }
    if (inputs < 1024 * 1024)
        return;
    std::string value = tunables && *tunables ? std::string(tunables) + ":" : std::string();
    value += "glibc.malloc.hugetlb=1";
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not restarted (no /proc): the same program on small pages.
}

} // namespace

int main(int argc, char *argv[])
{
    restartOnHugePages(argc, argv);
    qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Translation::install(app, QProcessEnvironment::systemEnvironment());
    QTextStream out(stdout);
    QTextStream err(stderr);
    // From the bytes given, which the application has left after its own options: file names
    // need not be UTF-8.
    return Batch::run(NativeName::arguments(argc, argv), out, err, isatty(STDERR_FILENO) == 1);
}
