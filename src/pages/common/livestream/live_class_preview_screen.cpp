#include "pages/common/livestream/live_class_preview_screen.h"

#include "base/logging.h"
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
#include "widget/heading/ulvo_heading.h"
#include "widget/style/elided_label.h"
#include "widget/style/flex_row.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace ulvo {

namespace {

constexpr int kWideVideoHeight = 700;
constexpr int kNarrowVideoHeight = 200;
constexpr int kCredentialLines = 3;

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

    auto* topicRow = new QHBoxLayout;
    topicRow->setSpacing(8);
    m_topic = new ElidedLabel(QString(), 16, style::kDarkGrey, 1, this);
    topicRow->addWidget(m_topic, 1);
    m_time = columnText(12, this);
    m_time->setWordWrap(false);
    m_time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); // never cut
    topicRow->addWidget(m_time, 0, Qt::AlignVCenter);
    column->addLayout(topicRow);

    m_mentor = columnText(12, this);
    column->addWidget(m_mentor);

    m_credentials = new QWidget(this);
    auto* credentials = new QVBoxLayout(m_credentials);
    credentials->setContentsMargins(0, 0, 0, 0);
    credentials->setSpacing(6);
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
    m_credentials->hide();
    column->addWidget(m_credentials);

    column->addWidget(sectionTitle(QStringLiteral("Description"), this));
    m_description = columnText(12, this);
    column->addWidget(m_description);

    column->addWidget(sectionTitle(QStringLiteral("Agenda"), this));
    m_agenda = new AgendaList(this);
    column->addWidget(m_agenda);

    m_peers = new JoinedPeerWidget(this);
    column->addWidget(m_peers);

    m_join = new QPushButton(QStringLiteral("Join class"), this);
    m_join->setObjectName(QStringLiteral("JoinClassButton"));
    m_join->setFixedHeight(39);
    m_join->setCursor(Qt::PointingHandCursor);
    m_join->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 6px; font-size: 14px; }")
            .arg(style::cssColor(live::kButtonBlue)));
    column->addWidget(m_join);
    connect(m_join, &QPushButton::clicked, this, [this] {
        // The room of the class the slice holds, as the server knows it.
        if (auto store = m_store.lock())
            navigateToRoomScreen(store->state().previewDataAppState.previewData->roomId);
    });
}

void LiveClassPreviowWidget::attach(const std::shared_ptr<AppStore>& store)
{
    m_store = store;
    store->dispatch(getPreviewClassData(this, m_roomId));
    connectStore(
        store, this,
        [](const AppState& s) {
            return selectedParts(s.previewDataAppState.previewData, isTeacherLogin(s));
        },
        [this](const std::tuple<Rec<LecturesDetailResponseModelData>, bool>& selected) {
            render(std::get<0>(selected), std::get<1>(selected));
        });
}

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
    m_rtmp->setText(teacher && !recordings.empty() ? recordings.front().rtmpUrl : QString());
    m_streamKey->setText(teacher && !recordings.empty() ? recordings.front().streamKey : QString());
    setTextIfChanged(m_description, detail.description);
    m_agenda->setAgenda(detail.agenda);
}

void LiveClassPreviowWidget::navigateToRoomScreen(const QString& roomId)
{
    baseDispatch<AppState>(this, navigateToRoom(this, roomId, m_roomId));
}

void LiveClassPreviowWidget::copyTextToClipboard(const QString& text)
{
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
    m_scroll->setWidget(m_content);
    new WindowWidthWatcher(this, [this] { arrange(); });
    arrange();
}

void LiveClassPreviewScreen::arrange()
{
    const bool wide = isWebOrLandScape(this);
    if (m_arranged && wide == m_wide)
        return;
    m_arranged = true;
    m_wide = wide;
    // The same two widgets go into the other arrangement; nothing is made again.
    delete m_content->layout();
    auto* body = new QVBoxLayout(m_content);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    if (wide) {
        m_video->setFixedHeight(kWideVideoHeight);
        auto* row = new FlexRow;
        body->addLayout(row);
        row->addWidget(m_video, 7);
        row->addGap(12);
        row->addWidget(m_column, 3);
    } else {
        m_video->setFixedHeight(kNarrowVideoHeight);
        body->addWidget(m_video);
        body->addWidget(m_column);
    }
    body->addStretch(1);
}

} // namespace ulvo
