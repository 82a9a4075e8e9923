/*
 * Builds a body that carries a token after secret_key, with no email or password.
 */
#include "apiservices/models/login/login_request_model.h"

namespace ulvo {

json::Json LoginRequestModel::toJson() const
{
    json::Json out = json::Json::object();
    out["secret_key"] = json::str(secret_key);
    out["token"] = json::str(token);
    return out;
}

} // namespace ulvo
