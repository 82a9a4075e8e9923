#pragma once

#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "widget/card/recording_tile_strip.h"

#include <vector>

namespace ulvo {

// The tiles of solo recordings. A tile opens a new solo recording page of its recording's
// soloClassRoomId, which plays that class's first recording.
class SoloRecordingCardWidget : public RecordingTileStrip {
    Q_OBJECT
public:
    explicit SoloRecordingCardWidget(std::vector<SoloClassRoomRecordings> recordings,
                                     QWidget* parent = nullptr);

    const std::vector<SoloClassRoomRecordings>& recordings() const { return m_recordings; }

private:
    std::vector<SoloClassRoomRecordings> m_recordings;
};

} // namespace ulvo
