/*
 * Shows a class before it is joined: its facts and the join button in one column, next to or below
 * a preview video. When the column is attached to the store it asks for the class; the answer
 * supplies the join target, while the facts come through the store into render(). The load's state
 * and the pending join both end in showLoad(), which decides whether the button can be pressed. A
 * press dispatches the join with the target kept from the load. The screen around it owns the
 * video and the column and only moves them between two arrangements as the window's width changes.
 */
#include "pages/common/livestream/live_class_preview_screen.h"

#include "base/logging.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/livestream/widget/copyable_text.h"
#include "pages/common/livestream/widget/joined_peer_widget.h"
#include "pages/common/livestream/widget/live_colors.h"
#include "pages/common/livestream/widget/preview_video.h"
#include "socket/mainsocket.h"
#include "socket/ui/live_class_thunks.h"
#include "utils/capitalize.h"
#include "utils/format_time.h"
#include "utils/ui/extensions.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/button/progress_button.h"
#include "widget/card/list_state_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/elided_label.h"
#include "widget/style/flex_row.h"
#include "widget/style/panel_parts.h"
#include "widget/style/shared_icon.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace ulvo {

namespace {

constexpr int kWideVideoHeight = 700;
constexpr int kNarrowVideoHeight = 200;
constexpr int kCredentialLines = 3;
// "Join class" with no class to join: the grey of a class that cannot be entered.
const QColor kUnavailableGrey(0xC4, 0xC4, 0xC4);
const QColor kUnavailableText(0x6B, 0x68, 0x70);

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    QLabel* label = columnText(14, parent, true);
    label->setText(text);
    return label;
}

} // namespace

LiveClassPreviowWidget::LiveClassPreviowWidget(QString roomId, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_roomId(std::move(roomId))
{
    qCInfo(lcUi).noquote() << "enter preview page preview";
    setObjectName(QStringLiteral("LiveClassPreviowWidget"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#LiveClassPreviowWidget { background: %1; border-radius: 10px; }")
                      .arg(style::cssColor(live::kPanelBlue)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);

    m_heading = new ULVOHeading(QStringLiteral("Live Session"), this);
    column->addWidget(m_heading);

    // The class's facts and who is in the room; a record that failed shows the failure line in
    // their place (they would be another class's).
    m_load = new ListStateView(this);
    auto* factsPanel = new QWidget;
    auto* facts = new QVBoxLayout(factsPanel);
    facts->setContentsMargins(0, 0, 0, 0);
    facts->setSpacing(8);

    auto* topicRow = new QHBoxLayout;
    topicRow->setSpacing(8);
    m_topic = new ElidedLabel(QString(), 16, style::kDarkGrey, 1, this);
    // Stretch 1 against 0: the topic gets whatever width the time leaves over.
    topicRow->addWidget(m_topic, 1);
    m_time = columnText(12, this);
    m_time->setWordWrap(false);
    m_time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); // never cut
    topicRow->addWidget(m_time, 0, Qt::AlignVCenter);
    facts->addLayout(topicRow);

    m_mentor = columnText(12, this);
    facts->addWidget(m_mentor);

    m_credentials = new QWidget(this);
    auto* credentials = new QVBoxLayout(m_credentials);
    credentials->setContentsMargins(0, 0, 0, 0);
    credentials->setSpacing(6);
    // Both credential rows share this handler. Capturing the column is sound because the rows are
    // its descendants and go when it goes.
    const auto copy = [this](const QString& text) { copyTextToClipboard(text); };
    // Long addresses and keys wrap anywhere.
    m_rtmp = new CopyableText(kCredentialLines, copy, m_credentials);
    m_rtmp->setObjectName(QStringLiteral("RtmpUrl"));
    m_streamKey = new CopyableText(kCredentialLines, copy, m_credentials);
    m_streamKey->setObjectName(QStringLiteral("StreamKey"));
    credentials->addWidget(iconRow(QStringLiteral(":/icons/link.svg"),
                                   QStringLiteral("RTMP address"), m_rtmp, Qt::AlignTop,
                                   m_credentials));
    credentials->addWidget(iconRow(QStringLiteral(":/icons/key.svg"), QStringLiteral("Stream key"),
                                   m_streamKey, Qt::AlignTop, m_credentials));
    // Stays hidden until render() knows that a teacher is logged in.
    m_credentials->hide();
    facts->addWidget(m_credentials);

    facts->addWidget(sectionTitle(QStringLiteral("Description"), this));
    m_description = columnText(12, this);
    facts->addWidget(m_description);

    facts->addWidget(sectionTitle(QStringLiteral("Agenda"), this));
    m_agenda = new AgendaList(this);
    facts->addWidget(m_agenda);

    m_peers = new JoinedPeerWidget(this);
    facts->addWidget(m_peers);

    // Only the facts panel is handed to the load view. The heading, the connection bar and the
    // join button stay outside it, so they remain on show when the failure line takes the panel's
    // place.
    m_load->setContent(factsPanel);
    column->addWidget(m_load);

    m_join = new ProgressButton(QStringLiteral("Join class"), this, 6);
    m_join->setObjectName(QStringLiteral("JoinClassButton"));
    m_join->setMinimumHeight(0);
    m_join->setFixedHeight(39);
    // The disabled rule repeats the normal colours, so a button disabled during a join keeps its
    // look. After a failed load the button is both disabled and "unavailable"; the two rules weigh
    // the same, so the grey one wins only because it comes last.
    m_join->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 6px; font-size: 14px; }"
                       "QPushButton:disabled { background: %1; color: white; }"
                       "QPushButton[unavailable=\"true\"] { background: %2; color: %3; }")
            .arg(style::cssColor(live::kButtonBlue), style::cssColor(kUnavailableGrey),
                 style::cssColor(kUnavailableText)));
    // Above "Join class": a join pressed now waits for the connection to come back.
    m_connectionLost = new ConnectionLostBar(this);
    column->addWidget(m_connectionLost);
    column->addWidget(m_join);
    connect(m_join, &QPushButton::clicked, this, [this] { navigateToRoomScreen(); });
}

