/*
 * Turns a poll's JSON object into a PollDataModel and back, with the same six keys in both
 * directions.
 */
#include "socket/models/poll_data_model.h"

namespace ulvo {

PollDataModel PollDataModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "PollDataModel");
    PollDataModel m;
    // kMaxOptions bounds the list on the way in only; toJson writes whatever the record holds.
    m.correctAnswers = json::optTextListUpTo(json, "correctAnswers", kMaxOptions);
    m.noOfOptions = json::optInt(json, "noOfOptions");
    m.questionNo = json::optInt(json, "questionNo");
    m.time = json::optInt(json, "time");
    m.questionId = json::optText(json, "questionId");
    m.type = json::optText(json, "type");
    return m;
}

json::Json PollDataModel::toJson() const
{
    json::Json out = json::Json::object();
    out["correctAnswers"] = json::textList(correctAnswers);
    out["noOfOptions"] = noOfOptions;
    out["questionNo"] = questionNo;
    out["time"] = time;
    out["questionId"] = json::str(questionId);
    out["type"] = json::str(type);
    return out;
}

} // namespace ulvo
