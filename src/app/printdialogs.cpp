// Printing for the views, in the background.
#include "printdialogs.h"

#include <QFutureWatcher>

// Asks on the calling thread, then gives each job its own watcher, which emits `printed` once and
// deletes itself.
PrintDialogs::PrintDialogs(Printing::Ask ask, QObject *parent) : Printer(parent), m_ask(std::move(ask)) {}

void PrintDialogs::print(const QByteArray &pdf, std::optional<int> dpi, const Redraw &redraw)
{
    auto *watcher = new QFutureWatcher<Printing::Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Printing::Outcome outcome = watcher->result();
        Q_EMIT printed(outcome.sent, outcome.note);
    });
    // Set after connecting, so that the already finished future of a cancelled dialog still emits
    // `printed`, with false and an empty note.
    watcher->setFuture(Printing::print(pdf, m_ask, dpi, redraw));
}
