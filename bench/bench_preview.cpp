// The preview's answer to an edit: the time from a change of the document to the new picture of a
// full 21-label A4 sheet, the quarter-second wait included, and the drawing alone after the wait;
// and the picture of that sheet made directly, with one code changed each time and with every
// code new each time.
#include "preview.h"
#include "previewstate.h"
#include "store.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

void qml_register_types_Quillmark();

namespace {

// A full sheet of 21 labels, each with its text line; `edit` changes one code.
LabelDoc sheet(Symbology type, int edit)
{
    LabelDoc doc;
    doc.symbology = type;
    for (int i = 0; i < 21; ++i) {
        LabelRow row;
        row.code = QStringLiteral("https://example.com/item/%1-%2").arg(i).arg(i == 0 ? edit : 0);
        if (type != Symbology::qr)
            row.code = QStringLiteral("SKU-%1-%2").arg(i, 4, 10, QChar(u'0')).arg(i == 0 ? edit : 0);
        row.text = QStringLiteral("Item %1").arg(i);
        doc.rows.append(row);
    }
    return doc;
}

// The pane's state as the window makes it, in an engine of its own.
struct Preview {
    Preview() : store(std::nullopt)
    {
        QQmlComponent component(&engine);
        component.setData("import Quillmark\nPreviewState {}", QUrl());
        state.reset(qobject_cast<PreviewState *>(
            component.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue<QObject *>(&store)}})));
    }

    // Changes the document and waits for the picture of the change; the elapsed time in seconds.
    double edit(LabelDoc doc)
    {
        QEventLoop loop;
        const auto connection = QObject::connect(state.get(), &PreviewState::pictureChanged, &loop, &QEventLoop::quit);
        const auto start = std::chrono::steady_clock::now();
        store.setDoc(std::move(doc));
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(connection);
        if (state->picture().isEmpty())
            qFatal("no picture");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    Store store;
    QQmlEngine engine;
    std::unique_ptr<PreviewState> state;
};

void editToPicture(benchmark::State &state, Symbology type)
{
    Preview preview;
    int edit = 0;
    preview.edit(sheet(type, ++edit));
    double afterWait = 0;
    for (auto _ : state) {
        const double seconds = preview.edit(sheet(type, ++edit));
        state.SetIterationTime(seconds);
        afterWait += seconds - PreviewState::waitMilliseconds / 1000.0;
    }
    state.counters["ms after the wait"] = benchmark::Counter(afterWait * 1000, benchmark::Counter::kAvgIterations);
}

void BM_EditToPicture_Code128(benchmark::State &state) { editToPicture(state, Symbology::code128); }
void BM_EditToPicture_QR(benchmark::State &state) { editToPicture(state, Symbology::qr); }

// The job a change of one code gives, or with `fresh`, one whose every code is new.
RenderJob sheetJob(Symbology type, int edit, bool fresh)
{
    LabelDoc doc = sheet(type, edit);
    if (fresh) {
        for (LabelRow &row : doc.rows)
            row.code += QStringLiteral("-%1").arg(edit);
    }
    return {doc.rows, doc.sheet(), doc.start, doc.symbology, doc.showText};
}

void pagePicture(benchmark::State &state, Symbology type)
{
    const bool fresh = state.range(0) != 0;
    LabelRenderer::LabelPictures pictures;
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const RenderJob job = sheetJob(type, ++edit, fresh);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pictures.pageImage(job, 0, PreviewState::pixelsPerMM));
    }
}

void BM_PagePicture_Code128(benchmark::State &state) { pagePicture(state, Symbology::code128); }
void BM_PagePicture_QR(benchmark::State &state) { pagePicture(state, Symbology::qr); }

} // namespace

BENCHMARK(BM_PagePicture_Code128)->ArgName("allNew")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagePicture_QR)->ArgName("allNew")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_EditToPicture_Code128)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EditToPicture_QR)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qml_register_types_Quillmark();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
