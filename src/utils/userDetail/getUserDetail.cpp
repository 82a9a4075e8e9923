#include "utils/userDetail/getUserDetail.h"

#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace ulvo {

// Stand-in until the stored-profile work lands.
QCoro::Task<LoginResponseModelResult> getUserData()
{
    const auto text = platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile"));
    if (!text || text->isEmpty())
        co_return LoginResponseModelResult{};
    co_return LoginResponseModelResult::fromJson(json::parse(text->toUtf8()));
}

LoginResponseModelResult getUserDataFromStore(const LoginResponseModelResult& user)
{
    return user.id.isEmpty() ? LoginResponseModelResult{} : user;
}

QString getUserToken(const LoginResponseModelResult& user)
{
    return user.id.isEmpty() ? QString() : QStringLiteral("Token ") + user.token;
}

bool isTeacherLogin(const LoginResponseModelResult& user)
{
    return !user.id.isEmpty() && user.user_type == 1;
}

} // namespace ulvo
