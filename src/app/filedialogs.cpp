#include "filedialogs.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

FileDialogs::FileDialogs(QFileDialog::Options options, QObject *parent)
    : FileChooser(parent), m_options(options)
{
}

void FileDialogs::chooseList(const QString &folder, Chosen chosen)
{
    auto *dialog = new QFileDialog(nullptr, QStringLiteral("Import a list"), folder);
    dialog->setOptions(m_options);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({QStringLiteral("Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)"), QStringLiteral("All files (*)")});
    open(dialog, std::move(chosen));
}

void FileDialogs::choosePDF(const QString &file, Chosen chosen)
{
    auto *dialog = new QFileDialog(nullptr, QStringLiteral("Save as PDF"));
    dialog->setOptions(m_options);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("PDF document (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(file);
    open(dialog, std::move(chosen));
}

void FileDialogs::open(QFileDialog *dialog, Chosen chosen)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // The window is Qt Quick's, not a widget: it becomes the dialog's parent through its
    // platform window, so that the desktop (and a portal) keeps the dialog above it.
    dialog->winId();
    const QPointer<QWindow> window = QGuiApplication::focusWindow();
    if (window)
        dialog->windowHandle()->setTransientParent(window);
    connect(dialog, &QDialog::finished, dialog, [dialog, window, chosen = std::move(chosen)](int result) {
        // Some window managers (openbox) give the focus to no window when a dialog and its
        // question ("Replace?") close together: the window takes it back for the next shortcut.
        if (window)
            window->requestActivate();
        const QStringList files = dialog->selectedFiles();
        chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();
}
