#include "utils/userDetail/getUserDetail.h"

#include "apiservices/models/json_read.h"
#include "apiservices/token_authorization.h"
#include "base/logging.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "redux/AppState.h"
#include "utils/localstorage.h"

#include <QDebug>

namespace ulvo {

QCoro::Task<LoginResponseModelResult> getUserData()
{
    for (;;) {
        const quint64 generation = storedProfileGeneration();
        const std::optional<QString> stored = co_await getData();
        if (!stored || stored->isEmpty())
            co_return LoginResponseModelResult{};
        LoginResponseModelResult profile =
            LoginResponseModelResult::fromJson(json::parse(stored->toUtf8()));
        if (!profile.token.isEmpty()) {
            // Stored by an older version with the token in the file: the file is written again
            // without it at once, and the token goes into the credential store.
            co_await storeData(*stored);
            qCInfo(lcStorage).noquote()
                << "The stored session token was taken out of the settings file.";
            co_return profile;
        }
        // The token is kept apart from the profile text.
        const QString token = co_await getStoredToken(profile.id);
        // A sign-in or sign-out while the credential store answered (its unlock prompt may stay
        // open long) stored another profile: that one is the answer.
        if (storedProfileGeneration() != generation)
            continue;
        if (!token.isEmpty())
            profile.token = token;
        co_return profile;
    }
}

LoginResponseModelResult storedProfileWithoutToken()
{
    const std::optional<QString> stored =
        platform<KeyValueStore>().value(QString::fromLatin1(kUserProfileKey));
    if (!stored || stored->isEmpty())
        return {};
    try {
        LoginResponseModelResult profile =
            LoginResponseModelResult::fromJson(json::parse(stored->toUtf8()));
        profile.token.clear();
        return profile;
    } catch (const std::exception&) {
        return {}; // getUserData reports it
    }
}

const LoginResponseModelResult& getUserDataFromStore(const LoginResponseModelResult& user)
{
    static const LoginResponseModelResult nobody;
    return user.id.isEmpty() ? nobody : user;
}

QString getUserToken(const LoginResponseModelResult& user)
{
    return user.id.isEmpty() ? QString() : tokenAuthorization(user.token);
}

bool isTeacherLogin(const LoginResponseModelResult& user)
{
    return !user.id.isEmpty() && user.user_type == 1;
}

const LoginResponseModelResult& getUserDataFromStore(const AppState& state)
{
    return getUserDataFromStore(state.userDataAppState.userData);
}

QString getUserToken(const AppState& state)
{
    return getUserToken(state.userDataAppState.userData);
}

bool isTeacherLogin(const AppState& state)
{
    return isTeacherLogin(state.userDataAppState.userData);
}

} // namespace ulvo
