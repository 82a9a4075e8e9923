/*
 * Turns the reply into two nested records and back; each level checks its own object and keys, and
 * a failure in the inner one throws out of the outer read as well.
 */
#include "apiservices/models/generic/generic_open_file_response_model.h"

namespace ulvo {

GetUrl GetUrl::fromJson(const json::Value& json)
{
    json::requireObject(json, "GetUrl");
    GetUrl r;
    r.getUrl = json::reqText(json, "getUrl");
    return r;
}

json::Json GetUrl::toJson() const
{
    json::Json j = json::Json::object();
    j["getUrl"] = json::str(getUrl);
    return j;
}

GenericOpenFileResponseModel GenericOpenFileResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "GenericOpenFileResponseModel");
    GenericOpenFileResponseModel r;
    r.status = json::reqFlag(json, "status");
    // Required even when `status` is false: a refusal that leaves `data` out or sends null throws
    // here.
    r.data = json::reqRecord<GetUrl>(json, "data", GetUrl::fromJson);
    return r;
}

json::Json GenericOpenFileResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
