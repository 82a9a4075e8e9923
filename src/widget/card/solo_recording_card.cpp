/*
 * Builds a tile strip with one tile per recording and turns a tapped tile's index into its
 * recording for the callback.
 */
#include "widget/card/solo_recording_card.h"

namespace ulvo {

SoloRecordingCardWidget::SoloRecordingCardWidget(std::vector<SoloClassRoomRecordings> recordings,
                                                 OpenRecording onTap, QWidget* parent)
    : RecordingTileStrip(
          static_cast<int>(recordings.size()),
          [this, onTap = std::move(onTap)](int index) {
              // Indexes run from 0 to the count the strip was built with, and m_recordings keeps
              // that length, so at() finds an entry for each tile.
              if (onTap)
                  onTap(this, m_recordings.at(static_cast<std::size_t>(index)));
          },
          parent)
    , m_recordings(std::move(recordings))
{
    setObjectName(QStringLiteral("SoloRecordingCardWidget"));
}

} // namespace ulvo
