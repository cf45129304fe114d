// Where feature requests go: a prepared e-mail to the support address, which is a build setting.
#pragma once

#include <QString>
#include <QUrl>

namespace Support {

// The support address, shown on the Support tab for when no mail program opens.
QString address();

// The licence line of the About box, in the window's language, with the build's year.
QString licence();

// The mailto link with the request's subject and a body that names the version (empty when
// unknown). Falls back to the bare address when the link cannot be formed.
QUrl featureRequestURL(const QString &version = QStringLiteral(QUILLMARK_VERSION));

} // namespace Support
