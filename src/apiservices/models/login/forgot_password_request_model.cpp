/*
 * Writes secret_key, then user_name, each from its field as it stands, empty or not.
 */
#include "apiservices/models/login/forgot_password_request_model.h"

namespace ulvo {

json::Json ForgotPasswordRequestModel::toJson() const
{
    json::Json out = json::Json::object();
    out["secret_key"] = json::str(secret_key);
    out["user_name"] = json::str(user_name);
    return out;
}

} // namespace ulvo
