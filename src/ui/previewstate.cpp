// The preview pane's state: the sheet shown, the picture's background rendering, the document.
#include "previewstate.h"

#include <QCoreApplication>

#include "remembered.h"
#include "files/atomicfile.h"
#include "sheet/geometry.h"
#include "summary.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QQmlEngine>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

// The object's address in hexadecimal is its key among the shared pictures: no two living previews
// can have the same one.
PreviewState::PreviewState(QObject *parent)
    : QObject(parent), m_owner(QString::number(quintptr(this), 16))
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(waitMilliseconds);
    // A coarse timer may fire up to 5 % early; the wait is a lower bound.
    m_wait.setTimerType(Qt::PreciseTimer);
    connect(&m_wait, &QTimer::timeout, this, &PreviewState::render);
}

PreviewState::~PreviewState()
{
    // The thread pool waits for its running work when it is destroyed, so cancelling first lets a
    // drawing under way end early.
    m_rendering.cancel();
    if (m_pictures)
        m_pictures->remove(m_owner);
}

void PreviewState::setStore(Store *store)
{
    if (store == m_store)
        return;
    // Without this the old store would go on triggering updates here, and setting it again later
    // would run each handler twice.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    // Revisions count one store's changes only.
    m_input.reset();
    if (m_store) {
        connect(m_store, &Store::docChanged, this, [this] {
            // The saved file shows the list as it was: once the list changes, the note goes.
            if (!m_exporting)
                setSaveNote({}, false);
            Q_EMIT sheetChanged();
            Q_EMIT summaryChanged();
            Q_EMIT canMakePDFChanged();
            inputChanged();
        });
        // A new count of pages can move the shown sheet while page stays the same, so the
        // picture's input is compared again here too.
        connect(m_store, &Store::statsChanged, this, [this] {
            Q_EMIT pagesChanged();
            Q_EMIT summaryChanged();
            Q_EMIT canMakePDFChanged();
            inputChanged();
        });
        connect(m_store, &Store::checkingChanged, this, &PreviewState::summaryChanged);
    }
    Q_EMIT storeChanged();
    Q_EMIT pagesChanged();
    Q_EMIT sheetChanged();
    Q_EMIT summaryChanged();
    Q_EMIT canMakePDFChanged();
    inputChanged();
}

void PreviewState::setPrinter(Printer *printer)
{
    if (printer == m_printer)
        return;
    m_printer = printer;
    Q_EMIT printerChanged();
}

void PreviewState::setChooser(FileChooser *chooser)
{
    if (chooser == m_chooser)
        return;
    m_chooser = chooser;
    Q_EMIT chooserChanged();
}

void PreviewState::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
    inputChanged();
}

int PreviewState::pages() const { return m_store ? m_store->stats().pages : 1; }

// With 3 pages, page 5 shows sheet 2 and page -1 shows sheet 0. With 0 pages the inner minimum is
// -1 or less, and the outer maximum lifts it to 0.
int PreviewState::shown() const { return std::max(0, std::min(m_page, pages() - 1)); }

QString PreviewState::sheetProblem() const
{
    if (!m_store)
        return {};
    const SheetSpec sheet = m_store->doc().sheet();
    if (Geometry::isSane(sheet))
        return {};
    // The sheet has already failed isSane here, so a general sentence stands in when problem() has
    // no particular one.
    const QString problem = Geometry::problem(sheet).value_or(
        QCoreApplication::translate("PreviewState", "A size of the sheet is not usable."));
    return QCoreApplication::translate("PreviewState", "%1 Check the Sheet tab.", "a sentence on what is wrong with the sheet")
        .arg(problem);
}

QString PreviewState::summary() const
{
    if (!m_store)
        return {};
    return Summary::text(m_store->stats(), m_store->doc().sheet(), m_store->checking(), QLocale());
}

bool PreviewState::canMakePDF() const
{
    return m_store && m_store->stats().labels > 0 && Geometry::fits(m_store->doc().sheet()) && !m_preparing;
}

QString PreviewState::exportFile() const
{
    return QDir(Remembered::folder(Remembered::Folder::savedTo)).filePath(
        QCoreApplication::translate("PreviewState", "Labels", "the name a saved PDF is first offered under, before .pdf")
        + QStringLiteral(".pdf"));
}

