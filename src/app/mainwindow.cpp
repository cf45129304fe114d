// Loading the main window.
#include "mainwindow.h"

#include "desktop.h"
#include "fonts.h"
#include "store.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>

#include <algorithm>

// Made by the QML module of the ui library; a static module is registered by its user.
void qml_register_types_Quillmark();

namespace MainWindow {

void setStyle() { QQuickStyle::setStyle(QStringLiteral("Fusion")); }

bool isSoftwareGL(const QByteArray &renderer)
{
    static const QByteArrayList software{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};
    return std::any_of(software.begin(), software.end(),
                       [&renderer](const QByteArray &name) { return renderer.contains(name); });
}

void chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool software = name && isSoftwareGL(QByteArray(name));
    context.doneCurrent();
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

QQuickWindow *load(QQmlApplicationEngine &engine, Store &store, Desktop &desktop)
{
    static const bool registered = (qml_register_types_Quillmark(), true);
    Q_UNUSED(registered);
    // The label fonts load before the window resolves fonts of its own: once the font database
    // has answered other requests, "Nimbus Sans" may match the same family's Type 1 files.
    Fonts::label(false);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("store"), QVariant::fromValue<QObject *>(&store)},
                                 {QStringLiteral("desktop"), QVariant::fromValue<QObject *>(&desktop)}});
    desktop.setListFile(store.file().value_or(QString()));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/qml/Main.qml")));
    // Loading adds Qt's catalogue for the locale a second time, over every translation installed
    // before: the one of Qt's words the window shows, made for the languages Qt lacks, would lose
    // to it. The application has the catalogue already, under that one.
    for (QTranslator *again : engine.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        QCoreApplication::removeTranslator(again);
    if (engine.rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
}

bool wantsSamples(const QStringList &arguments) { return arguments.contains(QStringLiteral("-demo")); }

namespace {

// Translated whole, as a translator lines up its columns; the option names stay as they are.
// Written out rather than Qt's parser's own text: --help answers before there is an application
// object, and Qt translates its own words only through one.
const char *usage = QT_TRANSLATE_NOOP("MainWindow",
    "Usage: %1 [options] [files...]\n"
    "Barcode labels on office label sheets and label-printer rolls.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Shows this help.\n"
    "  -v, --version  Shows the version.\n"
    "  -demo          Replaces the list by the sample list.\n"
    "\n"
    "Arguments:\n"
    "  files          Lists to add at start: CSV or tab-separated text, .xlsx or .ods workbooks.\n");

} // namespace

void describe(QCommandLineParser &parser)
{
    // "-demo" is one word, not four letters; unknown arguments start the window as usual.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QString(), QStringLiteral("[files...]"));
}

QString helpText(const QString &program, const QTranslator *translator)
{
    const QString text = translator ? translator->translate("MainWindow", usage) : QString();
    return (text.isEmpty() ? QString::fromUtf8(usage) : text).arg(program);
}

QStringList files(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    parser.parse(arguments);
    QStringList paths;
    const QStringList named = parser.positionalArguments();
    for (const QString &name : named) {
        const QUrl url(name);
        const QString path = url.isLocalFile() ? url.toLocalFile() : name;
        paths.append(QFileInfo(path).absoluteFilePath());
    }
    return paths;
}

void importFiles(QQuickWindow &window, const QStringList &paths)
{
    if (!paths.isEmpty())
        QMetaObject::invokeMethod(&window, "importFiles", Q_ARG(QVariant, QVariant(paths)));
}

} // namespace MainWindow
