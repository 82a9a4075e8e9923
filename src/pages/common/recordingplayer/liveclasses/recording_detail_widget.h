#pragma once

#include "apiservices/models/recording/view_recording_response_model.h"
#include "pages/common/recordingplayer/recording_detail_panel.h"

#include <functional>

namespace ulvo {

class LectureRecordingCardWidget;

// "Live Recorded Class": the details of a recorded live class beside its player, with the
// tiles of its recordings after the first (the one playing).
class RecordingDetailWidget : public RecordingDetailPanel {
    Q_OBJECT
public:
    RecordingDetailWidget(RecordVideoResponseModelData data, std::function<void()> onUpdate,
                          QWidget* parent = nullptr);

    // The page's slice holds a new record.
    void setData(RecordVideoResponseModelData data);
    LectureRecordingCardWidget* recordingTiles() const;
};

} // namespace ulvo
