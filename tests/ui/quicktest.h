// Shows one view of the QML module in a window of its own, under the offscreen platform, and
// drives it with real mouse and key events. Every QML warning is collected, so that a test can
// fail on it.
#pragma once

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

// The QML warnings given since the last call of takeWarnings().
inline QStringList &warnings()
{
    static QStringList list;
    return list;
}

inline QStringList takeWarnings() { return std::exchange(warnings(), {}); }

// Registers the module, chooses the application's style and starts collecting warnings.
inline void setUp()
{
    qml_register_types_Quillmark();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            const QLatin1StringView category(context.category ? context.category : "");
            const bool fromQml = category.startsWith(QLatin1StringView("qml")) ||
                                 category.startsWith(QLatin1StringView("js")) ||
                                 category.startsWith(QLatin1StringView("qt.qml")) ||
                                 category.startsWith(QLatin1StringView("qt.quick")) ||
                                 message.contains(QLatin1StringView(".qml:"));
            if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
                warnings().append(message);
            previous(type, context, message);
        });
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
    QQuickItem *find(const QString &name) const { return find(window->contentItem(), name); }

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
        collect(window->contentItem(), name, found);
        // In the order the user sees them: top to bottom, then left to right.
        std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return found;
    }

    // The first visible item under `root` whose text property reads `text`.
    QQuickItem *withText(const QString &text) const { return withText(window->contentItem(), text); }

    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) const
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), button, Qt::NoModifier, centre.toPoint());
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

private:
    static bool shown(QQuickItem *item) { return item->isVisible() && item->opacity() > 0; }

    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (!shown(item))
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }

    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
    {
        if (!shown(item))
            return;
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, name, found);
    }

    static QQuickItem *withText(QQuickItem *item, const QString &text)
    {
        if (!shown(item))
            return nullptr;
        if (item->property("text").toString() == text)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = withText(child, text))
                return found;
        return nullptr;
    }
};

} // namespace QuickTest
