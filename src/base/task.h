#pragma once

#include "base/logging.h"

#include <QCoroTask>
#include <QDebug>

#include <exception>
#include <utility>

namespace ulvo {

// Runs a task without waiting for it. Whatever it throws is caught here and written to the
// console, so a fire-and-forget step can never take the client down.
inline QCoro::Task<> guardTask(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(lcStore).noquote() << "Unhandled error:" << e.what();
    } catch (...) {
        qCWarning(lcStore).noquote() << "Unhandled error";
    }
}

inline void fireAndForget(QCoro::Task<> task)
{
    guardTask(std::move(task));
}

} // namespace ulvo
