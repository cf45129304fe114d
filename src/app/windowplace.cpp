#include "windowplace.h"

#include "remembered.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRect>
#include <QScreen>
#include <QSettings>

#include <memory>

namespace WindowPlace {
namespace {

const QString geometryKey = QStringLiteral("window/geometry");
const QString maximizedKey = QStringLiteral("window/maximized");

bool onAScreen(const QRect &place)
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->availableGeometry().intersects(place))
            return true;
    return false;
}

} // namespace

void showAndKeep(QQuickWindow &window)
{
    // One settings object for the window's life: Qt writes its changes out from the event loop
    // and at the end, not at every step of a drag.
    std::shared_ptr<QSettings> settings = Remembered::settings();
    const QRect place = settings->value(geometryKey).toRect();
    if (place.isValid() && onAScreen(place))
        window.setGeometry(place);
    const bool maximized = settings->value(maximizedKey).toBool();

    // The place kept is the one the window has when it is neither maximised nor minimised, so
    // that it comes back there when it is restored. Not every platform reports each move, so the
    // place is taken again when the window closes, and written out then.
    const auto keepPlace = [&window, settings] {
        if (!(window.windowStates() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            settings->setValue(geometryKey, window.geometry());
    };
    QObject::connect(&window, &QWindow::xChanged, &window, keepPlace);
    QObject::connect(&window, &QWindow::yChanged, &window, keepPlace);
    QObject::connect(&window, &QWindow::widthChanged, &window, keepPlace);
    QObject::connect(&window, &QWindow::heightChanged, &window, keepPlace);
    QObject::connect(&window, &QWindow::visibilityChanged, &window, [settings](QWindow::Visibility visibility) {
        if (visibility == QWindow::Windowed || visibility == QWindow::Maximized)
            settings->setValue(maximizedKey, visibility == QWindow::Maximized);
    });
    QObject::connect(&window, &QWindow::visibleChanged, &window, [keepPlace, settings](bool visible) {
        if (visible)
            return;
        keepPlace();
        settings->sync();
    });

    if (maximized)
        window.showMaximized();
    else
        window.show();
}

} // namespace WindowPlace
