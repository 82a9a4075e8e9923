/*
 * Builds the scrolling panel with a class's topic, time span and files, and fills it from the
 * store's preview slice. The constructor makes the parts that last; attach() then sets up two
 * subscriptions. One carries the upload share and touches a single label; the other carries the
 * record, the files and the teacher flag together and ends in render(). There the labels are
 * updated in place, the upload control is kept or replaced, and the file box is built anew.
 */
#include "pages/common/livestream/live_class_detail.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "socket/mainsocket.h"
#include "utils/capitalize.h"
#include "utils/format_time.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/uploadLiveclassFile/upload_liveclass_file.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

namespace {

} // namespace

LiveClassDetail::LiveClassDetail(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("LiveClassDetail"));
    // A QWidget subclass paints a style sheet background only with this attribute set. The
    // "#LiveClassDetail" selector keeps the colour and the rounded corners off the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#LiveClassDetail { background: %1; border-radius: 10px; }")
                      .arg(style::cssColor(live::kPanelBlue)));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width. The horizontal bar is off, so anything wider could
    // not be scrolled to.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                         "{ background: transparent; }"));
    outer->addWidget(scroll);

    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(live::kColumnInset, 14, live::kColumnInset, 14);
    m_column->setSpacing(8);
    m_heading = new ULVOHeading(QStringLiteral("Live Session"), content);
    m_column->addWidget(m_heading);
    m_topic = columnText(14, content, false, style::kDarkGrey);
    m_topic->setObjectName(QStringLiteral("ClassTopic"));
    m_column->addWidget(m_topic);
    m_time = columnText(12, content, false, style::kDarkGrey);
    m_time->setObjectName(QStringLiteral("ClassTime"));
    m_column->addWidget(m_time);
    m_filesRow = new QHBoxLayout;
    m_filesTitle = columnText(14, content, true, style::kDarkGrey);
    m_filesTitle->setText(QStringLiteral("Files"));
    m_filesRow->addWidget(m_filesTitle, 1);
    m_uploadShare = columnText(12, content, false, style::kDarkGrey);
    m_uploadShare->setObjectName(QStringLiteral("UploadShare"));
    m_uploadShare->setWordWrap(false);
    m_uploadShare->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_filesRow->addWidget(m_uploadShare, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Hidden until showUploadShare() gets a value.
    m_uploadShare->hide();
    m_column->addLayout(m_filesRow);
    // This stretch must stay the column's last item: it holds the rest at the top, and render()
    // finds the first file box's place by counting back from it.
    m_column->addStretch(1);
    scroll->setWidget(content);
}

UploadFilePopup* LiveClassDetail::uploadControl() const
{
    return m_upload;
}

FileBoxComponent* LiveClassDetail::files() const
{
    return m_files;
}

// A share of 0 still counts as an upload and shows "Uploading 0%"; only a missing value empties
// and hides the label.
void LiveClassDetail::showUploadShare(std::optional<int> share)
{
    setTextIfChanged(m_uploadShare,
                     share ? QStringLiteral("Uploading %1%").arg(*share) : QString());
    m_uploadShare->setVisible(share.has_value());
}

void LiveClassDetail::attach(const std::shared_ptr<AppStore>& store)
{
    // Kept apart from the selection below: as part of that tuple, each step of an upload would go
    // through render() and rebuild the file box.
    connectStore(
        store, m_uploadShare,
        [](const AppState& s) -> const std::optional<int>& {
            return s.previewDataAppState.uploadShare;
        },
        [this](std::optional<int> share) { showUploadShare(share); });
    connectStore(
        store, this,
        [](const AppState& s) {
            return selectedParts(s.previewDataAppState.previewData,
                                 s.previewDataAppState.previewDataFiles, isTeacherLogin(s));
        },
        [this](const std::tuple<Rec<LecturesDetailResponseModelData>, RecList<LiveClassRoomFile>,
                                bool>& selected) {
            render(std::get<0>(selected), std::get<1>(selected), std::get<2>(selected));
        });
}

void LiveClassDetail::render(const LecturesDetailResponseModelData& record,
                             const RecList<LiveClassRoomFile>& files, bool teacher)
{
    setTextIfChanged(m_topic, capitalizeFirstLetter(record.liveClassRoomDetail.topicName));
    setTextIfChanged(m_time, formatTime(record.scheduledStartTime) + QStringLiteral(" - ") +
                                 formatTime(record.scheduledEndTime));

    // The upload control keeps what the teacher picked while the class stays the same.
    const bool keepUpload = teacher && m_upload && m_upload->roomId() == record.roomId;
    if (!keepUpload) {
        // Deleting a null pointer does nothing, and the QPointer turns null by itself. After a
        // switch to a student uploadControl() therefore gives null, and the next render() for a
        // teacher makes a new control.
        delete m_upload;
        if (teacher) {
            m_upload = new UploadFilePopup(record.roomId, m_filesTitle->parentWidget());
            m_filesRow->addWidget(m_upload, 0, Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    // A view without state: a new list of files gets a new one.
    QWidget* parent = m_topic->parentWidget();
    // The place is read before the old box is deleted, as it cannot be looked up afterwards. On
    // the first run the column holds five items (heading, topic, time, files row, stretch), so the
    // box goes in at 4, just before the stretch; later runs find it at 4 again.
    const int at = m_files ? m_column->indexOf(m_files) : m_column->count() - 1;
    delete m_files;
    m_files = new FileBoxComponent(files, QStringLiteral("live"), QStringLiteral("vertical"),
                                   teacher, false, parent);
    m_column->insertWidget(at, m_files);
}

} // namespace ulvo
