// quillmark: the label application's window.
#include "systemdesktop.h"
#include "mainwindow.h"
#include "translation.h"
#include "singleinstance.h"
#include "store.h"
#include "unixsignals.h"
#include "windowplace.h"

#include "files/nativename.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Runs a change of the list now, or once the saved list has been read.
void whenLoaded(Store &store, std::function<void()> change)
{
    if (store.loading())
        QObject::connect(&store, &Store::loaded, &store, std::move(change), Qt::SingleShotConnection);
    else
        change();
}

} // namespace

int main(int argc, char *argv[])
{
    UnixSignals::endAtOnceUntilRunning();
    // --help and --version answer without a display and without an application object: one made
    // and destroyed here would take with it, for good, the accessibility support Qt Quick
    // registers when it loads, and the window would show a screen reader nothing.
    {
        QStringList given;
        for (int i = 0; i < argc; ++i)
            given.append(QString::fromLocal8Bit(argv[i]));
        QCommandLineParser parser;
        MainWindow::describe(parser);
        parser.parse(given);
        if (parser.isSet(QStringLiteral("help"))) {
            const std::unique_ptr<QTranslator> translation = Translation::load(QProcessEnvironment::systemEnvironment());
            QTextStream(stdout) << MainWindow::helpText(given.value(0), translation.get());
            return 0;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            QTextStream(stdout) << "Quillmark " << QStringLiteral(QUILLMARK_VERSION) << '\n';
            return 0;
        }
    }

    // A widgets application, because the print dialog is a widget.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillmark"));
    Translation::install(app, QProcessEnvironment::systemEnvironment());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Quillmark/icons/quillmark.svg")));
    // From the bytes given, which the application has left after its own options: file names
    // need not be UTF-8.
    const QStringList arguments =
        QStringList{QApplication::arguments().value(0)} + NativeName::arguments(argc, argv);

    // One window per list: a second start hands its files to the first and ends, before its
    // store could read, clean or write anything in the folder.
    const std::optional<QString> file = Store::defaultFile();
    std::optional<SingleInstance> instance;
    if (file) {
        instance.emplace(QFileInfo(*file).absolutePath());
        switch (instance->claim(MainWindow::files(arguments))) {
        case SingleInstance::Outcome::first: break;
        case SingleInstance::Outcome::handedOver: return 0;
        case SingleInstance::Outcome::noAnswer:
            std::fprintf(stderr, "quillmark: %s\n", qPrintable(SingleInstance::noAnswerMessage()));
            QMessageBox::warning(nullptr, QStringLiteral("Quillmark"), SingleInstance::noAnswerMessage());
            return 1;
        }
    }

    // The window appears while the saved list is read; what changes the list waits for it.
    Store store(file, nullptr, {}, Store::Loading::inBackground);
    UnixSignals::endOnTermination(app, [&store, &instance] {
        store.finish();
        instance.reset();
        std::fflush(nullptr);
        // Saved by now: a check or picture of a huge text may take seconds to reach its next
        // stop, and nobody will see its result.
        ::_exit(0);
    });
    QObject::connect(&store, &Store::unsavedChanged, &store, [&store] { UnixSignals::setUnsaved(store.unsaved()); });
    SystemDesktop desktop;
    MainWindow::setStyle();
    MainWindow::chooseRenderer();
    QQmlApplicationEngine engine;
    QQuickWindow *window = MainWindow::load(engine, store, desktop);
    if (!window)
        return 1;
    WindowPlace::showAndKeep(*window);
    if (instance) {
        QObject::connect(&*instance, &SingleInstance::raiseRequested, window,
                         [window] { SingleInstance::raise(window); });
        QObject::connect(&*instance, &SingleInstance::filesReceived, window, [&store, window](const QStringList &paths) {
            whenLoaded(store, [window, paths] { MainWindow::importFiles(*window, paths); });
        });
    }
    whenLoaded(store, [&store, window, &arguments] {
        if (MainWindow::wantsSamples(arguments))
            store.loadSamples();
        MainWindow::importFiles(*window, MainWindow::files(arguments));
    });
    return app.exec();
}
