/*
 * Converts a poll's extra time between JSON and a record, with the same two keys both ways.
 */
#include "socket/models/increase_poll_time_model.h"

namespace ulvo {

IncreasePollTimeModel IncreasePollTimeModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "IncreasePollTimeModel");
    IncreasePollTimeModel m;
    m.questionId = json::optText(json, "questionId");
    m.timeIncreaseBy = json::optInt(json, "timeIncreaseBy");
    return m;
}

json::Json IncreasePollTimeModel::toJson() const
{
    json::Json out = json::Json::object();
    out["questionId"] = json::str(questionId);
    // Goes out as whole seconds: one more minute is 60.
    out["timeIncreaseBy"] = timeIncreaseBy;
    return out;
}

} // namespace ulvo
