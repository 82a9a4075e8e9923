/*
 * Builds the body of the chapter and topic catalogue requests, with secret_key as its only key.
 */
#include "apiservices/models/mycourses/physics_course_topics_request_model.h"

namespace ulvo {

json::Json PhysicsCourseTopicsRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["secret_key"] = json::str(secret_key);
    return j;
}

} // namespace ulvo
