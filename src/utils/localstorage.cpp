#include "utils/localstorage.h"

#include "apiservices/models/json_read.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/secret_store.h"

#include <QDebug>

namespace ulvo {

namespace {

const QString& profileKey()
{
    static const QString key = QString::fromLatin1(kUserProfileKey);
    return key;
}

// Without a credential store the token lives only in memory for this run.
void noteTokenNotKept(SecretStore& store, const SecretResult& result)
{
    if (!store.firstFailure())
        return;
    qWarning().noquote() << "The credential store did not answer (" + result.error +
                                "); the session token is not kept and the user signs in "
                                "again at the next start.";
}

} // namespace

QCoro::Task<> storeData(QString profileJson)
{
    KeyValueStore& store = platform<KeyValueStore>();
    json::Json profile = json::parse(profileJson.toUtf8());
    json::requireObject(profile, "the profile to store");

    QString token;
    auto it = profile.find("token");
    if (it != profile.end() && it->is_string()) {
        token = QString::fromStdString(it->get<std::string>());
        *it = "";
    }

    SecretStore& secrets = platform<SecretStore>();
    SecretResult saved;
    if (token.isEmpty())
        saved = co_await secrets.remove(profileKey());
    else
        saved = co_await secrets.write(profileKey(), token);
    if (!saved.ok())
        noteTokenNotKept(secrets, saved);

    store.setValue(profileKey(), QString::fromStdString(profile.dump()));
}

QCoro::Task<std::optional<QString>> getData()
{
    co_return platform<KeyValueStore>().value(profileKey());
}

QCoro::Task<> logoutData()
{
    KeyValueStore& store = platform<KeyValueStore>();
    store.remove(profileKey());
    SecretStore& secrets = platform<SecretStore>();
    const SecretResult removed = co_await secrets.remove(profileKey());
    if (!removed.ok())
        noteTokenNotKept(secrets, removed);
}

QCoro::Task<QString> getStoredToken()
{
    SecretStore& secrets = platform<SecretStore>();
    const SecretResult read = co_await secrets.read(profileKey());
    if (read.ok())
        co_return read.secret;
    if (read.status != SecretResult::Status::NotFound)
        noteTokenNotKept(secrets, read);
    co_return QString();
}

} // namespace ulvo
