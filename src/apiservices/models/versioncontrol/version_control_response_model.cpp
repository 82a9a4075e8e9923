/*
 * Reads the version check's reply and also notes whether it held a status at all.
 */
#include "apiservices/models/versioncontrol/version_control_response_model.h"

namespace ulvo {

VersionControlResponseModel VersionControlResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "VersionControlResponseModel");
    VersionControlResponseModel m;
    m.status = json::optFlag(json, "status");
    // Tells a refusal from silence, which status alone cannot: {"status": false} sets this to
    // true, while {} and {"status": null} leave it false.
    m.statusGiven = !json::detail::find(json, "status").is_null();
    m.message = json::optText(json, "message");
    m.version = json::optText(json, "version");
    m.description = json::optText(json, "description");
    m.downloadLink = json::optText(json, "downloadLink");
    return m;
}

json::Json VersionControlResponseModel::toJson() const
{
    json::Json out = json::Json::object();
    // Only the five keys of the reply are written; statusGiven is derived while reading and has no
    // key.
    out["status"] = status;
    out["message"] = json::str(message);
    out["version"] = json::str(version);
    out["description"] = json::str(description);
    out["downloadLink"] = json::str(downloadLink);
    return out;
}

} // namespace ulvo
