#pragma once

#include "base/load_failure.h"
#include "base/logging.h"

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

// What a list shows of its latest load: the indicator until the first answer of the current
// request, one line when that request failed, else the answer (perhaps an empty list).
enum class LoadState { Loading, Failed, Loaded };

// The loads of one screen or one slice, numbered: only the latest one may land. A screen holds
// one as a member (it ends with the screen); a slice that several screens fill holds one for
// the slice and names the asking screen in each ticket. Its state follows the latest load;
// list views watch it through stateChanged().
class LoadGeneration : public QObject {
    Q_OBJECT
public:
    // What a failed load leaves on show once an answer has been: the failure line, or (for a
    // list that keeps what it had when a later load fails) that answer.
    enum class AfterAnAnswer { SayTheLoadFailed, KeepItWhenALoadFails };

    // `initial`: what is shown before the first load (loading, unless a load waits for a
    // choice of the user's). A first load that fails says so either way.
    explicit LoadGeneration(LoadState initial = LoadState::Loading,
                            AfterAnAnswer afterAnAnswer = AfterAnAnswer::SayTheLoadFailed)
        : m_state(initial)
        , m_keepsAnswer(afterAnAnswer == AfterAnAnswer::KeepItWhenALoadFails)
    {
    }

    // A new request (another course, another topic): every older ticket goes stale and the state
    // goes back to loading, so nothing of the answer before stays on show. With an owner (the
    // screen that asked) the ticket also goes stale when the owner is destroyed.
    LoadTicket next(const QObject* owner = nullptr);
    // The same request again (a refresh, a width switch): older tickets go stale, but an answer
    // already shown stays until the new one lands.
    LoadTicket reload(const QObject* owner = nullptr);

    LoadState state() const { return m_state; }
    // The latest load failed on an answer that could not be read, not on the connection.
    bool answerUnreadable() const
    {
        return m_state == LoadState::Failed && m_failure == LoadFailure::Unreadable;
    }
    // The latest load failed without an answer from its server: asking again may go otherwise
    // once the server answers. After an answer (a missing list, a server error) it would not.
    bool failedWithoutAnswer() const
    {
        return m_state == LoadState::Failed && m_failure == LoadFailure::NoAnswer;
    }
    // A request of this generation has been sent and not yet answered: also while an answer
    // shown before stays on show.
    bool awaiting() const { return m_awaiting; }

signals:
    void stateChanged();
    void awaitingChanged();

private:
    friend class LoadTicket;
    struct Shared {
        std::uint64_t latest = 0;
        LoadGeneration* generation = nullptr;
    };
    LoadTicket issue(const QObject* owner);
    void setState(LoadState state);
    void setAwaiting(bool awaiting)
    {
        if (m_awaiting == awaiting)
            return;
        m_awaiting = awaiting;
        emit awaitingChanged();
    }
    void settle(LoadState outcome, LoadFailure failure)
    {
        setAwaiting(false);
        if (outcome == LoadState::Failed && m_keepsAnswer && m_state == LoadState::Loaded)
            return;
        const LoadFailure kind = outcome == LoadState::Failed ? failure : LoadFailure::Other;
        const bool told = m_failure != kind && m_state == outcome;
        m_failure = kind;
        setState(outcome);
        if (told)
            emit stateChanged(); // failed again, for the other reason
    }

    // Shared with the tickets, which see through a weak reference when the generation ends.
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>(Shared{0, this});
    LoadState m_state;
    bool m_keepsAnswer;
    bool m_awaiting = false;
    LoadFailure m_failure = LoadFailure::Other;
};

// One load's right to land.
class LoadTicket {
public:
    // The latest load of a generation that still exists, whose owner (if it had one) lives.
    bool isCurrent() const
    {
        const auto shared = m_shared.lock();
        return shared && shared->latest == m_number && (!m_hasOwner || m_owner);
    }
    // Records how the load ended in its generation's state, while it is current. loadLatest does
    // this; a load that ends without a request (nothing to ask for) calls it itself.
    // `failure`: how a failed load ended (an unreadable answer, none at all).
    void settle(LoadState outcome, LoadFailure failure = LoadFailure::Other) const
    {
        if (isCurrent())
            m_shared.lock()->generation->settle(outcome, failure);
    }
    // The latest load whose owner went away ended: nothing of its generation is awaited now.
    void abandon() const
    {
        if (const auto shared = m_shared.lock(); shared && shared->latest == m_number)
            shared->generation->setAwaiting(false);
    }

private:
    friend class LoadGeneration;
    std::weak_ptr<LoadGeneration::Shared> m_shared;
    std::uint64_t m_number = 0;
    QPointer<QObject> m_owner;
    bool m_hasOwner = false;
};

inline LoadTicket LoadGeneration::issue(const QObject* owner)
{
    LoadTicket ticket;
    ticket.m_shared = m_shared;
    ticket.m_number = ++m_shared->latest;
    ticket.m_owner = const_cast<QObject*>(owner); // only watched, never touched
    ticket.m_hasOwner = owner != nullptr;
    setAwaiting(true);
    return ticket;
}

inline LoadTicket LoadGeneration::next(const QObject* owner)
{
    LoadTicket ticket = issue(owner);
    setState(LoadState::Loading);
    return ticket;
}

inline LoadTicket LoadGeneration::reload(const QObject* owner)
{
    LoadTicket ticket = issue(owner);
    if (m_state == LoadState::Failed)
        setState(LoadState::Loading);
    return ticket;
}

inline void LoadGeneration::setState(LoadState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

// Awaits a load's request and lets its outcome through only while the ticket is current. A
// reply or an error that arrives for a stale ticket is dropped: the result is empty and the
// caller returns without touching the state or showing a toast. The error of a current load
// is rethrown. A current load's outcome becomes its generation's state (loaded or failed); the
// caller dispatches the answer right after, before anything is painted.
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
        qCInfo(lcStore).noquote() << "Dropped the answer to an outdated request";
        ticket.abandon();
        co_return std::nullopt;
    }
    const LoadFailureKind kindOf = loadFailureKind();
    ticket.settle(error ? LoadState::Failed : LoadState::Loaded,
                  error && kindOf ? kindOf(error) : LoadFailure::Other);
    if (error)
        std::rethrow_exception(error);
    co_return reply;
}

} // namespace ulvo
