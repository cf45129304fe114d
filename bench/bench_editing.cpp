// Typing into one row of a 10000-row list (and of a 100000-row one): the main thread's work per
// keystroke, first through the rows model (the document change, the model's answer and the check
// of that row), then through the Labels tab itself (the key event, the field, the bindings of the
// row line); and paging through the Labels tab, which makes new row lines. And the main thread's
// share of adding a 10000-row series, whose checks run in the background.
// Undo: taking back a 10000-row series, and a code edit in a 50000-row list, and what 100
// steps on that list hold.
#include "rowsmodel.h"
#include "seriesform.h"
#include "store.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

void qml_register_types_Quillmark();

namespace {

constexpr int listLength = 10000;
constexpr int editedRow = 5000;

LabelDoc longList(int length = listLength)
{
    LabelDoc doc;
    doc.rows.reserve(length);
    for (int i = 0; i < length; ++i) {
        LabelRow row;
        row.code = QStringLiteral("SKU-%1").arg(i, 5, 10, QChar(u'0'));
        row.text = QStringLiteral("Item %1").arg(i);
        doc.rows.append(row);
    }
    return doc;
}

template<typename Match> QQuickItem *findItem(QQuickItem *item, const Match &match)
{
    if (match(item))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, match))
            return found;
    return nullptr;
}

