#include "base/worker_thread.h"

#include <QCoroFuture>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <utility>

namespace ulvo {

QCoro::Task<> runOnWorkerThread(std::function<void()> work)
{
    // Shared: the awaiting coroutine may be dropped while the work still runs.
    auto error = std::make_shared<std::exception_ptr>();
    QFuture<void> done = QtConcurrent::run([work = std::move(work), error] {
        try {
            work();
        } catch (...) {
            *error = std::current_exception();
        }
    });
    co_await done;
    if (*error)
        std::rethrow_exception(*error);
}

} // namespace ulvo
