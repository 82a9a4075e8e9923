/*
 * Converts one file record between JSON and a struct. Live classes, their recordings and solo
 * recordings read their file lists through this same fromJson, so a change to a key here affects
 * all of them.
 */
#include "apiservices/models/mycourses/live_class_room_file.h"

namespace ulvo {

LiveClassRoomFile LiveClassRoomFile::fromJson(const json::Value& json)
{
    json::requireObject(json, "LiveClassRoomFile");
    LiveClassRoomFile r;
    r.id = json::optInt(json, "id");
    r.key = json::optText(json, "key");
    r.isDownloadable = json::optFlag(json, "isDownloadable");
    r.isShareable = json::optFlag(json, "isShareable");
    r.createdAt = json::optText(json, "createdAt");
    r.updatedAt = json::optText(json, "updatedAt");
    return r;
}

json::Json LiveClassRoomFile::toJson() const
{
    json::Json j = json::Json::object();
    // Every key is written, also for a default-constructed record, whose id is 0 and whose flags
    // are false.
    j["id"] = id;
    j["key"] = json::str(key);
    j["isDownloadable"] = isDownloadable;
    j["isShareable"] = isShareable;
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    return j;
}

} // namespace ulvo