// Waits for the first check of the whole list, which runs in the background.
void settle(Store &store)
{
    while (store.checking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A checked list of `length` rows and the rows model that the Labels tab edits it through.
struct ModelledList {
    explicit ModelledList(int length = listLength) : store(std::nullopt)
    {
        store.setDoc(longList(length));
        settle(store);
        model.setStore(&store);
    }
    Store store;
    RowsModel model;
};

// The series form, set to add the longest series to the store's list.
void longestSeries(SeriesForm &form, Store &store)
{
    form.setStore(&store);
    form.setCount(Series::maxCount);
}

// On lists of 10000 and 100000 rows, typing into the middle one.
void BM_KeystrokeThroughModel(benchmark::State &state)
{
    const int length = int(state.range(0));
    ModelledList list(length);
    auto &[store, model] = list;
    const QModelIndex index = model.index(length / 2);
    QString code = store.doc().rows[length / 2].code;
    for (auto _ : state) {
        // Each keystroke makes a code the check cache has not seen.
        code += QChar(char16_t(u'A' + code.size() % 26));
        model.setData(index, code, RowsModel::CodeRole);
        benchmark::DoNotOptimize(model.data(index, RowsModel::ErrorRole));
    }
    state.counters["checking"] = store.checking();
}
BENCHMARK(BM_KeystrokeThroughModel)->Arg(listLength)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AddSeriesOf10000(benchmark::State &state)
{
    ModelledList list;
    Store &store = list.store;
    SeriesForm form;
    longestSeries(form, store);
    int series = 0;
    int background = 0;
    for (auto _ : state) {
        form.setPrefix(QStringLiteral("S%1-").arg(series++)); // new codes every time
        form.add();
        background += store.checking();
        state.PauseTiming();
        settle(store);
        LabelDoc doc = store.doc();
        doc.rows.resize(listLength);
        store.setDoc(doc);
        settle(store);
        state.ResumeTiming();
    }
    // How many of the additions left their checks to the background.
    state.counters["background"] = background;
}
BENCHMARK(BM_AddSeriesOf10000)->Unit(benchmark::kMillisecond)->Iterations(10);

// Undo and redo of a whole 10000-row series on a 10000-row list: the main thread's part.
void BM_UndoSeriesOf10000(benchmark::State &state)
{
    ModelledList list;
    Store &store = list.store;
    SeriesForm form;
    longestSeries(form, store);
    form.add();
    settle(store);
    UndoHistory &history = *store.history();
    for (auto _ : state) {
        history.undo();
        state.PauseTiming();
        settle(store);
        history.redo();
        settle(store);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(store.doc().rows.size());
}
BENCHMARK(BM_UndoSeriesOf10000)->Unit(benchmark::kMillisecond)->Iterations(20);

// Undo of one code edit in a 50000-row list, with 100 such steps kept; "heldRows" counts the rows
// the steps keep and "heldMB" their records (their texts are shared with the list).
void BM_UndoCodeEditIn50000(benchmark::State &state)
{
    ModelledList list(50000);
    auto &[store, model] = list;
    UndoHistory &history = *store.history();
    for (int i = 0; i < UndoHistory::stepLimit; ++i) {
        history.seal();
        model.setData(model.index(i * 400), QStringLiteral("EDIT-%1").arg(i), RowsModel::CodeRole);
    }
    settle(store);
    for (auto _ : state) {
        history.undo();
        state.PauseTiming();
        history.redo();
        state.ResumeTiming();
    }
    state.counters["heldRows"] = double(history.rowsHeld());
    state.counters["heldMB"] = double(history.rowsHeld()) * double(sizeof(LabelRow)) / 1e6;
}
BENCHMARK(BM_UndoCodeEditIn50000)->Unit(benchmark::kMillisecond);

// What 100 sort-sized steps on a 50000-row list hold: the budget drops the oldest.
void BM_HundredReversalsOf50000(benchmark::State &state)
{
    for (auto _ : state) {
        Store store(std::nullopt);
        store.setDoc(longList(50000));
        for (int i = 0; i < 100; ++i) {
            LabelDoc next = store.doc();
            std::reverse(next.rows.begin(), next.rows.end());
            store.setDoc(std::move(next));
        }
        state.counters["heldRows"] = double(store.history()->rowsHeld());
        state.counters["heldMB"] = double(store.history()->rowsHeld()) * double(sizeof(LabelRow)) / 1e6;
    }
}
BENCHMARK(BM_HundredReversalsOf50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Labels tab on the store's list, shown and active; on failure none, with the reason given
// to the benchmark.
std::unique_ptr<QQuickWindow> labelsTab(QQmlEngine &engine, Store &store, benchmark::State &state)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Quillmark\n"
                      "ApplicationWindow { id: view; required property QtObject store\n"
                      "width: 540; height: 800; visible: true\n"
                      "RowsEditor { store: view.store; anchors.fill: parent } }",
                      QUrl(QStringLiteral("qrc:/bench/View.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue<QObject *>(&store)}})));
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return window;
    }
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window.get())) {
        state.SkipWithError("the window did not become active");
        window.reset();
    }
    return window;
}

QQuickItem *rowList(QQuickWindow &window)
{
    return findItem(window.contentItem(), [](QQuickItem *item) { return item->objectName() == u"rows"; });
}

// On lists of 10000 and 100000 rows.
void BM_KeystrokeThroughLabelsTab(benchmark::State &state)
{
    Store store(std::nullopt);
    store.setDoc(longList(int(state.range(0))));
    settle(store);
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = labelsTab(engine, store, state);
    if (!window)
        return;
    QQuickItem *list = rowList(*window);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, editedRow), Q_ARG(int, 1)); // ListView.Beginning
    QCoreApplication::processEvents();
    const QString code = store.doc().rows[editedRow].code;
    QQuickItem *field = findItem(window->contentItem(), [&](QQuickItem *item) {
        return item->objectName() == u"code" && item->property("text").toString() == code;
    });
    if (!field) {
        state.SkipWithError("no field for the edited row");
        return;
    }
    field->forceActiveFocus();
    QTest::keyClick(window.get(), Qt::Key_End);
    int typed = 0;
    for (auto _ : state)
        QTest::keyClick(window.get(), Qt::Key(Qt::Key_A + typed++ % 26));
    state.counters["typed"] = typed;
    if (store.doc().rows[editedRow].code.size() != 9 + typed)
        state.SkipWithError("the keystrokes did not reach the row");
}
BENCHMARK(BM_KeystrokeThroughLabelsTab)->Arg(listLength)->Arg(100000)->Unit(benchmark::kMillisecond);

// Paging down a 10000-row list: each step shows a page of rows the view has not made yet, so it
// costs what making the row lines costs.
void BM_PageThroughLabelsTab(benchmark::State &state)
{
    Store store(std::nullopt);
    store.setDoc(longList());
    settle(store);
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = labelsTab(engine, store, state);
    if (!window)
        return;
    QQuickItem *list = rowList(*window);
    const auto shownRows = [&] {
        int shown = 0;
        for (QQuickItem *line : list->property("contentItem").value<QQuickItem *>()->childItems())
            shown += line->isVisible();
        return shown;
    };
    const int perPage = shownRows();
    int top = 0;
    for (auto _ : state) {
        top = (top + 2 * perPage) % (listLength - 2 * perPage);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, top), Q_ARG(int, 1)); // ListView.Beginning
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = perPage;
}
BENCHMARK(BM_PageThroughLabelsTab)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qml_register_types_Quillmark();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
