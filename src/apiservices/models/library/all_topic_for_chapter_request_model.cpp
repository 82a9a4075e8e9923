/*
 * Writes both fields unconditionally, secret_key before chapter_id, so an unset field still yields
 * its key.
 */
#include "apiservices/models/library/all_topic_for_chapter_request_model.h"

namespace ulvo {

json::Json AllTopicsForChapterRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["secret_key"] = json::str(secret_key);
    j["chapter_id"] = json::str(chapter_id);
    return j;
}

} // namespace ulvo