// Steps from the sheet shown, not the page asked for. If page is still 9 when 3 sheets are left,
// sheet 2 is shown and this goes straight to sheet 1, not to 8.
void PreviewState::previous() { setPage(std::max(shown() - 1, 0)); }

void PreviewState::next() { setPage(std::min(shown() + 1, pages() - 1)); }

// Until this runs, inputChanged starts no drawing, so properties set one after another during
// creation cost nothing; the call at the end catches up. An object without a QML engine gets no
// shared pictures, and its picture address stays empty.
void PreviewState::componentComplete()
{
    m_complete = true;
    if (QQmlEngine *engine = qmlEngine(this))
        m_pictures = PreviewProvider::pictures(*engine);
    inputChanged();
}

// Every change that can affect the picture comes through here. The shown sheet is reported before
// the checks for a store and completion, so the sheet number stays right even when nothing can be
// drawn. An empty m_input, as after a change of store, reports it even if the number is the same.
void PreviewState::inputChanged()
{
    const int now = shown();
    if (now != m_lastShown || !m_input) {
        m_lastShown = now;
        Q_EMIT shownChanged();
    }
    if (!m_store || !m_complete)
        return;
    // One change may arrive as both docChanged and statsChanged; the second finds the same
    // revision and sheet and starts nothing. Likewise, going from page 5 to page 6 of 3 sheets
    // still shows sheet 2.
    Input input{m_store->revision(), now};
    if (m_input == input)
        return;
    m_input = std::move(input);
    // A newer input makes the older picture unwanted, whether it is waiting or being drawn.
    ++m_generation;
    m_rendering.cancel();
    // Starting a running timer begins its wait again: changes at 0, 100 and 200 ms lead to one
    // drawing, at 450 ms or later.
    m_wait.start();
}

// Takes the job, sheet and generation on the main thread, so the worker never reads the store. The
// result comes back through the watcher's finished signal.
void PreviewState::render()
{
    if (!m_store)
        return;
    const RenderJob job = m_store->renderJob();
    const int page = shown();
    const quint64 generation = m_generation;
    auto *watcher = new QFutureWatcher<std::optional<QImage>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // Cancelling is a request, and a drawing may finish in spite of it; its older generation
        // then keeps it from replacing a newer picture. result() needs a result to be there, which
        // a cancelled drawing may not have left.
        if (generation != m_generation || watcher->isCanceled() || watcher->future().resultCount() == 0)
            return;
        showPicture(watcher->result());
    });
    m_rendering = QtConcurrent::run(&m_drawing, [job, page, labels = &m_labels](
                                                    QPromise<std::optional<QImage>> &promise) {
        promise.addResult(labels->pageImage(job, page, pixelsPerMM, [&promise] { return promise.isCanceled(); }));
    });
    // Set after the connection above, or a drawing that ends quickly could finish unnoticed.
    watcher->setFuture(m_rendering);
}

void PreviewState::showPicture(const std::optional<QImage> &image)
{
    if (image && m_pictures) {
        m_pictures->set(m_owner, *image);
        m_picture = QUrl(QStringLiteral("image://%1/%2/%3")
                             .arg(QLatin1String(PreviewProvider::name), m_owner)
                             .arg(m_generation));
    } else {
        m_picture = QUrl();
    }
    Q_EMIT pictureChanged();
}

// When a document is already being made or there is no store, this returns without calling the
// completion. Otherwise the completion is called once the work has finished, with an empty
// RenderResult if it left none.
void PreviewState::makePDF(std::function<void(const RenderResult &)> completion)
{
    if (m_preparing || !m_store)
        return;
    setPreparing(true);
    setProgress(0);
    const RenderJob job = m_store->renderJob();
    auto *watcher = new QFutureWatcher<RenderResult>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this,
            [this](int percent) { setProgress(percent / 100.0); });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, completion] {
        watcher->deleteLater();
        // Cleared before the completion runs, so that the completion may itself start another
        // document.
        setPreparing(false);
        completion(watcher->future().resultCount() > 0 ? watcher->result() : RenderResult());
    });
    watcher->setFuture(QtConcurrent::run(&m_drawing, [job](QPromise<RenderResult> &promise) {
        promise.setProgressRange(0, 100);
        // QPromise reports progress in whole numbers, so the fraction travels as a percentage:
        // 0.375 becomes 38 and arrives in setProgress as 0.38.
        promise.addResult(LabelRenderer::pdf(job, [&promise](double value) {
            promise.setProgressValue(int(std::lround(value * 100)));
        }));
    }));
}

