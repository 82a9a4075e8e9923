/*
 * Builds the details panel for one topic: heading, description beside or above the agenda,
 * recordings, then files. The constructor fills each part once from the topic and its material.
 * Later only the placing of the description and agenda changes: arrange() puts them in a row or a
 * stack, first at the end of the constructor and then when the width watcher calls it.
 * m_sideBySide remembers the placing in force, so calls that change nothing leave the layout
 * alone.
 */
#include "pages/teacher/soloclasses/widget/soloclassroom_description_widgets.h"

#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/recordingplayer/soloclasses/solo_recording_desktop_player_screen.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/card/solo_recording_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/flex_row.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

namespace {

QLabel* roomSectionTitle(const QString& text, QWidget* parent)
{
    return panelText(parent, 16, style::kInk, text);
}

// The table's text for the card's id; none while no topic is chosen, for an id that is no whole
// number, or when the table has none.
QString descriptionOf(const ULVOCardModel& card)
{
    // An id that cannot be read ends as a null QString, for which the constructor's isEmpty() test
    // holds, so no label is made and m_description stays null.
    const std::optional<std::int64_t> id = readTopicId(card.id);
    return id ? topicDescription(*id) : QString();
}

// Gives a section a column without margins or spacing of its own. The callers add each distance
// themselves, so a description that is left out leaves no gap behind.
QVBoxLayout* sectionColumn(QWidget* section)
{
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

const QStringList& SoloclassroomDescriptionWidgets::agendaLines()
{
    // Built on the first call and then shared by the panels; as a local static it outlives them,
    // which lets the method return a reference.
    static const QStringList lines = {
        QStringLiteral(
            "Fundamental Concepts: Brief overview of key principles and laws in physics."),
        QStringLiteral(
            "Recent Discoveries: Discussion on groundbreaking discoveries in the field."),
        QStringLiteral("Applications in Daily Life: Exploring how physics concepts apply to "
                       "everyday scenarios."),
        QStringLiteral(
            "Experimental Techniques: Overview of modern experimental methods and tools."),
        QStringLiteral("Cutting-edge Research: Delving into ongoing research areas and innovative "
                       "projects shaping the future of physics."),
    };
    return lines;
}

// Members are initialised in the order the header declares them, and m_sections must come before
// the two sections that take it as their parent. Moving these declarations would hand them an
// unset pointer. The role for the file box is looked up from `parent` and fixed at this point, so
// a panel does not follow a later change of role.
SoloclassroomDescriptionWidgets::SoloclassroomDescriptionWidgets(
    const SoloclassTopicwiseDetailsResponseModel& details, const ULVOCardModel& card,
    QWidget* parent)
    : QFrame(parent)
    , m_heading(new ULVOHeading(card.name, this))
    , m_sections(new QWidget(this))
    , m_descriptionSection(new QWidget(m_sections))
    , m_agendaSection(new QWidget(m_sections))
    , m_recordings(new SoloRecordingCardWidget(details.transformedData.soloClassRoomRecordings,
                                               openSoloRecording, this))
    , m_files(new FileBoxComponent(details.transformedData.soloClassRoomFiles,
                                   QStringLiteral("solo"), QStringLiteral("horizontal"),
                                   isTeacherLogin(parent), false, this))
{
    setObjectName(QStringLiteral("SoloclassroomDescriptionWidgets"));
    style::makeContentPanel(this);

    QVBoxLayout* description = sectionColumn(m_descriptionSection);
    description->addWidget(roomSectionTitle(QStringLiteral("Description"), m_descriptionSection));
    if (const QString text = descriptionOf(card); !text.isEmpty()) {
        m_description = panelText(m_descriptionSection, 12, style::kInkMuted, text);
        m_description->setObjectName(QStringLiteral("descriptionText"));
        description->addSpacing(20);
        description->addWidget(m_description);
    }
    // Takes up the spare height, so the title and text stay at the top when the agenda beside them
    // is taller.
    description->addStretch(1);

    QVBoxLayout* agenda = sectionColumn(m_agendaSection);
    agenda->addWidget(roomSectionTitle(QStringLiteral("Agenda"), m_agendaSection));
    agenda->addSpacing(22);
    for (const QString& line : agendaLines()) {
        QWidget* row = agendaBulletRow(line, m_agendaSection);
        // Needs a QLabel somewhere inside the row that agendaBulletRow returns. The colour is
        // appended to the label's own style sheet and does not replace it, so the label's other
        // settings stay; in a plain list of declarations the later colour wins.
        auto* text = row->findChild<QLabel*>();
        text->setStyleSheet(text->styleSheet() +
                            QStringLiteral(" color: %1;").arg(style::cssColor(style::kInkMuted)));
        agenda->addWidget(row);
    }
    agenda->addStretch(1);

    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addSpacing(40);
    column->addWidget(m_sections);
    column->addSpacing(40);
    column->addWidget(roomSectionTitle(QStringLiteral("Recordings"), this));
    column->addSpacing(10);
    column->addWidget(m_recordings);
    column->addSpacing(40);
    column->addWidget(roomSectionTitle(QStringLiteral("Files/Notes"), this));
    column->addSpacing(10);
    column->addWidget(m_files);

    // m_sections has no layout until this call, so the sections must be arranged once without
    // waiting for the window to change.
    arrange();
    new WindowWidthWatcher(this, [this] { arrange(); });
}

QStringList SoloclassroomDescriptionWidgets::shownAgenda() const
{
    QStringList out;
    // Relies on agendaBulletRow giving its rows this object name and on their being direct
    // children of the section; the section's title is passed over.
    for (const QWidget* row : m_agendaSection->findChildren<QWidget*>(
             QStringLiteral("agendaBulletRow"), Qt::FindDirectChildrenOnly))
        out << row->findChild<QLabel*>()->text();
    return out;
}

void SoloclassroomDescriptionWidgets::arrange()
{
    // This panel measures the window itself, and exactly 600 counts as wide.
    const bool sideBySide = window()->width() >= kSideBySideWidth;
    // An empty optional equals neither true nor false, so the first call goes on even in a narrow
    // window. After that only a crossing of the limit does: from 700 to 650 returns here, from 600
    // to 599 builds the stack.
    if (m_sideBySide == sideBySide)
        return;
    m_sideBySide = sideBySide;
    // A widget holds one layout at a time, so the old one must go before the new one can be
    // installed on m_sections. On the first call there is none, and deleting null does nothing.
    delete m_sections->layout(); // the sections stay: they belong to m_sections
    if (sideBySide) {
        auto* row = new FlexRow(m_sections);
        row->addWidget(m_descriptionSection, 1);
        row->addGap(20);
        row->addWidget(m_agendaSection, 1);
    } else {
        auto* stack = new QVBoxLayout(m_sections);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(20);
        stack->addWidget(m_descriptionSection);
        stack->addWidget(m_agendaSection);
    }
}

} // namespace ulvo
