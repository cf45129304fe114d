// The kill test's child: opens the store on the file it is given and saves generation after
// generation, as fast as it can, until it is killed. After each save it prints the number of the
// generation now on disk.
#include "killsafe.h"
#include "store.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// The test is about writing the file; checking the rows would only slow the loop down.
RowCheck unchecked(const LabelRow &, Symbology, const SheetSpec &, bool, std::optional<int>) { return {}; }
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: killsafe_child FILE GENERATION-ON-DISK\n");
        return 2;
    }
    Store store(QString::fromLocal8Bit(argv[1]));
    store.setRowChecker(&unchecked);
    for (int n = std::atoi(argv[2]) + 1;; ++n) {
        store.setDoc(KillSafe::generation(n));
        store.saveNow();
        if (store.saveError())
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
