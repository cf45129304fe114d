// What every test that drives the QML views needs: the QML warnings collected so that a test can
// fail on them, and the visible items of a window found by name or text and clicked.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QTest>

#include <algorithm>
#include <utility>

namespace QuickItems {

// The QML warnings given since the last call of takeWarnings().
inline QStringList &warnings()
{
    static QStringList list;
    return list;
}

inline QStringList takeWarnings() { return std::exchange(warnings(), {}); }

// Starts collecting the warnings of QML and Qt Quick; every message still reaches the log.
inline void collectWarnings()
{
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

inline bool shown(QQuickItem *item) { return item->isVisible() && item->opacity() > 0; }

// The first visible item under `item` with this object name, depth first.
inline QQuickItem *find(QQuickItem *item, const QString &name)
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

// Every visible item under `item` with this object name.
inline void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (!shown(item))
        return;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

// The first visible item under `item` whose text property reads `text`.
inline QQuickItem *withText(QQuickItem *item, const QString &text)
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

// A click in the middle of the item, where it is shown: after the window's layouts have placed it,
// as a person sees it, not while a change is still moving it.
inline void click(QQuickWindow *window, QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    QVERIFY(item);
    QVERIFY(QQuickTest::qWaitForPolish(window));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, button, Qt::NoModifier, centre.toPoint());
}

// A window's items found and used as a person does: by name or text, with clicks and keys.
class Driver {
public:
    virtual ~Driver() = default;

    // The first visible item with this object name, depth first, popups included.
    QQuickItem *find(const QString &name) const { return QuickItems::find(driven()->contentItem(), name); }

    // Every visible item with this object name, in the order the user sees them: top to bottom,
    // then left to right.
    QList<QQuickItem *> findAll(const QString &name) const
    {
        QList<QQuickItem *> found;
        collect(driven()->contentItem(), name, found);
        std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return found;
    }

    // The first visible item whose text property reads `text`.
    QQuickItem *withText(const QString &text) const { return QuickItems::withText(driven()->contentItem(), text); }

    // An open popup (a dialogue or a menu) with this object name.
    QObject *popup(const QString &name) const
    {
        const QList<QObject *> all = driven()->findChildren<QObject *>(name);
        for (QObject *object : all)
            if (object->property("opened").toBool())
                return object;
        return nullptr;
    }

    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) const
    {
        QuickItems::click(driven(), item, button);
    }

    // ASCII text, one key at a time (QTest types whole strings only into widgets).
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(driven(), c.toLatin1());
    }
    void key(Qt::Key key) const { QTest::keyClick(driven(), key); }

protected:
    virtual QQuickWindow *driven() const = 0;
};

} // namespace QuickItems
