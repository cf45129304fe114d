// The desktop the window runs on: its print dialog, its file chooser, and the support address
// and licence line of this build.
#pragma once

#include "desktop.h"
#include "filedialogs.h"
#include "printdialogs.h"

class SystemDesktop : public Desktop {
    Q_OBJECT

public:
    // ask: how the printer is chosen; the print dialog unless a test chooses. dialogOptions: for
    // the file dialogs (tests ask for Qt's own).
    explicit SystemDesktop(Printing::Ask ask = Printing::askWithDialog, QFileDialog::Options dialogOptions = {},
                           QObject *parent = nullptr);

    QString supportAddress() const override;
    QUrl featureRequestURL() const override;
    FileChooser *files() override { return &m_files; }
    Printer *printer() override { return &m_printer; }
    QString licence() const override;

private:
    FileDialogs m_files;
    PrintDialogs m_printer;
};
