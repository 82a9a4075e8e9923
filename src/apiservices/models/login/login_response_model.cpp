/*
 * Converts the signed-in user's profile and the envelope around it between JSON and structs. The
 * profile is read and written here key by key, while the envelope's two methods hand their work to
 * the shared legacy-envelope templates. Both directions of the profile use the same ten keys, so a
 * key changed in one has to be changed in the other.
 */
#include "apiservices/models/login/login_response_model.h"

#include "apiservices/models/legacy_envelope.h"

namespace ulvo {

LoginResponseModelResult LoginResponseModelResult::fromJson(const json::Value& json)
{
    json::requireObject(json, "LoginResponseModelResult");
    LoginResponseModelResult r;
    r.id = json::optText(json, "id");
    r.name = json::optText(json, "name");
    r.mobile = json::optText(json, "mobile");
    r.email = json::optText(json, "email");
    r.opting_classes = json::optText(json, "opting_classes");
    r.present_class = json::optText(json, "present_class");
    r.token = json::optText(json, "token");
    // The profile's status is text, while the envelope's member of the same name is a bool.
    r.status = json::optText(json, "status");
    r.paid_status = json::optInt(json, "paid_status");
    r.user_type = json::optInt(json, "user_type");
    return r;
}

json::Json LoginResponseModelResult::toJson() const
{
    json::Json out = json::Json::object();
    out["id"] = json::str(id);
    out["name"] = json::str(name);
    out["mobile"] = json::str(mobile);
    out["email"] = json::str(email);
    out["opting_classes"] = json::str(opting_classes);
    out["present_class"] = json::str(present_class);
    out["token"] = json::str(token);
    out["status"] = json::str(status);
    // The two integers are assigned as they are; the QString members go through json::str.
    out["paid_status"] = paid_status;
    out["user_type"] = user_type;
    return out;
}

LoginResponseModel LoginResponseModel::fromJson(const json::Value& json)
{
    return json::readLegacyEnvelope<LoginResponseModel>(json, "LoginResponseModel");
}

json::Json LoginResponseModel::toJson() const
{
    return json::writeLegacyEnvelope(*this);
}

} // namespace ulvo
