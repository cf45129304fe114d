// The feature-request mail link.
#include "support.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace Support {

QString address() { return QStringLiteral(QUILLMARK_SUPPORT_EMAIL); }

QString licence()
{
    // The year goes in after the look-up, so the text translators work from keeps its %1 and a new
    // year leaves the translations matching.
    return QCoreApplication::translate("Support",
                                       "Copyright %1 The Quillmark developers. Quillmark is free software: you may pass "
                                       "it on and change it under the GNU General Public License, version 3 or later. "
                                       "It comes with no warranty.")
        .arg(QStringLiteral(QUILLMARK_COPYRIGHT_YEAR));
}

QUrl featureRequestURL(const QString &version)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Quillmark: a feature I would like"));
    // Subject and body bypass translate(), so the mail is in English whatever the window's
    // language. With version 1.2 the body ends in "(Quillmark 1.2, Linux)".
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("What I would like Quillmark to do:\n\n\n\n(Quillmark ") + version +
                           QStringLiteral(", Linux)"));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto link has no host: the address is its path.
    url.setPath(address());
    url.setQuery(query);
    if (!url.isValid())
        return QUrl(QStringLiteral("mailto:") + address());
    return url;
}

} // namespace Support
