/*
 * Reads the reply strictly and writes it back: a value that is no object, or a key that is
 * missing, null or of another type, ends in a ReadError.
 */
#include "apiservices/models/feedback/rating_topic_response_model.h"

namespace ulvo {

RatingTopicResponseModel RatingTopicResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "RatingTopicResponseModel");
    RatingTopicResponseModel r;
    r.status = json::reqFlag(json, "status");
    r.data = json::reqText(json, "data");
    return r;
}

json::Json RatingTopicResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["status"] = status;
    j["data"] = json::str(data);
    return j;
}

} // namespace ulvo
