// The state behind the preview pane: which sheet is shown, its picture (made in the background a
// quarter of a second after the last change, never from an out-of-date input), the summary, and
// the PDF document made for printing or saving, with its progress.
#pragma once

#include "filechooser.h"
#include "printer.h"
#include "pdf.h"
#include "preview.h"
#include "previewprovider.h"
#include "store.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class PreviewState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)
    // Gets the finished document for printing.
    Q_PROPERTY(Printer *printer READ printer WRITE setPrinter NOTIFY printerChanged)
    // The sheet asked for; may lie past the end after the list shrinks.
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // The sheet shown, from 0: page held to the sheets there are.
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int pages READ pages NOTIFY pagesChanged)
    // Why the sheet cannot be drawn, ending in " Check the Sheet tab."; empty when it can.
    Q_PROPERTY(QString sheetProblem READ sheetProblem NOTIFY sheetChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    // "Print" and "Save as PDF": labels to print, a sheet they fit on, and no document being made.
    Q_PROPERTY(bool canMakePDF READ canMakePDF NOTIFY canMakePDFChanged)
    Q_PROPERTY(bool preparing READ preparing NOTIFY preparingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // Asks where the document goes.
    Q_PROPERTY(FileChooser *chooser READ chooser WRITE setChooser NOTIFY chooserChanged)
    // A finished document waits for the file dialog.
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    // What became of the last save: "Saved First.pdf — 7 pages." or why it failed; empty before.
    Q_PROPERTY(QString saveNote READ saveNote NOTIFY saveNoteChanged)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveNoteChanged)
    // The picture of the shown sheet as an image:// address; empty while there is none.
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)

public:
    // The picture lags the last change by this much.
    static constexpr int waitMilliseconds = 250;
    static constexpr double pixelsPerMM = 4;

    explicit PreviewState(QObject *parent = nullptr);
    ~PreviewState() override;

    Store *store() const { return m_store; }
    void setStore(Store *store);
    Printer *printer() const { return m_printer; }
    void setPrinter(Printer *printer);
    FileChooser *chooser() const { return m_chooser; }
    void setChooser(FileChooser *chooser);

    int page() const { return m_page; }
    void setPage(int page);
    int shown() const;
    int pages() const;
    QString sheetProblem() const;
    QString summary() const;
    bool canMakePDF() const;
    bool preparing() const { return m_preparing; }
    double progress() const { return m_progress; }
    bool exporting() const { return m_exporting; }
    QUrl picture() const { return m_picture; }
    QString saveNote() const { return m_saveNote; }
    bool saveFailed() const { return m_saveFailed; }
    // The file the dialog offers: "Labels.pdf" in the folder last saved to.
    QString exportFile() const;

    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    // Make the document, then hand it to the printer object; ignored while one is being made.
    Q_INVOKABLE void printLabels();
    // Make the document, then ask the chooser where it goes and write it there.
    Q_INVOKABLE void saveAsPDF();
    // Writes exactly the waiting document's bytes to `path` (".pdf" added when it has no
    // extension) and says so in saveNote; false when it failed.
    bool writeFile(const QString &path);
    // The file dialog closed, whatever its outcome.
    void finishExport();
    // Opens the file last saved with the desktop's program for PDF documents.
    Q_INVOKABLE void openSaved() const;

    // Renders the document in the background and calls back on the main thread.
    void makePDF(std::function<void(const RenderResult &)> completion);
    // Where pictures and documents are made. Not the global pool: Qt scales the window's
    // pictures with that one's threads while the window waits, so a long drawing there would
    // freeze the window.
    QThreadPool &drawingPool() { return m_drawing; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void storeChanged();
    void printerChanged();
    void chooserChanged();
    void pageChanged();
    void shownChanged();
    void pagesChanged();
    void sheetChanged();
    void summaryChanged();
    void canMakePDFChanged();
    void preparingChanged();
    void progressChanged();
    void exportingChanged();
    void saveNoteChanged();
    void pictureChanged();

private:
    // What the picture shows: the document, by its revision (holding the document itself would
    // keep the store from changing its rows in place), and the sheet shown.
    struct Input {
        quint64 revision = 0;
        int page = 0;
        bool operator==(const Input &) const = default;
    };

    void inputChanged();
    void render();
    void showPicture(const std::optional<QImage> &image);
    void setPreparing(bool preparing);
    void setProgress(double progress);
    void setExporting(bool exporting);
    void setSaveNote(const QString &note, bool failed);

    QPointer<Store> m_store;
    QPointer<Printer> m_printer;
    QPointer<FileChooser> m_chooser;
    int m_page = 0;
    int m_lastShown = 0;
    bool m_complete = false;

    std::optional<Input> m_input;
    QTimer m_wait;
    quint64 m_generation = 0;
    QFuture<std::optional<QImage>> m_rendering;
    // The labels of the last picture, so that the next one draws only those that changed.
    LabelRenderer::LabelPictures m_labels;
    std::shared_ptr<PreviewPictures> m_pictures;
    QString m_owner;
    QUrl m_picture;

    bool m_preparing = false;
    double m_progress = 0;
    bool m_exporting = false;
    QByteArray m_file;
    int m_filePages = 0;
    QString m_saveNote;
    bool m_saveFailed = false;
    QString m_saved;
    // Last, so that it is gone (its work waited for) before anything that work reports to.
    QThreadPool m_drawing;
};
