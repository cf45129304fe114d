// The desktop's own file chooser for the views: QFileDialog, which goes through the XDG desktop
// portal or the platform theme where the desktop offers one (GNOME, KDE) and is Qt's widget
// dialog elsewhere, with its places, typed paths and the question before a file is replaced.
#pragma once

#include "filechooser.h"

#include <QFileDialog>

class FileDialogs : public FileChooser {
    Q_OBJECT

public:
    // options: QFileDialog::DontUseNativeDialog makes the widget dialog everywhere (tests).
    explicit FileDialogs(QFileDialog::Options options = {}, QObject *parent = nullptr);

    void chooseList(const QString &folder, Chosen chosen) override;
    void choosePDF(const QString &file, Chosen chosen) override;

private:
    // Shows the dialog over the window that has the focus, without blocking; it deletes itself.
    void open(QFileDialog *dialog, Chosen chosen);

    QFileDialog::Options m_options;
};
