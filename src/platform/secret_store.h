#pragma once

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

namespace ulvo {

// The outcome of one secret-store call. Error texts never carry the secret.
struct SecretResult {
    enum class Status {
        Ok,
        NotFound,    // no entry under that key
        Unavailable, // no credential store answers on this host
        Failed,      // the store answered with an error (denied, locked, ...)
    };
    Status status = Status::Ok;
    QString secret; // the value read (Ok from read() only)
    QString error;  // what went wrong, for the console

    bool ok() const { return status == Status::Ok; }
};

// The operating system's credential store: secrets by key, never written to a plain file.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual QCoro::Task<SecretResult> read(QString key) = 0;
    virtual QCoro::Task<SecretResult> write(QString key, QString secret) = 0;
    // Removing a missing entry is not an error.
    virtual QCoro::Task<SecretResult> remove(QString key) = 0;

    // The host's credential store through QtKeychain.
    static std::unique_ptr<SecretStore> createDefault();

    // True the first time only: a store that does not answer is reported once, not per call.
    bool firstFailure()
    {
        const bool first = !m_failureReported;
        m_failureReported = true;
        return first;
    }

private:
    bool m_failureReported = false;
};

// The client's one entry in the host's credential store (QtKeychain). The service name groups
// the entries; tests use their own so that they never touch the user's real entry.
class KeychainSecretStore : public SecretStore {
public:
    // A job that has not finished after timeout counts as failed; none by default, since the
    // host may be waiting for the user to unlock the store.
    explicit KeychainSecretStore(QString service,
                                 std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    QCoro::Task<SecretResult> read(QString key) override;
    QCoro::Task<SecretResult> write(QString key, QString secret) override;
    QCoro::Task<SecretResult> remove(QString key) override;

private:
    QString m_service;
    std::chrono::milliseconds m_timeout;
};

} // namespace ulvo
