#include "utils/userDetail/ui/getUserDetail.h"

#include "base/ui/base.h"
#include "redux/AppState.h"

namespace ulvo {

namespace {

// Runs the lookup on the root store's user, or on nobody when no root store is above.
template <typename F> auto withRootUser(const QWidget* context, F lookup)
{
    static const LoginResponseModelResult nobody;
    const auto store = findStore<AppState>(context);
    if (!store)
        return lookup(nobody);
    const LoginResponseModelResult& user = store->state().userDataAppState.userData;
    return lookup(user);
}

} // namespace

LoginResponseModelResult getUserDataFromStore(const QWidget* context)
{
    return withRootUser(context,
                        [](const LoginResponseModelResult& u) { return getUserDataFromStore(u); });
}

QString getUserToken(const QWidget* context)
{
    return withRootUser(context, [](const LoginResponseModelResult& u) { return getUserToken(u); });
}

bool isTeacherLogin(const QWidget* context)
{
    return withRootUser(context,
                        [](const LoginResponseModelResult& u) { return isTeacherLogin(u); });
}

} // namespace ulvo
