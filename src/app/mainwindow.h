// The single main window: the QML module, the store and the desktop's services handed to the
// window, which passes them to its views, and the window itself. The application and the window tests load it the same way.
#pragma once

#include <QByteArray>
#include <QStringList>

class Desktop;
class QCommandLineParser;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;
class Store;

namespace MainWindow {

// Fusion style; call before any view is made.
void setStyle();

// Qt Quick's software renderer when OpenGL is itself drawn in software (no GPU: virtual
// machines, remote desktops), where it starts the window in about half the time and with less
// memory; unless the user chose a backend. Call after the application is made, before a view.
void chooseRenderer();
// Whether an OpenGL renderer's name (GL_RENDERER) is one of Mesa's software rasterisers.
bool isSoftwareGL(const QByteArray &renderer);

// Loads the window into the engine with `store` and `desktop` as its properties; none when it
// could not be made.
QQuickWindow *load(QQmlApplicationEngine &engine, Store &store, Desktop &desktop);

// The start-up switch: "-demo", whole and case-sensitive, anywhere among the arguments.
bool wantsSamples(const QStringList &arguments);

// The program's command line: --help, --version, "-demo" and the files to import.
void describe(QCommandLineParser &parser);
// What --help shows for the program started as `program`, in the language of `translator`
// (none: English). Needs no application object.
QString helpText(const QString &program, const QTranslator *translator = nullptr);
// The files named on the command line, as full paths (file: links too, as some file managers
// pass them).
QStringList files(const QStringList &arguments);
// Imports the files into the list in turn, as the Import command does, and shows the Labels tab
// with their note.
void importFiles(QQuickWindow &window, const QStringList &paths);

} // namespace MainWindow
