#include "filedialogs.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>
#include <QWindow>

namespace {

// Qt's own dialog opens too narrow for its detail columns and cuts the date ("3 Jan 2…0:50:22"):
// it opens wider, and the size, type and date columns take the room their contents need, the
// name the rest. The desktop's own dialog has no such view and is left as it is.
void fitColumns(QFileDialog *dialog)
{
    auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;
    dialog->resize(dialog->size().expandedTo(QSize(860, 500)));
    QHeaderView *header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace

FileDialogs::FileDialogs(QFileDialog::Options options, QObject *parent)
    : FileChooser(parent), m_options(options)
{
}

void FileDialogs::chooseList(const QString &folder, Chosen chosen)
{
    auto *dialog = new QFileDialog(nullptr, QCoreApplication::translate("FileDialogs", "Import a list"), folder);
    dialog->setOptions(m_options);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({QCoreApplication::translate("FileDialogs", "Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)"), QCoreApplication::translate("FileDialogs", "All files (*)")});
    open(dialog, std::move(chosen));
}

void FileDialogs::choosePDF(const QString &file, Chosen chosen)
{
    auto *dialog = new QFileDialog(nullptr, QCoreApplication::translate("FileDialogs", "Save as PDF"));
    dialog->setOptions(m_options);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("FileDialogs", "PDF document (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(file);
    open(dialog, std::move(chosen));
}

void FileDialogs::open(QFileDialog *dialog, Chosen chosen)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fitColumns(dialog);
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
