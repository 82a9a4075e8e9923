/*
 * Reads the reply to a delete and writes it back under the same key. The message is optional, but
 * the reply itself must be an object.
 */
#include "apiservices/models/assignment/delete_assignment_response_model.h"

namespace ulvo {

DeleteAssignmentResponseModel DeleteAssignmentResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "DeleteAssignmentResponseModel");
    DeleteAssignmentResponseModel r;
    r.message = json::optText(json, "message");
    return r;
}

json::Json DeleteAssignmentResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["message"] = json::str(message);
    return j;
}

} // namespace ulvo
