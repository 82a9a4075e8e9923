/*
 * Writes the page request as given; limit and page are not checked against any range.
 */
#include "apiservices/models/feedback/all_student_feedback_request_model.h"

namespace ulvo {

json::Json AllStudentFeedbackRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["limit"] = limit;
    j["page"] = page;
    j["search"] = json::str(search);
    return j;
}

} // namespace ulvo
