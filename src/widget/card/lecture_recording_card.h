#pragma once

#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"
#include "widget/card/recording_tile_strip.h"

#include <QString>

#include <functional>
#include <vector>

namespace ulvo {

// The tiles of a live class's recordings. Every tile opens a new recording page of the class
// `classId` (decimal text), which plays the class's first recording.
class LectureRecordingCardWidget : public RecordingTileStrip {
    Q_OBJECT
public:
    // What a tile's tap does, given by the page: with the strip and the class's id.
    using OpenRecording = std::function<void(QWidget* from, const QString& classId)>;

    LectureRecordingCardWidget(QString classId, std::vector<LiveClassRoomRecordings> recordings,
                               OpenRecording onTap, QWidget* parent = nullptr);

    const QString& classId() const { return m_classId; }
    const std::vector<LiveClassRoomRecordings>& recordings() const { return m_recordings; }

private:
    QString m_classId;
    std::vector<LiveClassRoomRecordings> m_recordings;
};

} // namespace ulvo
