// Printing and the support link for the views.
#include "desktop.h"

#include "support.h"

#include <QFutureWatcher>

Desktop::Desktop(Printing::Ask ask, QFileDialog::Options dialogOptions, QObject *parent)
    : QObject(parent), m_ask(std::move(ask)), m_files(dialogOptions)
{
}

QString Desktop::supportAddress() const { return Support::address(); }

QUrl Desktop::featureRequestURL() const { return Support::featureRequestURL(); }

QString Desktop::version() const { return QStringLiteral(QUILLMARK_VERSION); }

QString Desktop::licence() const { return Support::licence(); }

void Desktop::setListFile(const QString &file)
{
    // Setting the same path again emits nothing, so bindings are not evaluated needlessly.
    if (file == m_listFile)
        return;
    m_listFile = file;
    Q_EMIT listFileChanged();
}

void Desktop::print(const QByteArray &pdf, std::optional<int> dpi, const std::function<QByteArray(int)> &redraw)
{
    // Being a child of this object, the watcher goes with it if printing outlasts it.
    auto *watcher = new QFutureWatcher<Printing::Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Deletion waits for the event loop, so result() below can still be read.
        watcher->deleteLater();
        const Printing::Outcome outcome = watcher->result();
        Q_EMIT printed(outcome.sent, outcome.note);
    });
    // Set after the connection, so that a future that finishes at once is still reported.
    watcher->setFuture(Printing::print(pdf, m_ask, dpi, redraw));
}
