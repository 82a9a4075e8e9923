/*
 * Reads and writes the reply to a new suggestion, which carries one stored record instead of a
 * list.
 */
#include "apiservices/models/feedback/create_student_feedback_response_model.h"

namespace ulvo {

CreateStudentFeedbackResponseModel
CreateStudentFeedbackResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "CreateStudentFeedbackResponseModel");
    CreateStudentFeedbackResponseModel r;
    r.message = json::reqText(json, "message");
    // The record itself must be there, yet FeedbackModel's reader treats the fields inside it as
    // optional.
    r.data = json::reqRecord<FeedbackModel>(json, "data", FeedbackModel::fromJson);
    return r;
}

json::Json CreateStudentFeedbackResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["message"] = json::str(message);
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
