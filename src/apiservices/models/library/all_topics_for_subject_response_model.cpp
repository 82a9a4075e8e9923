#include "apiservices/models/library/all_topics_for_subject_response_model.h"

namespace ulvo {

AllTopicsForSubjectResponseModelResult
AllTopicsForSubjectResponseModelResult::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllTopicsForSubjectResponseModelResult");
    AllTopicsForSubjectResponseModelResult r;
    r.id = json::optText(json, "id");
    r.name = json::optText(json, "name");
    return r;
}

json::Json AllTopicsForSubjectResponseModelResult::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = json::str(id);
    j["name"] = json::str(name);
    return j;
}

AllTopicsForSubjectResponseModel AllTopicsForSubjectResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "AllTopicsForSubjectResponseModel");
    AllTopicsForSubjectResponseModel r;
    r.status = json::optFlag(json, "status");
    r.response_message = json::optText(json, "response_message");
    r.result = json::optList<AllTopicsForSubjectResponseModelResult>(
        json, "result", AllTopicsForSubjectResponseModelResult::fromJson);
    return r;
}

json::Json AllTopicsForSubjectResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["response_message"] = json::str(response_message);
    j["result"] = json::recordList(result);
    return j;
}

} // namespace ulvo
