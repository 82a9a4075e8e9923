#include "apiservices/models/mycourses/physics_course_topics_response_model.h"

namespace ulvo {

PhysicsCourseTopicsResponseModelResult
PhysicsCourseTopicsResponseModelResult::fromJson(const json::Json& json)
{
    json::requireObject(json, "PhysicsCourseTopicsResponseModelResult");
    PhysicsCourseTopicsResponseModelResult r;
    r.id = json::optText(json, "id");
    r.name = json::optText(json, "name");
    return r;
}

json::Json PhysicsCourseTopicsResponseModelResult::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = json::str(id);
    j["name"] = json::str(name);
    return j;
}

PhysicsCourseTopicsResponseModel PhysicsCourseTopicsResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "PhysicsCourseTopicsResponseModel");
    PhysicsCourseTopicsResponseModel r;
    r.status = json::optFlag(json, "status");
    r.response_message = json::optText(json, "response_message");
    r.result = json::optList<PhysicsCourseTopicsResponseModelResult>(
        json, "result", PhysicsCourseTopicsResponseModelResult::fromJson);
    return r;
}

json::Json PhysicsCourseTopicsResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["response_message"] = json::str(response_message);
    j["result"] = json::recordList(result);
    return j;
}

} // namespace ulvo
