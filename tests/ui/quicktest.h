// Shows one view of the QML module in a window of its own, under the offscreen platform, and
// drives it with real mouse and key events. Every QML warning is collected, so that a test can
// fail on it.
#pragma once

#include "quickitems.h"
#include "store.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/qtestsupport_gui.h>

#include <memory>

// Made by the QML module of the ui library; a static module is registered by its user.
void qml_register_types_Quillmark();

namespace QuickTest {

// Registers the module, chooses the application's style and starts collecting warnings.
inline void setUp()
{
    qml_register_types_Quillmark();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QuickItems::collectWarnings();
}

// A window of the given width and height holding one view, whose QML is `content`; the window,
// whose id is `view`, has `store` as its property for the content to pass on.
class View : public QuickItems::Driver {
public:
    View(Store &store, const QString &content, int width = 540, int height = 720)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Quillmark\n"
                                         "ApplicationWindow { id: view; required property QtObject store\n"
                                         "width: %1; height: %2; visible: true\n%3\n}")
                              .arg(width)
                              .arg(height)
                              .arg(content)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/test/View.qml")));
        window.reset(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue<QObject *>(&store)}})));
        if (!window)
            qWarning("qml: %s", qPrintable(component.errorString()));
    }

    bool show()
    {
        if (!window)
            return false;
        window->show();
        window->requestActivate();
        return QTest::qWaitForWindowActive(window.get());
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

protected:
    QQuickWindow *driven() const override { return window.get(); }
};

} // namespace QuickTest
