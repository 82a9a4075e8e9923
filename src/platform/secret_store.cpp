/*
 * Reads, writes and removes secrets in the host's credential store, as coroutines over QtKeychain
 * jobs. Each operation makes a job, awaits it in run(), and turns its error code into a
 * SecretResult with resultOf(), or returns timedOut() when it did not finish in time. The
 * coroutine owns the job throughout, since the result is read from it after it has finished.
 */
#include "platform/secret_store.h"

#include <QMetaObject>

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace ulvo {

std::unique_ptr<SecretStore> SecretStore::createDefault()
{
    return std::make_unique<KeychainSecretStore>(QStringLiteral("ulvo-desktop"));
}

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service))
    , m_timeout(timeout)
{
}

namespace {

struct JobDeleter {
    // The coroutine can resume inside the job's own finished() signal, so deleting the job
    // directly would destroy it while it is still emitting.
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template <typename J> using JobPtr = std::unique_ptr<J, JobDeleter>;

// Starts the job from the event loop, after the coroutine listens for finished(): some
// back ends finish inside start() when no service is there. False when it timed out.
QCoro::Task<bool> run(QKeychain::Job* job, std::chrono::milliseconds timeout)
{
    // Otherwise the job would delete itself after finishing, before its result is read and in
    // conflict with JobPtr.
    job->setAutoDelete(false);
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
    // A negative timeout waits without limit.
    const auto finished = co_await qCoro(job, &QKeychain::Job::finished, timeout);
    co_return finished.has_value();
}

SecretResult timedOut()
{
    return {SecretResult::Status::Failed,
            {},
            QStringLiteral("the credential store did not answer in time")};
}

SecretResult resultOf(const QKeychain::Job& job)
{
    SecretResult r;
    switch (job.error()) {
    case QKeychain::NoError:
        r.status = SecretResult::Status::Ok;
        break;
    case QKeychain::EntryNotFound:
        r.status = SecretResult::Status::NotFound;
        break;
    // Both mean that there is no usable store here, unlike one that refuses.
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        r.status = SecretResult::Status::Unavailable;
        break;
    default:
        r.status = SecretResult::Status::Failed;
        break;
    }
    if (!r.ok())
        r.error = job.errorString();
    return r;
}

} // namespace

QCoro::Task<SecretResult> KeychainSecretStore::read(QString key)
{
    JobPtr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(key);
    if (!co_await run(job.get(), m_timeout))
        co_return timedOut();
    SecretResult r = resultOf(*job);
    if (r.ok())
        r.secret = job->textData();
    co_return r;
}

QCoro::Task<SecretResult> KeychainSecretStore::write(QString key, QString secret)
{
    JobPtr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(key);
    job->setTextData(secret);
    if (!co_await run(job.get(), m_timeout))
        co_return timedOut();
    co_return resultOf(*job);
}

QCoro::Task<SecretResult> KeychainSecretStore::remove(QString key)
{
    JobPtr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(key);
    if (!co_await run(job.get(), m_timeout))
        co_return timedOut();
    SecretResult r = resultOf(*job);
    // The fresh result is Ok by default and has no error text, so removing a key twice succeeds
    // both times.
    if (r.status == SecretResult::Status::NotFound)
        r = SecretResult{};
    co_return r;
}

} // namespace ulvo
