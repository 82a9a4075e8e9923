/*
 * Maps the ratings of one topic between JSON and structs. The reply reads its topicId and then
 * passes RatingDetailModelData::fromJson to optList to build the list of ratings; writing goes the
 * other way through recordList. Unlike the list replies built on shared templates, this one has
 * its list under topicDetails and is handled by hand.
 */
#include "apiservices/models/ratingfeedback/rating_feedback_rating_detail_response_model.h"

namespace ulvo {

RatingDetailModelData RatingDetailModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "RatingDetailModelData");
    RatingDetailModelData r;
    // The id and the rating are integers, while topicId and raterId are text.
    r.id = json::optInt(json, "id");
    r.rating = json::optInt(json, "rating");
    r.topicId = json::optText(json, "topicId");
    r.raterId = json::optText(json, "raterId");
    r.raterName = json::optText(json, "raterName");
    r.feedback = json::optText(json, "feedback");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

json::Json RatingDetailModelData::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["rating"] = rating;
    j["topicId"] = json::str(topicId);
    j["raterId"] = json::str(raterId);
    j["raterName"] = json::str(raterName);
    j["feedback"] = json::str(feedback);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

RatingFeedbackRatingDetailResponseModel
RatingFeedbackRatingDetailResponseModel::fromJson(const json::Value& json)
{
    // This checks the reply itself; each rating's fromJson makes its own object check.
    json::requireObject(json, "RatingFeedbackRatingDetailResponseModel");
    RatingFeedbackRatingDetailResponseModel r;
    r.topicId = json::optText(json, "topicId");
    r.topicDetails =
        json::optList<RatingDetailModelData>(json, "topicDetails", RatingDetailModelData::fromJson);
    return r;
}

json::Json RatingFeedbackRatingDetailResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    // Written from the reply's own member; it is not compared with the topicId inside each rating.
    j["topicId"] = json::str(topicId);
    j["topicDetails"] = json::recordList(topicDetails);
    return j;
}

} // namespace ulvo
