// SIGTERM, SIGINT and SIGHUP end the application as closing the window does, so that the list is
// saved on a logout or a kill; with nothing to save, they end it within half a second however
// busy the window is.
#pragma once

#include <functional>

class QCoreApplication;

namespace UnixSignals {

// Until the event loop runs nothing can have been changed, so a signal then ends the process at
// once instead of waiting for the window to be built. Called first thing, so that a signal
// during start-up never finds the default action, which kills without a word.
void endAtOnceUntilRunning();
// Once the event loop runs, a signal runs `end` on the main thread at the next turn of its event
// loop; it saves what is pending and ends the process.
void endOnTermination(QCoreApplication &application, std::function<void()> end);
// Whether the list holds changes not yet written. While it holds none, a signal that the event
// loop has not taken within a moment (the window is busy building row lines) ends the process
// at once: there is nothing the orderly way would save.
void setUnsaved(bool unsaved);

} // namespace UnixSignals
