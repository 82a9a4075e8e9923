/*
 * Supplies the recording page with what is particular to live classes: the thunk that loads one
 * class's record, the load counter and the details panel. The panel starts with an empty record
 * and is filled through the store subscription.
 */
#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"

#include "navigation/page_moves.h"
#include "pages/common/recordingplayer/liveclasses/recording_detail_widget.h"
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"

namespace ulvo {

RecordingPlayerDesktopScreen::RecordingPlayerDesktopScreen(QString classId, QWidget* parent)
    : RecordingPlayerPage(10, parent)
    , m_classId(std::move(classId))
    , m_panel(new RecordingDetailWidget({}, reload()))
{
    setObjectName(QStringLiteral("RecordingPlayerDesktopScreen"));
    setDetails(m_panel);
}

Thunk<AppState> RecordingPlayerDesktopScreen::load()
{
    return getLiveRecordedVideoData(this, m_classId);
}

const LoadGeneration& RecordingPlayerDesktopScreen::recordLoads() const
{
    return liveRecordingLoads();
}

void RecordingPlayerDesktopScreen::connectDetails(const std::shared_ptr<AppStore>& store)
{
    // The selector returns a reference, so picking the record out of the state copies nothing;
    // setData then takes its own copy.
    connectStore(
        store, this, [](const AppState& s) -> const auto& {
            return s.recordingPlayerAppState.recordedVideoData;
        },
        [this](const Rec<RecordVideoResponseModelData>& record) { m_panel->setData(record); });
}

// Also serves as the callback RecordingDetailWidget gives its tiles, so the signature must suit
// both uses.
void openLiveRecording(QWidget* context, const QString& classId)
{
    pushWithoutAnimation(context, new RecordingPlayerDesktopScreen(classId));
}

} // namespace ulvo
