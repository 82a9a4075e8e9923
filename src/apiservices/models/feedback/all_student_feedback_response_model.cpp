/*
 * Reads and writes one page of suggestions. The page reader passes FeedbackModel's reader to the
 * list helper, and the writer has the items written in the same way. The two levels differ in
 * strictness: the page's own keys are required, the fields of an item are optional.
 */
#include "apiservices/models/feedback/all_student_feedback_response_model.h"

namespace ulvo {

FeedbackModel FeedbackModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "FeedbackModel");
    FeedbackModel r;
    // An item that lacks some of these keys is still read, so one sparse suggestion does not cost
    // the whole page.
    r.id = json::optInt(json, "id");
    r.studentName = json::optText(json, "studentName");
    r.studentEmail = json::optText(json, "studentEmail");
    r.feedback = json::optText(json, "feedback");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

json::Json FeedbackModel::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["studentName"] = json::str(studentName);
    j["studentEmail"] = json::str(studentEmail);
    j["feedback"] = json::str(feedback);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

AllStudentFeedbackResponseModel AllStudentFeedbackResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllStudentFeedbackResponseModel");
    AllStudentFeedbackResponseModel r;
    // Read with the req helpers, since paging depends on these counts; switching to opt would let
    // a reply without totalPages pass as a page.
    r.total = json::reqInt(json, "total");
    r.page = json::reqInt(json, "page");
    r.totalPages = json::reqInt(json, "totalPages");
    r.message = json::reqText(json, "message");
    r.data = json::reqList<FeedbackModel>(json, "data", FeedbackModel::fromJson);
    return r;
}

json::Json AllStudentFeedbackResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["total"] = total;
    j["page"] = page;
    j["totalPages"] = totalPages;
    j["message"] = json::str(message);
    j["data"] = json::recordList(data);
    return j;
}

} // namespace ulvo
