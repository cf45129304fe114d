// The feature-request mail link.
#include "support.h"

#include <QUrlQuery>

namespace Support {

// Supplies the address and licence text fixed at build time, and builds a mailto link to that
// address with subject and body filled in.
QString address() { return QStringLiteral(QUILLMARK_SUPPORT_EMAIL); }

QString licence() { return QStringLiteral(QUILLMARK_LICENCE); }

QUrl featureRequestURL(const QString &version)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Quillmark: a feature I would like"));
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("What I would like Quillmark to do:\n\n\n\n(Quillmark ") + version +
                           QStringLiteral(", Linux)"));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto link has no host: the address is its path, and subject and body follow as the
    // query.
    url.setPath(address());
    url.setQuery(query);
    if (!url.isValid())
        return QUrl(QStringLiteral("mailto:") + address());
    return url;
}

} // namespace Support
