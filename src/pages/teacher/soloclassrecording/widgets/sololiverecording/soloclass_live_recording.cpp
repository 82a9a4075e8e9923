/*
 * Shows the player for one room and keeps its height tied to the window's. It only reads the solo
 * class slice and dispatches no load itself; in the room page that is done by
 * SoloclassDescription.
 */
#include "pages/teacher/soloclassrecording/widgets/sololiverecording/soloclass_live_recording.h"

#include "pages/common/recordingplayer/tpStream_recorded_player.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

SoloclassLiveRecording::SoloclassLiveRecording(QString soloClassRoomId, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_roomId(std::move(soloClassRoomId))
    , m_player(new TPStreamRecordedPlayer(QString(), QStringLiteral("Waiting..."),
                                          QMargins(16, 16, 16, 16), this))
{
    setObjectName(QStringLiteral("SoloclassLiveRecording"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_player);
    // The window's height counts, so the same watcher that follows its width serves.
    m_watcher = new WindowWidthWatcher(this, [this] { fitHeight(); });
    fitHeight();
}

int SoloclassLiveRecording::heightFor(int windowHeight)
{
    // A window of 500 gives 350, one of 900 gives 750 cut to 600, and one of 100 gives -50 raised
    // to 0.
    return std::clamp(windowHeight - 150, 0, 600);
}

void SoloclassLiveRecording::fitHeight()
{
    // Until the widget is placed inside another, window() is the widget itself, so a height set
    // from the constructor can be provisional until the watcher calls again.
    setFixedHeight(heightFor(window()->height()));
}

void SoloclassLiveRecording::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this,
        [room = m_roomId](const AppState& s) {
            const auto& slice = s.soloClassDetailDataAppState;
            // An empty address stands both for a slice held by another room and for a stream
            // without an address yet.
            return slice.roomId == room ? slice.videoResponse->playbackUrl : QString();
        },
        [this](const QString& playbackUrl) { m_player->setPlaybackUrl(playbackUrl); });
}

} // namespace ulvo
