// Shows one view of the QML module in a window of its own, under the offscreen platform, and
// drives it with real mouse and key events. Every QML warning is collected, so that a test can
// fail on it.
#pragma once

#include "quickitems.h"
#include "store.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/qtestsupport_gui.h>

#include <algorithm>
#include <memory>

// Made by the QML module of the ui library; a static module is registered by its user.
void qml_register_types_Quillmark();

namespace QuickTest {

using QuickItems::takeWarnings;

// Registers the module, chooses the application's style and starts collecting warnings.
inline void setUp()
{
    qml_register_types_Quillmark();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QuickItems::collectWarnings();
}

// A window of the given width and height holding one view, whose QML is `content`, with
// `store` as the views' context property.
class View {
public:
    View(Store &store, const QString &content, int width = 540, int height = 720)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("store"), &store);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Quillmark\n"
                                         "ApplicationWindow { width: %1; height: %2; visible: true\n%3\n}")
                              .arg(width)
                              .arg(height)
                              .arg(content)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/test/View.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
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

    // The first visible item with this object name, depth first, popups included.
    QQuickItem *find(const QString &name) const { return QuickItems::find(window->contentItem(), name); }

    // An open popup (a dialogue or a menu) with this object name.
    QObject *popup(const QString &name) const
    {
        const QList<QObject *> all = window->findChildren<QObject *>(name);
        for (QObject *object : all)
            if (object->property("opened").toBool())
                return object;
        return nullptr;
    }

    QList<QQuickItem *> findAll(const QString &name) const
    {
        QList<QQuickItem *> found;
        QuickItems::collect(window->contentItem(), name, found);
        // In the order the user sees them: top to bottom, then left to right.
        std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return found;
    }

    // The first visible item under `root` whose text property reads `text`.
    QQuickItem *withText(const QString &text) const
    {
        return QuickItems::withText(window->contentItem(), text);
    }

    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) const
    {
        QuickItems::click(window.get(), item, button);
    }

    // ASCII text, one key at a time (QTest types whole strings only into widgets).
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }
    void key(Qt::Key key) const { QTest::keyClick(window.get(), key); }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace QuickTest
