// quillmark: the label application's window.
#include "desktop.h"
#include "mainwindow.h"
#include "store.h"
#include "unixsignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QQmlApplicationEngine>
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
        parser.setApplicationDescription(
            QStringLiteral("Barcode labels on office label sheets and label-printer rolls.\n"
                           "Start with -demo to replace the list by the sample list."));
        // "-demo" is one word, not four letters; unknown arguments start the window as usual.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        const QCommandLineOption help = parser.addHelpOption();
        const QCommandLineOption version = parser.addVersionOption();
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(help)) {
            QTextStream(stdout) << parser.helpText();
            return 0;
        }
        if (parser.isSet(version)) {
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
    if (!MainWindow::load(engine, store, desktop))
        return 1;
    if (MainWindow::wantsSamples(QApplication::arguments()))
        store.loadSamples();
    return app.exec();
}
