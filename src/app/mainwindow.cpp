// Loading the main window.
#include "mainwindow.h"

#include "desktop.h"
#include "fonts.h"
#include "store.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>

// Made by the QML module of the ui library; a static module is registered by its user.
void qml_register_types_Quillmark();

namespace MainWindow {

void setStyle() { QQuickStyle::setStyle(QStringLiteral("Fusion")); }

QQuickWindow *load(QQmlApplicationEngine &engine, Store &store, Desktop &desktop)
{
    static const bool registered = (qml_register_types_Quillmark(), true);
    Q_UNUSED(registered);
    // The label fonts load before the window resolves fonts of its own: once the font database
    // has answered other requests, "Nimbus Sans" may match the same family's Type 1 files.
    Fonts::label(false);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("store"), &store);
    engine.rootContext()->setContextProperty(QStringLiteral("desktop"), &desktop);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
}

bool wantsSamples(const QStringList &arguments) { return arguments.contains(QStringLiteral("-demo")); }

} // namespace MainWindow
