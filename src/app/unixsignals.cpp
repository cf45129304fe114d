// A signal handler may only write to a pipe; the event loop reads it and ends the program, and a
// watching thread ends it when the event loop is too busy to and nothing would be lost.
#include "unixsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The handler's end and the event loop's end of the pipe, and the same for the watching thread;
// set once before the handlers.
int pipeEnds[2] = {-1, -1};
int watchEnds[2] = {-1, -1};
// How long the event loop may take to answer a signal before the watch ends the process.
constexpr auto answerTime = std::chrono::milliseconds(300);

static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");
// No event loop runs yet.
std::atomic<bool> starting{false};
// The event loop took a signal and is ending the program in order.
std::atomic<bool> answered{false};
std::atomic<bool> unsaved{false};

void handle(int)
{
    if (starting.load())
        ::_exit(0);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    [[maybe_unused]] const ssize_t told = ::write(watchEnds[0], &byte, 1);
}

// Waits for a signal, then gives the event loop its moment to take it.
void watch()
{
    char byte;
    while (::read(watchEnds[1], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(answerTime);
    if (!answered.load() && !unsaved.load())
        ::_exit(0);
}

} // namespace

namespace UnixSignals {

void endOnTermination(QCoreApplication &application, std::function<void()> end)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, watchEnds) != 0)
        return;
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(watchEnds[0], F_SETFL, O_NONBLOCK);
    std::thread(watch).detach();
    auto *notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, &application);
    // Ended here rather than through quit(): the event loop would first finish the turn it is
    // in, which may bring a whole list's row lines to build.
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [end = std::move(end)] {
        answered.store(true);
        end();
    });
    // Queued now, delivered by the first turn of the event loop.
    QMetaObject::invokeMethod(&application, [] { starting.store(false); }, Qt::QueuedConnection);
}

void endAtOnceUntilRunning()
{
    starting.store(true);
    struct sigaction action = {};
    action.sa_handler = handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void setUnsaved(bool changed) { unsaved.store(changed); }

} // namespace UnixSignals
