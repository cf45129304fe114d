// The whole main window under the offscreen platform, loaded as the application loads it, with a
// store that is never saved (unless a file is given), a desktop whose printer the test chooses,
// and Qt's own file dialog, which a test drives with keys.
// Every QML warning is collected, so that each test can fail on it.
#pragma once

#include "systemdesktop.h"
#include "mainwindow.h"
#include "previewstate.h"
#include "quickitems.h"
#include "store.h"
#include "testsupport.h"
#include "translation.h"

#include <QPrinter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include <optional>

namespace MainWindowTest {

// The application's style, the collecting of warnings from QML and Qt Quick, and a settings
// folder of the test's own, so that the folders the file dialogs remember are never the user's.
inline void setUp()
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    MainWindow::setStyle();
    QuickItems::collectWarnings();
}

// The window's language from now on, as the desktop would ask for it; English with none.
inline void speak(const QString &language = {}, const QString &locale = {})
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    QLocale::setDefault(QLocale::c());
    QProcessEnvironment environment;
    if (!language.isEmpty()) {
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    }
    Translation::install(*QCoreApplication::instance(), environment);
}

// A test that has nothing printed: the print dialog is never shown.
inline bool decline(QPrinter &, int) { return false; }

using TestSupport::row;

struct Window : QuickItems::Driver {
    explicit Window(Printing::Ask ask = decline, std::optional<QString> file = std::nullopt,
                    Store::Loading loading = Store::Loading::now)
        : store(std::move(file), nullptr, {}, loading), desktop(std::move(ask), QFileDialog::DontUseNativeDialog)
    {
        window = MainWindow::load(engine, store, desktop);
    }

    bool show(QSize content = QSize(1000, 680))
    {
        if (!window)
            return false;
        resizeContent(content);
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    // The window's content (without the menu bar) at this size.
    void resizeContent(QSize size)
    {
        const int menu = window->height() - int(content()->height());
        window->resize(size.width(), size.height() + menu);
    }

    // The window's content area, below the menu bar.
    QQuickItem *content() const { return window->property("contentItem").value<QQuickItem *>(); }

    PreviewState *preview() const
    {
        QObject *pane = window->findChild<QObject *>(QStringLiteral("preview"));
        return pane ? qobject_cast<PreviewState *>(pane->property("state").value<QObject *>()) : nullptr;
    }

    void setRows(QList<LabelRow> rows)
    {
        LabelDoc doc = store.doc();
        doc.rows = std::move(rows);
        store.setDoc(doc);
    }

    Store store;
    SystemDesktop desktop;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

protected:
    QQuickWindow *driven() const override { return window; }
};

} // namespace MainWindowTest
