/*
 * Reads and writes the full detail of one live class. The reply holds a message and a data record,
 * the data record holds the class and a question count, and the class holds its files, chapter
 * detail, recordings and leaderboard rows. The reply, its data, the class and the count are
 * required; the parts inside the class are optional. The class record also inherits a block of
 * fields that ClassFields reads and writes itself, at the same level as the nested parts.
 */
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

namespace ulvo {

LiveClassRoomDetail LiveClassRoomDetail::fromJson(const json::Value& json)
{
    json::requireObject(json, "LiveClassRoomDetail");
    LiveClassRoomDetail r;
    // The ids are of two kinds: id and classRoomId are integers, chapterId and topicId are text.
    // The choice of reader has to follow the member's type.
    r.id = json::optInt(json, "id");
    r.chapterId = json::optText(json, "chapterId");
    r.chapterName = json::optText(json, "chapterName");
    r.topicId = json::optText(json, "topicId");
    r.topicName = json::optText(json, "topicName");
    // The text is kept whole, including the CR LF between its lines; splitting it is left to
    // whoever displays it.
    r.agenda = json::optText(json, "agenda");
    r.description = json::optText(json, "description");
    r.classRoomId = json::optInt(json, "classRoomId");
    r.lectureNo = json::optInt(json, "lectureNo");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

json::Json LiveClassRoomDetail::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["chapterId"] = json::str(chapterId);
    j["chapterName"] = json::str(chapterName);
    j["topicId"] = json::str(topicId);
    j["topicName"] = json::str(topicName);
    j["agenda"] = json::str(agenda);
    j["description"] = json::str(description);
    j["classRoomId"] = classRoomId;
    j["lectureNo"] = lectureNo;
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

// Close to SoloClassRoomRecordings but a type of its own: it has no room id, so the two cannot
// stand in for each other.
LiveClassRoomRecordings LiveClassRoomRecordings::fromJson(const json::Value& json)
{
    json::requireObject(json, "LiveClassRoomRecordings");
    LiveClassRoomRecordings r;
    r.id = json::optInt(json, "id");
    r.key = json::optText(json, "key");
    r.tpStreamId = json::optText(json, "tpStreamId");
    r.status = json::optText(json, "status");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    // The address and the stream key come under snake-case names, the rest under camel case.
    // toJson repeats this mix.
    r.rtmpUrl = json::optText(json, "rtmp_url");
    r.streamKey = json::optText(json, "stream_key");
    return r;
}

json::Json LiveClassRoomRecordings::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["key"] = json::str(key);
    j["tpStreamId"] = json::str(tpStreamId);
    j["status"] = json::str(status);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    j["rtmp_url"] = json::str(rtmpUrl);
    j["stream_key"] = json::str(streamKey);
    return j;
}

LeaderBoards LeaderBoards::fromJson(const json::Value& json)
{
    json::requireObject(json, "LeaderBoards");
    LeaderBoards r;
    r.id = json::optInt(json, "id");
    r.classRoomId = json::optInt(json, "classRoomId");
    r.correctAnswers = json::optInt(json, "correctAnswers");
    // A total in whole seconds, read as an integer like the answer count.
    r.combinedResponseTime = json::optInt(json, "combinedResponseTime");
    r.peerId = json::optText(json, "peerId");
    r.peerName = json::optText(json, "peerName");
    r.peerEmail = json::optText(json, "peerEmail");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

// Rows carry no rank. A list of them is written in vector order, so any order the rows have is
// kept only by not rearranging the vector.
json::Json LeaderBoards::toJson() const
{
    json::Json j = json::Json::object();
    j["id"] = id;
    j["classRoomId"] = classRoomId;
    j["correctAnswers"] = correctAnswers;
    j["combinedResponseTime"] = combinedResponseTime;
    j["peerId"] = json::str(peerId);
    j["peerName"] = json::str(peerName);
    j["peerEmail"] = json::str(peerEmail);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

LecturesDetailResponseModelData LecturesDetailResponseModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "LecturesDetailResponseModelData");
    LecturesDetailResponseModelData r;
    // Fills the inherited members from this same object, not from a nested one. The static
    // fromJson makes the whole derived record first, so the base part is read in place rather than
    // copied in.
    r.readClassFields(json);
    r.liveClassRoomFiles =
        json::optList<LiveClassRoomFile>(json, "LiveClassRoomFiles", LiveClassRoomFile::fromJson);
    // The only single record among the four nested parts; the others are lists. All four keys
    // start with a capital, although the enclosing "liveClassRoom" key does not.
    r.liveClassRoomDetail = json::optRecord<LiveClassRoomDetail>(json, "LiveClassRoomDetail",
                                                                 LiveClassRoomDetail::fromJson);
    r.liveClassRoomRecordings = json::optList<LiveClassRoomRecordings>(
        json, "LiveClassRoomRecordings", LiveClassRoomRecordings::fromJson);
    r.leaderBoards = json::optList<LeaderBoards>(json, "LeaderBoards", LeaderBoards::fromJson);
    return r;
}

json::Json LecturesDetailResponseModelData::toJson() const
{
    json::Json j = json::Json::object();
    // Takes the object made above and adds the base fields to it, so they end up beside the four
    // nested keys. Leaving this out would drop every inherited field from the output. The nested
    // keys are set afterwards and would replace a base key of the same name.
    writeClassFields(j);
    j["LiveClassRoomFiles"] = json::recordList(liveClassRoomFiles);
    // Written as an object even when the class has no chapter detail; its numbers are then 0 and
    // its texts empty.
    j["LiveClassRoomDetail"] = liveClassRoomDetail.toJson();
    j["LiveClassRoomRecordings"] = json::recordList(liveClassRoomRecordings);
    j["LeaderBoards"] = json::recordList(leaderBoards);
    return j;
}

AllLecturesData AllLecturesData::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllLecturesData");
    AllLecturesData r;
    // Required as an object, yet much of its content may be absent: a class without files,
    // recordings or leaderboard rows still reads, with those lists empty.
    r.liveClassRoom = json::reqRecord<LecturesDetailResponseModelData>(
        json, "liveClassRoom", LecturesDetailResponseModelData::fromJson);
    // Stands beside the class, not inside it. With {"liveClassRoom": {...}, "questionLogCount": 3}
    // the count becomes 3. It is required, so a class without questions has to send 0 rather than
    // leave the key out.
    r.questionLogCount = json::reqInt(json, "questionLogCount");
    return r;
}

json::Json AllLecturesData::toJson() const
{
    json::Json j = json::Json::object();
    j["liveClassRoom"] = liveClassRoom.toJson();
    j["questionLogCount"] = questionLogCount;
    return j;
}

LectureDetailByRoomIdResponseModel
LectureDetailByRoomIdResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "LectureDetailByRoomIdResponseModel");
    LectureDetailByRoomIdResponseModel r;
    r.message = json::reqText(json, "message");
    // The readers nest: this call runs AllLecturesData::fromJson, which runs the class reader,
    // which runs those of its parts. A failure thrown in any of them leaves no half-filled reply,
    // because r is returned only at the end.
    r.data = json::reqRecord<AllLecturesData>(json, "data", AllLecturesData::fromJson);
    return r;
}

json::Json LectureDetailByRoomIdResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["message"] = json::str(message);
    // Brings in the whole tree, as each level's toJson calls that of the level below.
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
