/*
 * Installs the translation once at construction, then fails tests on leftover warnings.
 */
#include "viewtest.h"

#include "quickitems.h"
#include "translation.h"

#include <QCoreApplication>

// The application object must already exist; the environment passed is empty.
ViewTest::ViewTest() { Translation::install(*QCoreApplication::instance(), QProcessEnvironment()); }

void ViewTest::failOnWarnings()
{
    const QStringList warnings = QuickItems::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
}
