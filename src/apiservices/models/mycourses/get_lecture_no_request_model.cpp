/*
 * Builds the lecture-number request body. All four keys are written for the solo-class form too,
 * where the three texts are empty.
 */
#include "apiservices/models/mycourses/get_lecture_no_request_model.h"

namespace ulvo {

json::Json GetLectureNoRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["classLevel"] = json::str(classLevel);
    j["classType"] = json::str(classType);
    j["subjectName"] = json::str(subjectName);
    j["isSoloClass"] = isSoloClass;
    return j;
}

} // namespace ulvo
