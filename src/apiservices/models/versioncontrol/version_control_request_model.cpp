/*
 * Writes the client's version and device name as the JSON body of the version check.
 */
#include "apiservices/models/versioncontrol/version_control_request_model.h"

namespace ulvo {

json::Json VersionControlRequestModel::toJson() const
{
    json::Json out = json::Json::object();
    out["version"] = json::str(version);
    out["deviceName"] = json::str(deviceName);
    return out;
}

} // namespace ulvo
