#include "utils/localstorage.h"

#include "apiservices/models/json_read.h"
#include "base/logging.h"
#include "base/task.h"
#include "base/timer_fired.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/secret_store.h"

#include <QDebug>
#include <QTimer>

#include <memory>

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
    qCWarning(lcStorage).noquote() << "The credential store did not answer (" + result.error +
                                          "); the session token is not kept and the user signs in "
                                          "again at the next start.";
}

// The token of the profile stored last, held in memory from the moment the settings file is
// written without it until the credential store has taken it, or for the rest of the run when
// the store refuses it: the store may take long (its unlock prompt) or never answer at all.
struct UnsavedToken {
    bool held = false;
    QString id;
    QString token;
    quint64 generation = 0;
};

UnsavedToken& unsaved()
{
    static UnsavedToken entry;
    return entry;
}

// The credential store's calls run one after the other, in the order asked: a sign-out's removal
// never lands before the write of the token it removes. Each call takes a turn, which fires its
// timer when the call is done; the turn after it waits for that.
struct Turn {
    Turn() { timer.setSingleShot(true); }
    QTimer timer;
    bool done = false;
};

std::shared_ptr<Turn>& lastTurn()
{
    static std::shared_ptr<Turn> turn;
    return turn;
}

// Ends a turn when it goes out of scope.
struct TurnDone {
    std::shared_ptr<Turn> turn;
    ~TurnDone()
    {
        turn->done = true;
        turn->timer.start(0);
    }
};

QCoro::Task<std::shared_ptr<Turn>> takeTurn()
{
    const std::shared_ptr<Turn> previous = lastTurn();
    auto mine = std::make_shared<Turn>();
    lastTurn() = mine;
    if (previous && !previous->done)
        co_await TimerFired{&previous->timer};
    co_return mine;
}

// Writes the entry (or removes it, for an empty token) in its turn; then the store answers for
// the token, whether it took it or not.
QCoro::Task<> keepToken(quint64 generation, QString entry, bool remove)
{
    std::shared_ptr<Turn> mine = co_await takeTurn();
    const TurnDone turn{std::move(mine)};
    SecretStore& secrets = platform<SecretStore>();
    SecretResult saved;
    if (remove)
        saved = co_await secrets.remove(QString(profileKey()));
    else
        saved = co_await secrets.write(QString(profileKey()), QString(entry));
    // A refused token stays in memory for the rest of the run: the signed-in session goes on
    // (the home screen checks the token it reads here), and the next start asks to sign in.
    if (unsaved().generation == generation && saved.ok())
        unsaved().held = false;
    if (!saved.ok())
        noteTokenNotKept(platform<SecretStore>(), saved);
}

QCoro::Task<> dropToken()
{
    std::shared_ptr<Turn> mine = co_await takeTurn();
    const TurnDone turn{std::move(mine)};
    const SecretResult removed = co_await platform<SecretStore>().remove(QString(profileKey()));
    if (!removed.ok())
        noteTokenNotKept(platform<SecretStore>(), removed);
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

    // The file is written at once, without the token; the token waits in memory for the store.
    store.setValue(profileKey(), QString::fromStdString(profile.dump()));
    UnsavedToken& held = unsaved();
    held = UnsavedToken{true, QString::fromStdString(entry["id"].get<std::string>()),
                        QString::fromStdString(token), held.generation + 1};
    fireAndForget(keepToken(held.generation, QString::fromStdString(entry.dump()), token.empty()));
    co_return;
}

QCoro::Task<std::optional<QString>> getData()
{
    co_return platform<KeyValueStore>().value(profileKey());
}

QCoro::Task<> logoutData()
{
    platform<KeyValueStore>().remove(profileKey());
    UnsavedToken& held = unsaved();
    held = UnsavedToken{false, {}, {}, held.generation + 1};
    fireAndForget(dropToken());
    co_return;
}

QCoro::Task<QString> getStoredToken(QString userId)
{
    if (const UnsavedToken& held = unsaved(); held.held)
        co_return held.id == userId ? held.token : QString();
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

quint64 storedProfileGeneration()
{
    return unsaved().generation;
}

QCoro::Task<> credentialStoreSettled()
{
    std::shared_ptr<Turn> mine = co_await takeTurn();
    const TurnDone turn{std::move(mine)};
}

} // namespace ulvo
