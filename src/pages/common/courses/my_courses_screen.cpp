/*
 * Builds the courses page and keeps its grid in step with the store. The strip is made once in the
 * constructor; the grid is made again in render when the state changes. The first showing, a tap
 * in the strip and a width switch each take a ticket from m_courseLoads and dispatch a load, whose
 * results come back through the store to render.
 */
#include "pages/common/courses/my_courses_screen.h"

#include "pages/common/courses/ui/my_courses_thunks.h"
#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

namespace ulvo {

MyCoursesScreen::MyCoursesScreen()
{
    setObjectName(QStringLiteral("MyCoursesScreen"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    m_content->setAlignment(Qt::AlignTop);
    m_strip = new MyCoursesWidget(&MyCoursesScreen::onPressedMyCourse, content);
    m_content->addWidget(m_strip);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* MyCoursesScreen::getScreen(const ULVOCardModel& card)
{
    MyCoursesAppState initial;
    initial.selectedItem = card;
    return getBaseScreen<MyCoursesAppState>(myCoursesStateReducer, std::move(initial),
                                            new MyCoursesScreen);
}

void MyCoursesScreen::dispatch(QWidget* context, const Action& action)
{
    baseDispatch<MyCoursesAppState>(context, action);
}

void MyCoursesScreen::onPressedMyCourse(QWidget* context, const ULVOCardModel& card)
{
    // A tap whose context lies in no such page is ignored.
    if (auto* page = ancestorOf<MyCoursesScreen>(context))
        dispatch(page, mycourses::showTopicsForCourse(page, card, page->m_courseLoads.next(page)));
}

void MyCoursesScreen::attach(const std::shared_ptr<Store<MyCoursesAppState>>& store)
{
    // The whole state is selected, by reference to avoid a copy. Connecting comes before the first
    // load, so that the load's changes reach render.
    connectStore(
        store, this, [](const MyCoursesAppState& s) -> const auto& { return s; },
        [this](const MyCoursesAppState& s) { render(s); });
    store->dispatch(mycourses::initialFetchTopics(this, m_courseLoads.next(this)));
    // Each switch of the arrangement loads the course again.
    reloadOnWidthSwitch(this, [this] {
        dispatch(this, mycourses::initialFetchTopics(this, m_courseLoads.reload(this)));
    });
}

void MyCoursesScreen::render(const MyCoursesAppState& state)
{
    // There is no grid on the first pass. Later the old one is hidden at once, because
    // removeWidget leaves it a visible child, and deleteLater lets any of its code still on the
    // call stack finish.
    if (m_body) {
        m_content->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new TopicOrLectureWidget(
        QStringLiteral("My Courses (") + state.selectedItem.name + QStringLiteral(")"),
        state.allLectures, state.allTopicsForSelectedCourse, m_content->parentWidget());
    m_body->followLoads(m_courseLoads);
    m_content->addWidget(m_body);
}

} // namespace ulvo
