// quillmark: the label application's window.
#include "desktop.h"
#include "mainwindow.h"
#include "store.h"
#include "unixsignals.h"
#include "windowplace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer without a display, before the window's application exists.
    {
        QCoreApplication probe(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));
        QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
        QCommandLineParser parser;
        MainWindow::describe(parser);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(QStringLiteral("help"))) {
            QTextStream(stdout) << parser.helpText();
            return 0;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            QTextStream(stdout) << "Quillmark " << QCoreApplication::applicationVersion() << '\n';
            return 0;
        }
    }

    // A widgets application, because the print dialog is a widget.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillmark"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Quillmark/icons/quillmark.svg")));

    UnixSignals::quitOnTermination(app);
    Store store(Store::defaultFile());
    Desktop desktop;
    MainWindow::setStyle();
    QQmlApplicationEngine engine;
    QQuickWindow *window = MainWindow::load(engine, store, desktop);
    if (!window)
        return 1;
    WindowPlace::showAndKeep(*window);
    const QStringList arguments = QApplication::arguments();
    if (MainWindow::wantsSamples(arguments))
        store.loadSamples();
    MainWindow::importFiles(*window, MainWindow::files(arguments));
    return app.exec();
}
