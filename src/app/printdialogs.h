// The print system for the views: the print dialog (or a stand-in a test gives), then the job
// sent in the background; its outcome comes back as `printed`.
#pragma once

#include "printer.h"
#include "printing.h"

class PrintDialogs : public Printer {
    Q_OBJECT

public:
    // ask: how the printer is chosen; the print dialog unless a test chooses.
    explicit PrintDialogs(Printing::Ask ask = Printing::askWithDialog, QObject *parent = nullptr);

    void print(const QByteArray &pdf, std::optional<int> dpi, const Redraw &redraw) override;

private:
    Printing::Ask m_ask;
};
