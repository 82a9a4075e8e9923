/*
 * Emits secret_key, then subject_id; neither is checked here, so the caller fills both before
 * toJson().
 */
#include "apiservices/models/library/all_topics_for_subject_request_model.h"

namespace ulvo {

json::Json AllTopicsForSubjectRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["secret_key"] = json::str(secret_key);
    j["subject_id"] = json::str(subject_id);
    return j;
}

} // namespace ulvo
