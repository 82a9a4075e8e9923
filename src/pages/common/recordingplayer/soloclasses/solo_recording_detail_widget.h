#pragma once

#include "apiservices/models/recording/view_solo_recording_response_model.h"
#include "pages/common/recordingplayer/recording_detail_panel.h"

#include <functional>

namespace ulvo {

class SoloRecordingCardWidget;

// "Solo Recorded Class": the details of a solo class beside its player, with the tiles of its
// recordings after the first (the one playing).
class SoloRecordingDetailWidget : public RecordingDetailPanel {
    Q_OBJECT
public:
    SoloRecordingDetailWidget(RecordSoloVideoResponseModelData data, std::function<void()> onUpdate,
                              QWidget* parent = nullptr);

    // The page's slice holds a new record.
    void setData(RecordSoloVideoResponseModelData data);
    SoloRecordingCardWidget* recordingTiles() const;
};

} // namespace ulvo
