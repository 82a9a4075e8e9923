#pragma once

#include <QCoroTask>
#include <QDebug>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace ulvo {

class LoadTicket;

// The loads of one screen or one slice, numbered: only the latest one may land. A screen holds
// one as a member (it ends with the screen); a slice that several screens fill holds one for
// the slice and names the asking screen in each ticket.
class LoadGeneration {
public:
    LoadGeneration() = default;
    LoadGeneration(const LoadGeneration&) = delete;
    LoadGeneration& operator=(const LoadGeneration&) = delete;

    // A new load: every older ticket of this generation goes stale. With an owner (the screen
    // that asked) the ticket also goes stale when the owner is destroyed.
    LoadTicket next(const QObject* owner = nullptr);

private:
    // Shared with the tickets, which see through a weak reference when the generation ends.
    std::shared_ptr<std::uint64_t> m_latest = std::make_shared<std::uint64_t>(0);
};

// One load's right to land.
class LoadTicket {
public:
    // The latest load of a generation that still exists, whose owner (if it had one) lives.
    bool isCurrent() const
    {
        const auto latest = m_latest.lock();
        return latest && *latest == m_number && (!m_hasOwner || m_owner);
    }

private:
    friend class LoadGeneration;
    std::weak_ptr<std::uint64_t> m_latest;
    std::uint64_t m_number = 0;
    QPointer<QObject> m_owner;
    bool m_hasOwner = false;
};

inline LoadTicket LoadGeneration::next(const QObject* owner)
{
    LoadTicket ticket;
    ticket.m_latest = m_latest;
    ticket.m_number = ++*m_latest;
    ticket.m_owner = const_cast<QObject*>(owner); // only watched, never touched
    ticket.m_hasOwner = owner != nullptr;
    return ticket;
}

// Awaits a load's request and lets its outcome through only while the ticket is current. A
// reply or an error that arrives for a stale ticket is dropped: the result is empty and the
// caller returns without touching the state or showing a toast. The error of a current load
// is rethrown.
template <typename T>
QCoro::Task<std::optional<T>> loadLatest(LoadTicket ticket, QCoro::Task<T> request)
{
    std::optional<T> reply;
    std::exception_ptr error;
    try {
        reply.emplace(co_await std::move(request));
    } catch (...) {
        error = std::current_exception();
    }
    if (!ticket.isCurrent()) {
        qInfo().noquote() << "Dropped the answer to an outdated request";
        co_return std::nullopt;
    }
    if (error)
        std::rethrow_exception(error);
    co_return reply;
}

} // namespace ulvo
