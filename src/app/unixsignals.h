// SIGTERM, SIGINT and SIGHUP end the application through its event loop, as closing the window
// does, so that the list is saved on a logout or a kill; with nothing to save, they end it within
// half a second however busy the window is.
#pragma once

class QCoreApplication;

namespace UnixSignals {

// Installs the handlers; the application quits on the next turn of its event loop.
void quitOnTermination(QCoreApplication &application);
// Until the event loop runs nothing can have been changed, so a signal then ends the process at
// once instead of waiting for the window to be built.
void endAtOnceUntilRunning(QCoreApplication &application);
// Whether the list holds changes not yet written. While it holds none, a signal that the event
// loop has not taken within a moment (the window is busy building hundreds of row lines) ends
// the process at once: there is nothing the orderly way would save.
void setUnsaved(bool unsaved);
// Whether one of the signals ended the event loop.
bool received();

} // namespace UnixSignals
