// Printing and the support link for the views.
#include "desktop.h"

#include "support.h"

#include <QFutureWatcher>

Desktop::Desktop(Printing::Ask ask, QObject *parent) : QObject(parent), m_ask(std::move(ask)) {}

QString Desktop::supportAddress() const { return Support::address(); }

QUrl Desktop::featureRequestURL() const { return Support::featureRequestURL(); }

void Desktop::print(const QByteArray &pdf)
{
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        Q_EMIT printed(watcher->result());
    });
    watcher->setFuture(Printing::print(pdf, m_ask));
}
