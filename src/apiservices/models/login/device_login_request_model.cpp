/*
 * Flattens the credentials and the device description into one object, its keys in the order of
 * the assignments.
 */
#include "apiservices/models/login/device_login_request_model.h"

namespace ulvo {

json::Json DeviceLoginRequestModel::toJson() const
{
    json::Json out = json::Json::object();
    out["secret_key"] = json::str(secret_key);
    out["email"] = json::str(email);
    out["password"] = json::str(password);
    out["device_os"] = json::str(device_os);
    // The sizes are held as text, so the caller formats the numbers before filling them in.
    out["device_width"] = json::str(device_width);
    out["device_height"] = json::str(device_height);
    out["device_manufacturer"] = json::str(device_manufacturer);
    out["device_id"] = json::str(device_id);
    out["device_uuid"] = json::str(device_uuid);
    return out;
}

} // namespace ulvo
