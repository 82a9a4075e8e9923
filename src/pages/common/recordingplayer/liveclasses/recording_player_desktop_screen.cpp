#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"

namespace ulvo {

RecordingPlayerDesktopScreen::RecordingPlayerDesktopScreen(QString classId, QWidget* parent)
    : QLabel(parent)
    , m_classId(std::move(classId))
{
    setObjectName(QStringLiteral("RecordingPlayerDesktopScreen"));
    setText(objectName());
}

} // namespace ulvo
