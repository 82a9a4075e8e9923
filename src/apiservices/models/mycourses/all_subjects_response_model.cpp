#include "apiservices/models/mycourses/all_subjects_response_model.h"

namespace ulvo {

AllSubjectsResponseModelResult AllSubjectsResponseModelResult::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllSubjectsResponseModelResult");
    AllSubjectsResponseModelResult r;
    r.id = json::optText(json, "id");
    r.name = json::optText(json, "name");
    return r;
}

json::Json AllSubjectsResponseModelResult::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = json::str(id);
    j["name"] = json::str(name);
    return j;
}

AllSubjectsResponseModel AllSubjectsResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllSubjectsResponseModel");
    AllSubjectsResponseModel r;
    r.status = json::optFlag(json, "status");
    r.response_message = json::optText(json, "response_message");
    r.result = json::optList<AllSubjectsResponseModelResult>(
        json, "result", AllSubjectsResponseModelResult::fromJson);
    return r;
}

json::Json AllSubjectsResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["response_message"] = json::str(response_message);
    j["result"] = json::recordList(result);
    return j;
}

} // namespace ulvo
