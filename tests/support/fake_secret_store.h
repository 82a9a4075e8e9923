#pragma once

#include "platform/secret_store.h"

#include <QHash>

namespace ulvo::test {

// An in-memory credential store. With available = false it behaves like a host where no
// credential store answers; with failWrites, like a store that refuses new entries (locked).
class FakeSecretStore : public SecretStore {
public:
    QCoro::Task<SecretResult> read(QString key) override
    {
        ++calls;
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
        if (!available)
            co_return unavailable();
        entries.remove(key);
        co_return SecretResult{};
    }

    bool available = true;
    bool failWrites = false;
    int calls = 0;
    QHash<QString, QString> entries;

private:
    static SecretResult unavailable()
    {
        return {SecretResult::Status::Unavailable, {}, QStringLiteral("no secret service")};
    }
};

} // namespace ulvo::test
