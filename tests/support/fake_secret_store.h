#pragma once

#include "base/timer_fired.h"
#include "platform/secret_store.h"

#include <QHash>
#include <QTimer>

#include <memory>
#include <utility>

namespace ulvo::test {

// An in-memory credential store. With available = false it behaves like a host where no
// credential store answers; with failWrites, like a store that refuses new entries (locked);
// with holdWrites, like a store whose unlock prompt is open: writes and removals wait until
// releaseWrites() (and then failWrites decides); with holdReads, reads wait until releaseReads().
class FakeSecretStore : public SecretStore {
public:
    ~FakeSecretStore() override
    {
        *m_alive = false;
        releaseWrites(); // waiting calls end, without touching this store
    }

    QCoro::Task<SecretResult> read(QString key) override
    {
        ++calls;
        // Not inside the condition: g++ 12 ends the awaited task there before it resumes us.
        const bool answers = co_await answered(holdReads);
        if (!answers)
            co_return unavailable();
        if (!available)
            co_return unavailable();
        auto it = entries.find(key);
        if (it == entries.end())
            co_return SecretResult{SecretResult::Status::NotFound, {}, QStringLiteral("none")};
        co_return SecretResult{SecretResult::Status::Ok, *it, {}};
    }

    QCoro::Task<SecretResult> write(QString key, QString secret) override
    {
        ++calls;
        // Not inside the condition: g++ 12 ends the awaited task there before it resumes us.
        const bool answers = co_await answered(holdWrites);
        if (!answers)
            co_return unavailable();
        if (!available)
            co_return unavailable();
        if (failWrites)
            co_return SecretResult{SecretResult::Status::Failed, {}, QStringLiteral("locked")};
        entries.insert(key, secret);
        co_return SecretResult{};
    }

    QCoro::Task<SecretResult> remove(QString key) override
    {
        ++calls;
        // Not inside the condition: g++ 12 ends the awaited task there before it resumes us.
        const bool answers = co_await answered(holdWrites);
        if (!answers)
            co_return unavailable();
        if (!available)
            co_return unavailable();
        entries.remove(key);
        co_return SecretResult{};
    }

    // Lets every held write and removal go on.
    void releaseWrites()
    {
        holdWrites = false;
        if (const auto gate = std::exchange(m_gate, nullptr))
            gate->start(0);
    }
    // Lets every held read go on (and held writes with them).
    void releaseReads()
    {
        holdReads = false;
        releaseWrites();
    }
    int waitingWrites() const { return m_waiting; }

    bool available = true;
    bool failWrites = false;
    bool holdWrites = false;
    bool holdReads = false; // reads wait too, for releaseReads()
    int calls = 0;
    QHash<QString, QString> entries;

private:
    // False when the store went away while the call waited.
    QCoro::Task<bool> answered(bool hold)
    {
        if (!hold)
            co_return true;
        if (!m_gate) {
            m_gate = std::make_shared<QTimer>();
            m_gate->setSingleShot(true);
        }
        const std::shared_ptr<bool> alive = m_alive;
        const std::shared_ptr<QTimer> gate = m_gate;
        ++m_waiting;
        co_await TimerFired{gate.get()};
        if (!*alive)
            co_return false;
        --m_waiting;
        co_return true;
    }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<QTimer> m_gate;
    int m_waiting = 0;

    static SecretResult unavailable()
    {
        return {SecretResult::Status::Unavailable, {}, QStringLiteral("no secret service")};
    }
};

} // namespace ulvo::test
