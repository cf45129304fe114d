// SIGTERM, SIGINT and SIGHUP end the application through its event loop, as closing the window
// does, so that the list is saved on a logout or a kill.
#pragma once

class QCoreApplication;

namespace UnixSignals {

// Installs the handlers; the application quits on the next turn of its event loop.
void quitOnTermination(QCoreApplication &application);
// Whether one of the signals ended the event loop.
bool received();

} // namespace UnixSignals
