#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <utility>

namespace ulvo::test {

// QCoro::waitFor never returns when the task throws (its runner drops the error): these wait
// for the task and rethrow its error here.
template <typename T> struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <> struct TaskOutcome<void> {
    std::exception_ptr error;
};

template <typename T> QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> out;
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            out.value.emplace(co_await std::move(task));
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

template <typename T> T waitRethrow(QCoro::Task<T> task)
{
    TaskOutcome<T> out = QCoro::waitFor(captureOutcome(std::move(task)));
    if (out.error)
        std::rethrow_exception(out.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*out.value);
}

} // namespace ulvo::test
