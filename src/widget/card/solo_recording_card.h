#pragma once

#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "widget/card/recording_tile_strip.h"

#include <functional>
#include <vector>

namespace ulvo {

// The tiles of solo recordings. A tile opens a new solo recording page of its recording's
// soloClassRoomId, which plays that class's first recording.
class SoloRecordingCardWidget : public RecordingTileStrip {
    Q_OBJECT
public:
    // What a tile's tap does, given by the page: with the strip and the tile's recording.
    using OpenRecording =
        std::function<void(QWidget* from, const SoloClassRoomRecordings& recording)>;

    SoloRecordingCardWidget(std::vector<SoloClassRoomRecordings> recordings, OpenRecording onTap,
                            QWidget* parent = nullptr);

    const std::vector<SoloClassRoomRecordings>& recordings() const { return m_recordings; }

private:
    std::vector<SoloClassRoomRecordings> m_recordings;
};

} // namespace ulvo
