/*
 * Shows one lecture's details under a strip of the lectures it was opened from. getScreen seeds
 * the store with the card and the list; attach builds the strip, subscribes the heading and the
 * panel, and only then starts the first load. Every later load, after an upload or a width switch,
 * goes through onUpdate, which draws fresh loads from nextLoads. The strip is built once, while
 * the detail panel is replaced whenever the lecture or its assignments change.
 */
#include "pages/student/library/library_lecture_details_screen.h"

#include "base/ui/retire.h"
#include "pages/common/lecture/widget/lecture_detail_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/ui/lecture_detail_thunks.h"
#include "pages/student/library/widget/library_all_lecture_widget.h"
#include "widget/style/window_width.h"

#include <QPointer>
#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

LibraryLectureDetailsScreen::LibraryLectureDetailsScreen()
{
    setObjectName(QStringLiteral("LibraryLectureDetailsScreen"));
    auto* content = new QWidget;
    // The layout also serves as the way back to this widget: m_content->parentWidget() supplies
    // the parent for the strip and the panels.
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    m_content->setAlignment(Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* LibraryLectureDetailsScreen::getScreen(const LectureCardModel& card,
                                                const std::vector<LectureCardModel>& lectures)
{
    LectureDetailAppState initial;
    initial.selectedItem = card;
    initial.allLectureDetailsCardModel = lectures;
    return getBaseScreen<LectureDetailAppState>(lectureDetailReducer, std::move(initial),
                                                new LibraryLectureDetailsScreen);
}

void LibraryLectureDetailsScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<LectureDetailAppState>(context, action);
}

LectureDetailLoads LibraryLectureDetailsScreen::nextLoads()
{
    // The lecture's ticket is drawn now, while the assignments' generation is passed on as a
    // shared pointer, so it stays alive for a load that outlasts the page.
    return {m_lectureLoads.next(this), m_assignmentLoads};
}

void LibraryLectureDetailsScreen::attach(const std::shared_ptr<Store<LectureDetailAppState>>& store)
{
    // The strip's list never changes; its heading names the loaded lecture's topic.
    m_strip = new LibraryAlllectureWidget(QString(), store->state().allLectureDetailsCardModel,
                                          m_content->parentWidget());
    m_content->addWidget(m_strip);
    // Comes after the strip is created, because the callback sets the title through m_strip.
    connectStore(
        store, this, [](const LectureDetailAppState& s) -> const auto& {
            return s.lectureData->liveClassRoom.liveClassRoomDetail.topicName;
        },
        [this](const QString& topic) { m_strip->setTitle(topic); });
    // Watches the lecture and the assignments as one selection, so a panel is always built from
    // both parts of the same state.
    connectStore(
        store, this,
        [](const LectureDetailAppState& s) { return selectedParts(s.lectureData, s.assignments); },
        [this](const auto& shown) { showPanel(std::get<0>(shown), std::get<1>(shown)); });
    store->dispatch(lecturedetail::initialFetchLectureDetail(this, nextLoads()));
    // Each switch of the arrangement loads the lecture again.
    reloadOnWidthSwitch(this, [this] { onUpdate(); });
}

void LibraryLectureDetailsScreen::showPanel(
    const AllLecturesData& lecture, const std::vector<LectureAssignmentCardModel>& assignments)
{
    // The panel isn't updated in place: each change builds a new one. On the first call m_panel is
    // still null.
    retire(m_content, m_panel);
    // The upload dialog may outlive the page: then its refresh does nothing.
    QPointer<LibraryLectureDetailsScreen> self(this);
    m_panel = new LectureDetailWidget(
        lecture, assignments,
        [self] {
            if (self)
                self->onUpdate();
        },
        m_content->parentWidget());
    place(m_content, m_panel);
}

void LibraryLectureDetailsScreen::onUpdate()
{
    dispatch(this, lecturedetail::initialFetchLectureDetail(this, nextLoads()));
}

} // namespace ulvo
