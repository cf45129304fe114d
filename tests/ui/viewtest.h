// The base of the tests that drive the QML views: a test that leaves a QML warning behind fails.
#pragma once

#include <QObject>

class ViewTest : public QObject {
    Q_OBJECT

protected:
    // The views in English whatever the machine's language, with English's plural forms.
    ViewTest();

    // Fails the running test on the warnings given since the last check.
    static void failOnWarnings();

private Q_SLOTS:
    void cleanup() { failOnWarnings(); }
};
