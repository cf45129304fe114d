// Linked into the test programs only when they are built with ThreadSanitizer. Qt is not built
// with it, so ThreadSanitizer cannot see the locking inside QThreadPool that hands a task to an
// idle pooled thread: everything the starting thread wrote into the task (QtConcurrent's task
// object, the captured list) would be reported as racing with the pooled thread's first reads.
// This definition of QThreadPool::start takes the place of Qt's own in these programs: it wraps
// the task in a runnable that carries an explicit release/acquire pair, and hands that to Qt's
// QThreadPool::start. Races inside the tasks themselves are still reported.
#include <QThreadPool>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

class Handoff final : public QRunnable {
public:
    explicit Handoff(QRunnable *task) : m_task(task) { setAutoDelete(true); }

    void run() override
    {
        __tsan_acquire(this);
        // As QThreadPool itself treats a task.
        const bool remove = m_task->autoDelete();
        m_task->run();
        if (remove)
            delete m_task;
    }

private:
    QRunnable *m_task;
};

using Start = void (*)(QThreadPool *, QRunnable *, int);

Start qtStart()
{
    static const auto start = reinterpret_cast<Start>(dlvsym(RTLD_NEXT, "_ZN11QThreadPool5startEP9QRunnablei", "Qt_6"));
    if (!start)
        qFatal("QThreadPool::start not found in Qt: %s", dlerror());
    return start;
}

} // namespace

void QThreadPool::start(QRunnable *runnable, int priority)
{
    auto *handoff = new Handoff(runnable);
    __tsan_release(handoff);
    qtStart()(this, handoff, priority);
}
