#include "widget/card/solo_recording_card.h"

#include "app/main_scaffold.h"
#include "pages/common/recordingplayer/soloclasses/solo_recording_desktop_player_screen.h"

namespace ulvo {

SoloRecordingCardWidget::SoloRecordingCardWidget(std::vector<SoloClassRoomRecordings> recordings,
                                                 QWidget* parent)
    : RecordingTileStrip(
          static_cast<int>(recordings.size()),
          [this](int index) {
              const QString id = QString::number(m_recordings.at(index).soloClassRoomId);
              pushWithoutAnimation(this, new SoloRecordingDesktopPlayerScreen(id));
          },
          parent)
    , m_recordings(std::move(recordings))
{
    setObjectName(QStringLiteral("SoloRecordingCardWidget"));
}

} // namespace ulvo
