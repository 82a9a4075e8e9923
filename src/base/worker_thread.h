#pragma once

#include <QCoroTask>

#include <functional>

namespace ulvo {

// Runs `work` on a thread of Qt's global pool and resumes the awaiting coroutine on its own
// thread once the work is done; whatever `work` throws is rethrown there. `work` must not touch
// the state of the UI thread: it gets its inputs by value and hands its result over through
// what it captured.
QCoro::Task<> runOnWorkerThread(std::function<void()> work);

} // namespace ulvo
