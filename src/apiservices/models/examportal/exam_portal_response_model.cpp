/*
 * Reads the token reply and writes it back. The token is optional here, so a caller must be ready
 * for a reply that had none.
 */
#include "apiservices/models/examportal/exam_portal_response_model.h"

namespace ulvo {

ExamPortalResponseModel ExamPortalResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "ExamPortalResponseModel");
    ExamPortalResponseModel r;
    r.token = json::optText(json, "token");
    return r;
}

json::Json ExamPortalResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["token"] = json::str(token);
    return j;
}

} // namespace ulvo
