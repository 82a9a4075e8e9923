/*
 * Converts a topic with its solo class recordings and files between JSON and C++. The reply reads
 * its lecture count and one topic record, which in turn reads its two lists element by element.
 * All fields here go through the optional readers, unlike replies that insist on some of their
 * keys. The recording type is shared with the solo class detail reply, so a change to its keys
 * shows in both replies.
 */
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"

namespace ulvo {

SoloClassRoomRecordings SoloClassRoomRecordings::fromJson(const json::Value& json)
{
    json::requireObject(json, "SoloClassRoomRecordings");
    SoloClassRoomRecordings r;
    // Both ids are integers, whereas tpStreamId below is text.
    r.id = json::optInt(json, "id");
    r.soloClassRoomId = json::optInt(json, "soloClassRoomId");
    r.key = json::optText(json, "key");
    r.tpStreamId = json::optText(json, "tpStreamId");
    r.status = json::optText(json, "status");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    // The last two keys are in snake case, unlike the camel-case ones above. The members follow
    // the C++ naming, so key and member differ here.
    r.rtmpUrl = json::optText(json, "rtmp_url");
    r.streamKey = json::optText(json, "stream_key");
    return r;
}

json::Json SoloClassRoomRecordings::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["soloClassRoomId"] = soloClassRoomId;
    j["key"] = json::str(key);
    j["tpStreamId"] = json::str(tpStreamId);
    j["status"] = json::str(status);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    // Must stay in snake case to match the keys fromJson looks up; with "rtmpUrl" a written record
    // would lose its address when read back.
    j["rtmp_url"] = json::str(rtmpUrl);
    j["stream_key"] = json::str(streamKey);
    return j;
}

TransformedModelData TransformedModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "TransformedModelData");
    TransformedModelData r;
    r.subjectId = json::optText(json, "subjectId");
    r.topicId = json::optText(json, "topicId");
    r.topic = json::optText(json, "topic");
    // The key starts with a capital S here, while the solo class detail reply keeps the same
    // element type under "soloClassRoomRecordings". The spellings are not interchangeable.
    r.soloClassRoomRecordings = json::optList<SoloClassRoomRecordings>(
        json, "SoloClassRoomRecordings", SoloClassRoomRecordings::fromJson);
    r.soloClassRoomFiles =
        json::optList<LiveClassRoomFile>(json, "SoloClassRoomFiles", LiveClassRoomFile::fromJson);
    return r;
}

json::Json TransformedModelData::toJson() const
{
    json::Json j = json::Json::object();
    j["subjectId"] = json::str(subjectId);
    j["topicId"] = json::str(topicId);
    j["topic"] = json::str(topic);
    // An empty vector still gets its key, so the written topic has the same five keys whatever it
    // holds.
    j["SoloClassRoomRecordings"] = json::recordList(soloClassRoomRecordings);
    j["SoloClassRoomFiles"] = json::recordList(soloClassRoomFiles);
    return j;
}

SoloclassTopicwiseDetailsResponseModel
SoloclassTopicwiseDetailsResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "SoloclassTopicwiseDetailsResponseModel");
    SoloclassTopicwiseDetailsResponseModel r;
    r.totalLectures = json::optInt(json, "totalLectures");
    // A single topic record, not a list: one reply covers one topic. Without the key the member is
    // meant to stay in its empty form.
    r.transformedData = json::optRecord<TransformedModelData>(json, "transformedData",
                                                              TransformedModelData::fromJson);
    return r;
}

json::Json SoloclassTopicwiseDetailsResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["totalLectures"] = totalLectures;
    j["transformedData"] = transformedData.toJson();
    return j;
}

} // namespace ulvo
