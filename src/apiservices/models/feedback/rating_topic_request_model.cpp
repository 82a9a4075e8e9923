/*
 * Writes a topic's rating as a request body; the rating's range is not checked.
 */
#include "apiservices/models/feedback/rating_topic_request_model.h"

namespace ulvo {

json::Json RatingTopicRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["rating"] = rating;
    j["topicId"] = topicId;
    j["feedback"] = json::str(feedback);
    return j;
}

} // namespace ulvo
