/*
 * Holds the texts, files and recordings shown for one recording, and writes them as one JSON
 * object.
 */
#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// The card that the recording players' slice holds; only ever reset to the empty card.
struct RecordingPlayerCard {
    QString topicName;
    QString mentorName;
    QString description;
    QString agenda;
    // Both lists are held by value, so a copy of the card has its own files and recordings.
    std::vector<LiveClassRoomFile> liveClassRoomFiles;
    std::vector<LiveClassRoomRecordings> liveClassRoomRecordings;
    json::Json toJson() const
    {
        json::Json out = json::Json::object();
        out["topicName"] = json::str(topicName);
        out["mentorName"] = json::str(mentorName);
        out["description"] = json::str(description);
        out["agenda"] = json::str(agenda);
        // The two list keys start with a capital, unlike the members they come from and unlike the
        // text keys above.
        out["LiveClassRoomFiles"] = json::recordList(liveClassRoomFiles);
        out["LiveClassRoomRecordings"] = json::recordList(liveClassRoomRecordings);
        return out;
    }
};

} // namespace ulvo
