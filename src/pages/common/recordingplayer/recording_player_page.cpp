#include "pages/common/recordingplayer/recording_player_page.h"

#include "base/load_latest.h"
#include "pages/common/recordingplayer/tpStream_recorded_player.h"
#include "pages/common/recordingplayer/ui/recording_player_thunks.h"
#include "utils/ui/extensions.h"
#include "widget/card/list_state_view.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

RecordingPlayerPage::RecordingPlayerPage(int inset, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_player(new TPStreamRecordedPlayer(QString(), this))
    , m_details(new QScrollArea(this))
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("ulvo--RecordingPlayerPage { background: white; }"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_details->setFrameShape(QFrame::NoFrame);
    m_details->setWidgetResizable(true);
    m_details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_details->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    // The player takes the page's height; the details scroll within it.
    m_row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_row->setContentsMargins(inset, inset, inset, inset);
    m_row->setSpacing(16);
    m_row->addWidget(m_player, 7);
    m_row->addWidget(m_details, 3);
    new WindowWidthWatcher(this, [this] { arrange(); });
    arrange();
}

void RecordingPlayerPage::arrange()
{
    // A narrow window leaves a tenth of itself to a column beside the player: too little for a
    // word of the details. There the details go under a player of the video's proportions.
    const bool wide = isWebOrLandScape(this);
    m_row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_row->setStretch(0, wide ? 7 : 0);
    m_row->setStretch(1, wide ? 3 : 1);
    if (wide) {
        m_player->setMinimumHeight(0);
        m_player->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        const QMargins m = m_row->contentsMargins();
        m_player->setFixedHeight((width() - m.left() - m.right()) * 9 / 16);
    }
}

void RecordingPlayerPage::resizeEvent(QResizeEvent* event)
{
    StoreScreen<AppState>::resizeEvent(event);
    arrange();
}

void RecordingPlayerPage::setDetails(QWidget* panel)
{
    // The panel is as high as its content; the view scrolls when that is more than the page.
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(panel);
    column->addStretch(1);
    m_details->setWidget(holder);
}

void RecordingPlayerPage::onUpdate()
{
    if (auto store = findStore<AppState>(this))
        store->dispatch(load());
}

std::function<void()> RecordingPlayerPage::reload()
{
    QPointer<RecordingPlayerPage> self(this);
    return [self] {
        if (self)
            self->onUpdate();
    };
}

// A load that failed is told in the player, in place of a wait that would never end.
void RecordingPlayerPage::showFailure()
{
    const LoadGeneration& record = recordLoads();
    const LoadGeneration& playback = recordingPlaybackLoads();
    const LoadGeneration* failed = record.state() == LoadState::Failed     ? &record
                                   : playback.state() == LoadState::Failed ? &playback
                                                                           : nullptr;
    m_player->setFailure(failed ? ListStateView::failureText(*failed) : QString());
}

void RecordingPlayerPage::attach(const std::shared_ptr<AppStore>& store)
{
    const LoadGeneration* watched[] = {&recordLoads(), &recordingPlaybackLoads()};
    for (const LoadGeneration* loads : watched)
        connect(loads, &LoadGeneration::stateChanged, this, [this] { showFailure(); });
    store->dispatch(load());
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.recordingPlayerAppState.videoResponse; },
        [this](const Rec<VideoResponseModel>& video) {
            m_player->setPlaybackUrl(video->playbackUrl);
        });
    connectDetails(store);
}

} // namespace ulvo