// Brings the facts panel and the join button in line with the load's state. It runs once from
// attach(), then at each change of the load's state and of the pending join. It can be repeated
// freely, since it works out everything from the current state.
void LiveClassPreviowWidget::showLoad()
{
    // While the record is on its way the slice's class stays on show, as before any answer.
    const bool failed = previewLoads().state() == LoadState::Failed;
    m_load->setState(failed ? LoadState::Failed : LoadState::Loaded);
    // No class to join: "Join class" cannot be pressed, and looks it.
    if (m_join->property("unavailable").toBool() != failed) {
        // Qt does not apply property selectors again when a dynamic property changes, so the
        // button is unpolished and polished to pick up the other colours. An unset property reads
        // as false, so a first run without a failure skips this.
        m_join->setProperty("unavailable", failed);
        m_join->style()->unpolish(m_join);
        m_join->style()->polish(m_join);
    }
    // A failure always disables the button. Without one it is enabled only when no join is under
    // way; during a join it is left as setLoading() put it.
    if (failed)
        m_join->setEnabled(false);
    else if (!m_join->isLoading())
        m_join->setEnabled(true);
}

void LiveClassPreviowWidget::attach(const std::shared_ptr<AppStore>& store)
{
    m_store = store;
    // The answer may come after the page has been closed; the guarded pointer is then null and the
    // target is dropped. A target already held is not replaced by a later one.
    QPointer<LiveClassPreviowWidget> self(this);
    store->dispatch(getPreviewClassData(this, m_roomId, [self](const JoinTarget& target) {
        if (self && self->m_joinTarget.isEmpty())
            self->m_joinTarget = target;
    }));
    connect(&previewLoads(), &LoadGeneration::stateChanged, this,
            &LiveClassPreviowWidget::showLoad);
    // The signal tells only of changes from now on, and the dispatch above may already have moved
    // the state, so the current state is read once by hand.
    showLoad();
    // The indicator while the server has the join to answer (for its time-out at most).
    connectStore(
        store, m_join,
        [](const AppState& s) -> const bool& { return s.previewDataAppState.joinPending; },
        [this](bool pending) {
            // The order matters: showLoad() asks the button whether it is loading. When a join
            // ends, the indicator must be off first, or the button would not be enabled again.
            // After a failed load showLoad() disables it once more.
            m_join->setLoading(pending);
            showLoad();
        });
    // The record and the teacher flag are selected together, because render() needs both to decide
    // on the credentials.
    connectStore(
        store, this,
        [](const AppState& s) {
            return selectedParts(s.previewDataAppState.previewData, isTeacherLogin(s));
        },
        [this](const std::tuple<Rec<LecturesDetailResponseModelData>, bool>& selected) {
            render(std::get<0>(selected), std::get<1>(selected));
        });
}

