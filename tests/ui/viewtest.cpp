/*
 * Collects the pending QML warnings and fails the running test, listing them, if there are any.
 */
#include "viewtest.h"

#include "quickitems.h"

void ViewTest::failOnWarnings()
{
    const QStringList warnings = QuickItems::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
}
