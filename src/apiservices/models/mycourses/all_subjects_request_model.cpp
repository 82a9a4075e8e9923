/*
 * Builds the subject list's request body, an object whose only key is secret_key.
 */
#include "apiservices/models/mycourses/all_subjects_request_model.h"

namespace ulvo {

json::Json AllSubjectsRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["secret_key"] = json::str(secret_key);
    return j;
}

} // namespace ulvo
