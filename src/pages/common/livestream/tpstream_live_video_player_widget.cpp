/*
 * Stacks the live class view: a column with the connection bar, the playback panel and the control
 * bar, and over it a layer for the answer card. The store drives the panel: attach asks for the
 * playback address, and render swaps between a placeholder and the web page, so that one takes the
 * other's place. The card layer watches its card through an event filter and masks itself to the
 * card's area. The control bar depends on the viewer's role, so it is built in attach, when the
 * store is known; the rest is built in the constructor.
 */
#include "pages/common/livestream/tpstream_live_video_player_widget.h"

#include "pages/common/livestream/action_button_widget.h"
#include "pages/common/livestream/live_question_answer.h"
#include "pages/common/livestream/poll_view_widget.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "pages/common/livestream/widget/live_colors.h"
#include "pages/common/livestream/widget/preview_video.h"
#include "pages/common/recordingplayer/webview_macos.h"
#include "socket/ui/live_class_thunks.h"
#include "utils/playback_address.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/style/ulvo_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ulvo {

TPStreamVideoPlayer::TPStreamVideoPlayer(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("TPStreamVideoPlayer"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#TPStreamVideoPlayer { background: %1; "
                                 "border-top-left-radius: 10px; border-top-right-radius: 10px; }")
                      .arg(style::cssColor(live::kPanelBlue)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->setContentsMargins(8, 8, 8, 0);
    m_waiting = new PreviewVideo(QStringLiteral("waiting..."), this);
    m_layout->addWidget(m_waiting);
}

void TPStreamVideoPlayer::attach(const std::shared_ptr<AppStore>& store)
{
    store->dispatch(getVideoUrlApi(this));
    connectStore(
        store, this, [](const AppState& s) -> const auto& { return s.tpStreamAppState; },
        [this](const TPStreamAppState& state) { render(state); });
}

// A refused address leads to the placeholder, an accepted one with a page on show to an update of
// that page, and an accepted one without a page to a new page in the placeholder's stead.
void TPStreamVideoPlayer::render(const TPStreamAppState& state)
{
    const QString& address = state.videoResponse->playbackUrl;
    // Only a page of a playback host plays here: any other address keeps the placeholder, which
    // then says why rather than waiting for ever.
    QString refusal;
    if (!acceptPlaybackAddress(address, m_refused, refusal)) {
        if (m_web) {
            // The delete also clears the QPointer m_web and takes the page out of the layout, so
            // the next accepted address reaches the code below that makes a new page. The new
            // placeholder starts without text because the text is set just after, for both ways of
            // getting here.
            delete m_web;
            m_waiting = new PreviewVideo(QString(), this);
            m_layout->addWidget(m_waiting);
        }
        m_waiting->setText(refusal.isEmpty() ? QStringLiteral("waiting...") : refusal);
        return;
    }
    if (m_web) {
        // A page loaded before the class's status was known stands for the status the server
        // first reports (it answers the join): that one does not load the page again.
        if (!m_pageStatusKnown && state.statusReported)
            m_web->adoptReloadKey(state.streamStatusChangeTo);
        // Set after the check above, which needs the value from the previous render. For example,
        // a page loaded before any report adopts status A from the first one, so the update below
        // finds A again and keeps the page; a later status B differs and reloads it.
        m_pageStatusKnown = state.statusReported;
        // The same page, loaded again only under a new status.
        m_web->update(address, state.streamStatusChangeTo);
        return;
    }
    delete m_waiting;
    m_pageStatusKnown = state.statusReported;
    m_web = new WebviewMacOs(address, state.streamStatusChangeTo, this, &playbackRefusal);
    m_layout->addWidget(m_web);
}

AnswerCardLayer::AnswerCardLayer(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("AnswerCardLayer"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    // With no card yet this makes the layer transparent to the mouse from the start.
    followCard();
}

// The layer owns its card: the layout makes it a child, and the next setCard deletes it. The same
// card given again returns early, since it would otherwise be deleted and then added; its
// alignment and margins then stay as first given.
void AnswerCardLayer::setCard(QWidget* card, Qt::Alignment alignment, QMargins margins)
{
    if (card == m_card)
        return;
    delete m_card;
    m_card = card;
    m_layout->setContentsMargins(margins);
    if (card) {
        m_layout->addWidget(card, 0, alignment);
        // The card shows, hides and resizes itself without telling the layer, so the layer listens
        // to its events.
        card->installEventFilter(this);
    }
    // Needed also for a null card, which sends no events: the mask of the previous card has to go.
    followCard();
}

// Only observes: the event goes on to the card. Qt changes the hidden flag and the geometry before
// it sends these events, so followCard reads the new values.
bool AnswerCardLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_card) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            followCard();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnswerCardLayer::followCard()
{
    // isHidden looks at the card's own flag, so a class screen that is itself out of sight does
    // not count as a hidden card. As an example of the mask, a 300 by 200 card at the bottom right
    // of an 800 by 600 layer, with margins of 10 right and 60 below, leaves only the area from
    // (490, 340) to (790, 540) to the layer.
    const bool holdsCard = m_card && !m_card->isHidden() && !m_card->geometry().isEmpty();
    setAttribute(Qt::WA_TransparentForMouseEvents, !holdsCard);
    // Only the card's own area takes the mouse: the controls beside it stay in reach.
    if (holdsCard)
        setMask(QRegion(m_card->geometry()));
    else
        clearMask();
}

TPStreamLiveVideoPlayerWidget::TPStreamLiveVideoPlayerWidget(bool fullScreen,
                                                             std::function<void()> changeFullScreen,
                                                             QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_fullScreen(fullScreen)
    , m_changeFullScreen(std::move(changeFullScreen))
{
    setObjectName(QStringLiteral("TPStreamLiveVideoPlayerWidget"));
    auto* layers = new QStackedLayout(this);
    // StackAll keeps both layers visible; the default mode would hide the video while the card
    // layer is current.
    layers->setStackingMode(QStackedLayout::StackAll);

    auto* below = new QWidget(this);
    m_column = new QVBoxLayout(below);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Above the video, not over it: the page's own title stays in sight.
    m_connectionLost = new ConnectionLostBar(below);
    m_column->addWidget(m_connectionLost);
    m_player = new TPStreamVideoPlayer(below);
    // The stretch gives the panel all the height that the bars, both of fixed height, leave over.
    m_column->addWidget(m_player, 1);
    layers->addWidget(below);

    m_answerLayer = new AnswerCardLayer(this);
    layers->addWidget(m_answerLayer);
    layers->setCurrentWidget(m_answerLayer); // raised above the video
    // Above the control bar, not over it: the full-screen button must stay in reach.
    setAnswerCard(new PollViewWidget, Qt::AlignRight | Qt::AlignBottom,
                  QMargins(0, 0, 10, 10 + kBottomBarHeight));
}

void TPStreamLiveVideoPlayerWidget::setAnswerCard(QWidget* card, Qt::Alignment alignment,
                                                  QMargins margins)
{
    m_answerLayer->setCard(card, alignment, margins);
}

// The role is read from the state at this moment and not bound, so a later change of role does not
// rebuild the bar. The column already holds the other two, which puts the bar at the bottom.
void TPStreamLiveVideoPlayerWidget::attach(const std::shared_ptr<AppStore>& store)
{
    m_bottomBar = _buildBottomBar(isTeacherLogin(store->state()));
    m_column->addWidget(m_bottomBar);
}

QWidget* TPStreamLiveVideoPlayerWidget::_buildBottomBar(bool isTeacher)
{
    // The parent is the lower layer, whose column takes the bar; as a child of this view it would
    // land outside that layer.
    auto* bar = new QWidget(m_player->parentWidget());
    bar->setObjectName(QStringLiteral("LiveVideoBottomBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setFixedHeight(kBottomBarHeight);
    bar->setProperty("isTeacher", isTeacher);
    bar->setStyleSheet(
        QStringLiteral("#LiveVideoBottomBar { background: %1; border-bottom-left-radius: 10px; "
                       "border-bottom-right-radius: 10px; }")
            .arg(style::cssColor(live::kPanelBlue)));
    auto* row = new QHBoxLayout(bar);
    row->setObjectName(QStringLiteral("LiveVideoControls"));
    row->setContentsMargins(10, 0, 10, 0);
    m_actions = new ActionButtonWidget(isTeacher, m_fullScreen, m_changeFullScreen, bar);
    row->addWidget(m_actions);
    return bar;
}

// Before attach there are no controls to tell: the value is kept, and _buildBottomBar hands it to
// them when it makes them.
void TPStreamLiveVideoPlayerWidget::setFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    if (m_actions)
        m_actions->setFullScreen(fullScreen);
}

} // namespace ulvo
