#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/mycourses/live_class_room_file.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"
#include "base/store.h"
#include "socket/socketio/packet.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ulvo {

// The class being previewed or attended, and its files (the record's, then uploads).
struct PreviewDataAppState {
    Rec<LecturesDetailResponseModelData> previewData;
    RecList<LiveClassRoomFile> previewDataFiles;
    // A join waits for the server's answer (for the connection's time-out at most).
    bool joinPending = false;
    // The latest upload into the class (counted from 1), and its share sent so far, 0 to 100,
    // while it goes out and then until its answer, or the connection's time-out without news.
    std::uint64_t latestUpload = 0;
    std::optional<int> uploadShare;

    bool operator==(const PreviewDataAppState&) const = default;
    QString toString() const;
};

namespace previewdata {
struct UpdatePreviewData {
    LecturesDetailResponseModelData value;
};
struct UpdatePreviewDataFiles {
    std::vector<LiveClassRoomFile> value;
};
struct UpdateJoinPending {
    bool value;
};
struct UpdateUploadShare {
    std::uint64_t upload;
    std::optional<int> share;
};
} // namespace previewdata

void previewDataReducer(PreviewDataAppState& state, const Action& action);

struct AppState;

// An upload carries at most as many files as one event has attachments; no more of its file
// records are read.
inline constexpr std::size_t kMaxUploadFiles = socketio::kMaxAttachments;

// Appends the files of an upload acknowledgement or broadcast (its "data": {"files": [...]}) to
// the class's files; anything else changes nothing.
Thunk<AppState> addFileToPreviewData(json::Value data);

} // namespace ulvo
