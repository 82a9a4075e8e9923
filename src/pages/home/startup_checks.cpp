/*
 * Asks the backend whether this client version and the user's token are still accepted, and tells
 * callers whether their screen may still act on the answer. Both requests throw on failure rather
 * than returning false, so callers can tell a refusal from a failed request.
 */
#include "pages/home/startup_checks.h"

#include "apiservices/models/login/login_request_model.h"
#include "apiservices/models/versioncontrol/version_control_request_model.h"
#include "apiservices/remote_data_source.h"
#include "base/build_settings.h"
#include "base/logging.h"
#include "navigation/navigator.h"

#include <QDebug>

namespace ulvo {

QCoro::Task<bool> isClientVersionAccepted()
{
    VersionControlRequestModel request;
    request.version = BuildSettings::current().clientVersion;
    request.deviceName = BuildSettings::current().deviceName;
    RemoteDataSourceImpl api;
    // A given false yields false; a missing status yields true.
    const auto reply = co_await api.checkIsNewVersionAvailable(request);
    // An answer without a status refuses nothing: only false stops the client.
    co_return reply.model.status || !reply.model.statusGiven;
}

// The token is taken by value because the coroutine may outlive the caller's string.
QCoro::Task<bool> isStoredTokenAccepted(QString token)
{
    LoginRequestModel request;
    request.secret_key = BuildSettings::current().legacySecretKey;
    request.token = token;
    RemoteDataSourceImpl api;
    const auto reply = co_await api.doesTokenValid(request);
    co_return reply.model.status;
}

bool screenStillShown(const QWidget* screen)
{
    if (screen) {
        if (const Navigator* nav = Navigator::of(screen)) {
            // A screen nested inside a route's widget counts too, and the route need not be the
            // top one: a page pushed above does not drop the answer.
            for (const auto& route : nav->routes())
                if (route.widget && (route.widget == screen || route.widget->isAncestorOf(screen)))
                    return true;
        }
    }
    qCInfo(lcUi).noquote() << "Start-up check answered after its screen closed";
    return false;
}

} // namespace ulvo
