/*
 * Fits the common recording page to solo classes: the base decides when to load and how a failure
 * shows, and this code supplies the solo thunk, its load state and the slice field for the panel.
 * The class id is fixed at construction, so a reload asks for the same class.
 */
#include "pages/common/recordingplayer/soloclasses/solo_recording_desktop_player_screen.h"

#include "navigation/page_moves.h"
#include "pages/common/recordingplayer/soloclasses/solo_recording_detail_widget.h"
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"

namespace ulvo {

// The panel starts without a parent; setDetails puts it into the scroll view, which then owns it.
// The inset of 20 counts twice in the player's height in a narrow window: a page 1000 wide gives
// (1000 - 40) * 9 / 16 = 540.
SoloRecordingDesktopPlayerScreen::SoloRecordingDesktopPlayerScreen(QString soloClassId,
                                                                   QWidget* parent)
    : RecordingPlayerPage(10 + 10, parent)
    , m_soloClassId(std::move(soloClassId))
    , m_panel(new SoloRecordingDetailWidget({}, reload()))
{
    setObjectName(QStringLiteral("SoloRecordingDesktopPlayerScreen"));
    setDetails(m_panel);
}

Thunk<AppState> SoloRecordingDesktopPlayerScreen::load()
{
    return getSoloRecordedVideoData(this, m_soloClassId);
}

const LoadGeneration& SoloRecordingDesktopPlayerScreen::recordLoads() const
{
    return soloRecordingLoads();
}

void SoloRecordingDesktopPlayerScreen::connectDetails(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this, [](const AppState& s) -> const auto& {
            return s.recordingPlayerAppState.soloRecordedVideoData;
        },
        [this](const Rec<RecordSoloVideoResponseModelData>& record) { m_panel->setData(record); });
}

void openSoloRecording(QWidget* context, const SoloClassRoomRecordings& recording)
{
    // The page is opened by the class's id, not the recording's, because its load fetches the
    // whole class.
    pushWithoutAnimation(
        context, new SoloRecordingDesktopPlayerScreen(QString::number(recording.soloClassRoomId)));
}

} // namespace ulvo