// Writes the record into the labels made by the constructor; no widget is created or deleted here.
// The list of joined peers gets nothing from this method.
void LiveClassPreviowWidget::render(const LecturesDetailResponseModelData& record, bool teacher)
{
    const LiveClassRoomDetail& detail = record.liveClassRoomDetail;
    m_topic->setText(capitalizeFirstLetter(detail.topicName));
    setTextIfChanged(m_time, formatTime(record.scheduledStartTime) + QStringLiteral(" - ") +
                                 formatTime(record.scheduledEndTime));
    setTextIfChanged(m_mentor, record.mentorName);
    // Only a teacher streams: the address and key are shown to nobody else.
    m_credentials->setVisible(teacher);
    const auto& recordings = record.liveClassRoomRecordings;
    // The texts are emptied for anyone but a teacher, not just hidden, so a value from an earlier
    // render() does not linger in the labels. The check for an empty list has to come before
    // front(), which needs at least one recording.
    m_rtmp->setText(teacher && !recordings.empty() ? recordings.front().rtmpUrl : QString());
    m_streamKey->setText(teacher && !recordings.empty() ? recordings.front().streamKey : QString());
    setTextIfChanged(m_description, detail.description);
    m_agenda->setAgenda(detail.agenda);
}

void LiveClassPreviowWidget::navigateToRoomScreen()
{
    // The target is the one attach() kept from this page's own load. The record on show would not
    // do: until the answer lands it can still be that of another class.
    baseDispatch<AppState>(this, navigateToRoom(this, m_joinTarget));
}

void LiveClassPreviowWidget::copyTextToClipboard(const QString& text)
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name.
    ulvo::copyTextToClipboard(this, text);
}

LiveClassPreviewScreen::LiveClassPreviewScreen(QString roomId, QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget)
{
    qCInfo(lcUi).noquote() << "enter liveclass preview";
    setObjectName(QStringLiteral("LiveClassPreviewScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#LiveClassPreviewScreen, #LiveClassPreviewContent "
                                 "{ background: white; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    m_content->setObjectName(QStringLiteral("LiveClassPreviewContent"));
    m_video = new PreviewVideo(QStringLiteral("Live Streaming..."), m_content);
    m_column = new LiveClassPreviowWidget(std::move(roomId), m_content);
    // The content was made without a parent; the scroll area takes ownership of it here, and with
    // it of the video and the column.
    m_scroll->setWidget(m_content);
    new WindowWidthWatcher(this, [this] { arrange(); });
    // The first arrangement is made by hand, so the page has a layout before any change of width.
    arrange();
}

// Lays out the video and the column for the current width. While the answer stays the same it
// returns early: going from 800 to 700 pixels changes nothing, going from 700 to 500 rebuilds the
// layout once. m_arranged lets the first call through, when m_wide does not yet stand for a real
// layout.
void LiveClassPreviewScreen::arrange()
{
    const bool wide = isWebOrLandScape(this);
    if (m_arranged && wide == m_wide)
        return;
    m_arranged = true;
    m_wide = wide;
    // The same two widgets go into the other arrangement; nothing is made again.
    delete m_content->layout();
    // A widget takes a new layout only when it has none, so the old one had to be deleted first.
    // Deleting a layout leaves its widgets alive, as they belong to m_content.
    auto* body = new QVBoxLayout(m_content);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    if (wide) {
        m_video->setFixedHeight(kWideVideoHeight);
        auto* row = new FlexRow;
        body->addLayout(row);
        // The column and the video share the width 3 to 7. With a content 1000 pixels wide, the
        // margins leave 976 and the gap 964, which makes about 675 for the video and 289 for the
        // column.
        row->addWidget(m_video, 7);
        row->addGap(12);
        row->addWidget(m_column, 3);
    } else {
        m_video->setFixedHeight(kNarrowVideoHeight);
        body->addWidget(m_video);
        body->addWidget(m_column);
    }
    // Takes up the spare height in a tall window, so the page's parts stay at the top.
    body->addStretch(1);
}

} // namespace ulvo
