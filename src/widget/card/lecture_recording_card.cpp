/*
 * Builds a tile strip with one tile per recording; whichever tile is tapped, the callback gets
 * this strip and the class id, so the tile's index is dropped.
 */
#include "widget/card/lecture_recording_card.h"

namespace ulvo {

// The base is built before the members, so size() is read while the vector is still full; the
// lambda reads m_classId only at a tap.
LectureRecordingCardWidget::LectureRecordingCardWidget(
    QString classId, std::vector<LiveClassRoomRecordings> recordings, OpenRecording onTap,
    QWidget* parent)
    : RecordingTileStrip(
          static_cast<int>(recordings.size()),
          [this, onTap = std::move(onTap)](int) {
              if (onTap)
                  onTap(this, m_classId);
          },
          parent)
    , m_classId(std::move(classId))
    , m_recordings(std::move(recordings))
{
    setObjectName(QStringLiteral("LectureRecordingCardWidget"));
}

} // namespace ulvo
