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
    json::Json profile = json::parseOrdered(profileJson.toStdString());
    json::requireObject(profile, "the profile to store");

    std::string token;
    auto it = profile.find("token");
    if (it != profile.end() && it->is_string()) {
        token = it->get<std::string>();
        *it = "";
    }
    // The entry names its user: should this write fail, an earlier user's entry is never
    // joined to this profile.
    json::Json entry = json::Json::object();
    const auto id = profile.find("id");
    entry["id"] = id != profile.end() && id->is_string() ? id->get<std::string>() : std::string();
    entry["token"] = token;

    SecretStore& secrets = platform<SecretStore>();
    SecretResult saved;
    if (token.empty())
        saved = co_await secrets.remove(profileKey());
    else
        saved = co_await secrets.write(profileKey(), QString::fromStdString(entry.dump()));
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

QCoro::Task<QString> getStoredToken(QString userId)
{
    SecretStore& secrets = platform<SecretStore>();
    const SecretResult read = co_await secrets.read(profileKey());
    if (!read.ok()) {
        if (read.status != SecretResult::Status::NotFound)
            noteTokenNotKept(secrets, read);
        co_return QString();
    }
    try {
        const json::Value entry = json::parse(read.secret.toUtf8());
        if (json::optText(entry, "id") == userId)
            co_return json::optText(entry, "token");
    } catch (const json::ReadError&) {
        // Not an entry of ours: no token.
    }
    co_return QString();
}

} // namespace ulvo
