/*
 * Lays out one solo class as a single column: heading, description, agenda, recordings and files.
 * The child widgets are made in the initialiser list from the record, and the constructor body
 * then places them between captions. The record itself is not kept and there is no setter for it,
 * so the panel shows what it was given at construction.
 */
#include "pages/student/library/widget/solo_detail_widget.h"

#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/recordingplayer/soloclasses/solo_recording_desktop_player_screen.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/card/solo_recording_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

namespace {

const QColor kDetailGrey{0x75, 0x75, 0x75};

} // namespace

// The topic goes into the heading as it is: "Waves" gives "Details : ( Waves )". The teacher check
// runs once, during construction, so parent must already stand below the root store at that time.
SoloDetailWidget::SoloDetailWidget(const SoloClassDetail& detail, QWidget* parent)
    : QFrame(parent)
    , m_heading(new ULVOHeading(QStringLiteral("Details : ( ") + detail.soloClassroomDetails.topic +
                                    QStringLiteral(" )"),
                                this))
    , m_description(panelText(this, 12, kDetailGrey, detail.soloClassroomDetails.description))
    , m_agenda(new AgendaList(this))
    , m_recordings(
          new SoloRecordingCardWidget(detail.soloClassRoomRecordings, openSoloRecording, this))
    , m_files(new FileBoxComponent(detail.soloClassRoomFile, QStringLiteral("solo"),
                                   QStringLiteral("horizontal"), isTeacherLogin(parent), false,
                                   this))
{
    setObjectName(QStringLiteral("SoloDetailWidget"));
    style::makeContentPanel(this);
    // The agenda list is made empty in the initialiser list and gets its text here.
    m_agenda->setAgenda(detail.soloClassroomDetails.agenda);

    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    // The layout's own spacing is zero because the gaps differ and are added by hand: 40 before
    // each caption, then 4, 2 or 10 between a caption and its content. Other spacing would be
    // added on top of these.
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addSpacing(40);
    column->addWidget(panelText(this, 14, style::kDarkGrey, QStringLiteral("Description")));
    column->addSpacing(4);
    column->addWidget(m_description);
    column->addSpacing(40);
    column->addWidget(panelText(this, 14, style::kDarkGrey, QStringLiteral("Agenda")));
    column->addSpacing(2);
    column->addWidget(m_agenda);
    column->addSpacing(40);
    column->addWidget(panelText(this, 14, style::kDarkGrey, QStringLiteral("Recordings")));
    column->addSpacing(10);
    column->addWidget(m_recordings);
    column->addSpacing(40);
    column->addWidget(panelText(this, 14, style::kDarkGrey, QStringLiteral("Files/Notes")));
    column->addSpacing(10);
    column->addWidget(m_files);
}

} // namespace ulvo
