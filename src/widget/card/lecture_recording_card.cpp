#include "widget/card/lecture_recording_card.h"

#include "app/main_scaffold.h"
#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"

namespace ulvo {

LectureRecordingCardWidget::LectureRecordingCardWidget(
    QString classId, std::vector<LiveClassRoomRecordings> recordings, QWidget* parent)
    : RecordingTileStrip(
          static_cast<int>(recordings.size()),
          [this](int) { pushWithoutAnimation(this, new RecordingPlayerDesktopScreen(m_classId)); },
          parent)
    , m_classId(std::move(classId))
    , m_recordings(std::move(recordings))
{
    setObjectName(QStringLiteral("LectureRecordingCardWidget"));
}

} // namespace ulvo
