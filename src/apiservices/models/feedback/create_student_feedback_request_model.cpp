/*
 * Writes the body of a new suggestion, with its text and the student's email and name unchecked.
 */
#include "apiservices/models/feedback/create_student_feedback_request_model.h"

namespace ulvo {

json::Json CreateStudentFeedbackRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["feedback"] = json::str(feedback);
    j["studentEmail"] = json::str(studentEmail);
    j["studentName"] = json::str(studentName);
    return j;
}

} // namespace ulvo
