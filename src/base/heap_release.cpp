/*
 * Delays a heap trim with one shared timer and fixes the allocator's mapping threshold; both reach
 * the allocator only under glibc.
 */
#include "base/heap_release.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ulvo {

void releaseFreedHeapSoon()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    // One timer, restarted by each call; it goes with the application.
    static QPointer<QTimer> timer;
    // The application deletes the timer as its child; the pointer then reads null and a later
    // application gets a new one.
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kHeapReleaseDelay);
        QObject::connect(timer, &QTimer::timeout, timer, [] {
#if defined(__GLIBC__)
            ::malloc_trim(0);
#endif
        });
    }
    // Calls at 0 and 600 ms trim once, at about 1600 ms.
    timer->start();
}

void mapLargeBlocksApart()
{
#if defined(__GLIBC__)
    static const bool set = ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes)) == 1;
    (void)set;
#endif
}

} // namespace ulvo
