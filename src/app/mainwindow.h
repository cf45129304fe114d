// The single main window: the QML module, the store and the desktop's services handed to every
// view, and the window itself. The application and the window tests load it the same way.
#pragma once

#include <QStringList>

class Desktop;
class QQmlApplicationEngine;
class QQuickWindow;
class Store;

namespace MainWindow {

// Fusion style; call before any view is made.
void setStyle();

// Loads the window into the engine with `store` and `desktop` as the views' context; none when it
// could not be made.
QQuickWindow *load(QQmlApplicationEngine &engine, Store &store, Desktop &desktop);

// The start-up switch: "-demo", whole and case-sensitive, anywhere among the arguments.
bool wantsSamples(const QStringList &arguments);

} // namespace MainWindow