void PreviewState::printLabels()
{
    if (!m_store)
        return;
    // The chosen printer may have dots of its own: the document is then drawn again for them.
    const RenderJob job = m_store->renderJob();
    // Holds its own copy of the job, so a redraw for another resolution shows the list as it was
    // when printing was asked for, whatever has changed in the store since.
    const Printer::Redraw redraw = [job](int dpi) {
        RenderJob forPrinter = job;
        forPrinter.printerDPI = dpi;
        return LabelRenderer::pdf(forPrinter).data;
    };
    makePDF([this, dpi = job.printerDPI, redraw](const RenderResult &result) {
        // The printer is looked up when the document is ready, as it may have been replaced or
        // destroyed meanwhile; with none, the document is dropped.
        if (m_printer)
            m_printer->print(result.data, dpi, redraw);
    });
}

void PreviewState::saveAsPDF()
{
    // makePDF has the same check, but without this one a second press would clear the save note
    // before being ignored.
    if (m_preparing)
        return;
    setSaveNote({}, false);
    makePDF([this](const RenderResult &result) {
        // The bytes are kept until finishExport, so what is written is this document even if the
        // list changes while the dialog is open.
        m_file = result.data;
        m_filePages = result.pages;
        setExporting(true);
        if (!m_chooser) {
            finishExport();
            return;
        }
        // The dialog may answer after this object is gone, hence the guarded pointer. An empty
        // path writes nothing, but the waiting document is still released.
        m_chooser->choosePDF(exportFile(), [self = QPointer(this)](const QString &path) {
            if (!self)
                return;
            if (!path.isEmpty())
                self->writeFile(path);
            self->finishExport();
        });
    });
}

// Needs the bytes in m_file, so it must run before finishExport clears them. "First" is written as
// "First.pdf", while a name with another suffix is kept. After a failure m_saved is unchanged, and
// openSaved still opens the file saved before.
bool PreviewState::writeFile(const QString &chosen)
{
    // A portal or a typed name may come without the extension the dialog would have added.
    const QString path = QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".pdf") : chosen;
    const QString name = QFileInfo(path).fileName();
    if (const QString reason = AtomicFile::write(path, m_file); !reason.isEmpty()) {
        setSaveNote(QCoreApplication::translate("PreviewState", "Could not save %1: %2.").arg(name, reason), true);
        return false;
    }
    m_saved = QFileInfo(path).absoluteFilePath();
    // exportFile starts from this folder the next time a document is saved.
    Remembered::setFolder(Remembered::Folder::savedTo, QFileInfo(m_saved).absolutePath());
    setSaveNote(QCoreApplication::translate("PreviewState", "Saved %1 \u2014 %Ln page(s).", nullptr, m_filePages).arg(name),
                false);
    return true;
}

void PreviewState::finishExport()
{
    m_file.clear();
    setExporting(false);
}

void PreviewState::openSaved() const
{
    if (!m_saved.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_saved));
}

void PreviewState::setPreparing(bool preparing)
{
    if (preparing == m_preparing)
        return;
    m_preparing = preparing;
    Q_EMIT preparingChanged();
    // canMakePDF depends on m_preparing, so it has to be announced along with it.
    Q_EMIT canMakePDFChanged();
}

void PreviewState::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void PreviewState::setSaveNote(const QString &note, bool failed)
{
    // The text and the failure flag share one signal, so both are compared and both are set before
    // it is sent.
    if (note == m_saveNote && failed == m_saveFailed)
        return;
    m_saveNote = note;
    m_saveFailed = failed;
    Q_EMIT saveNoteChanged();
}

void PreviewState::setExporting(bool exporting)
{
    if (exporting == m_exporting)
        return;
    m_exporting = exporting;
    Q_EMIT exportingChanged();
}
