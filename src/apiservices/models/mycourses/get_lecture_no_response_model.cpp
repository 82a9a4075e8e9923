/*
 * Converts the lecture-number reply, a message and one integer, between JSON and a struct.
 */
#include "apiservices/models/mycourses/get_lecture_no_response_model.h"

namespace ulvo {

GetLectureNoResponseModel GetLectureNoResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "GetLectureNoResponseModel");
    GetLectureNoResponseModel r;
    // Both keys are read as required, unlike the optional fields of the class and file records.
    r.message = json::reqText(json, "message");
    r.data = json::reqInt(json, "data");
    return r;
}

json::Json GetLectureNoResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["message"] = json::str(message);
    j["data"] = data;
    return j;
}

} // namespace ulvo
