/*
 * Builds the topic page and redraws it from its store. getScreen fills the first state with the
 * topic and the strip's topics; the lectures follow from the load that attach starts. A tap in the
 * strip or a width switch starts a further load, and a change of the state makes both the strip
 * and the grid anew in render.
 */
#include "pages/common/courses/topiclecture/topic_lecture_screen.h"

#include "base/ui/retire.h"
#include "pages/common/courses/topiclecture/ui/topic_lecture_thunks.h"
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

namespace ulvo {

TopicLectureScreen::TopicLectureScreen()
{
    setObjectName(QStringLiteral("TopicLectureScreen"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* TopicLectureScreen::getScreen(ULVOCardModel topic, std::vector<ULVOCardModel> allTopics)
{
    TopicLectureAppState initial;
    initial.selectedTopic = std::move(topic);
    initial.allTopics = std::move(allTopics);
    return getBaseScreen<TopicLectureAppState>(topicLectureReducer, std::move(initial),
                                               new TopicLectureScreen);
}

TopicLectureScreen* TopicLectureScreen::of(const QWidget* context)
{
    return ancestorOf<TopicLectureScreen>(context);
}

void TopicLectureScreen::onPressedMyCourse(QWidget* context, const ULVOCardModel& topic)
{
    // Making the thunk already takes the page's next ticket, so the tap outdates the load before
    // it even ahead of the dispatch.
    baseDispatch<TopicLectureAppState>(context, showLecturesForTopic(context, topic));
}

void TopicLectureScreen::attach(const std::shared_ptr<Store<TopicLectureAppState>>& store)
{
    reloadOnWidthSwitch(
        this, [this] { baseDispatch<TopicLectureAppState>(this, initialFetchLecture(this)); });
    // The view is connected before the first load is dispatched: that load changes the state, and
    // render has to hear of it.
    connectStore(
        store, this, [](const TopicLectureAppState& s) -> const auto& { return s; },
        [this](const TopicLectureAppState& s) { render(s); });
    store->dispatch(initialFetchLecture(this));
}

void TopicLectureScreen::render(const TopicLectureAppState& state)
{
    // Both views are made anew, so the strip's scroll and the grid's search start afresh.
    retire(m_content, m_strip);
    retire(m_content, m_lectures);
    m_strip = new ChapterWidget(QStringLiteral("Physics"), state.allTopics, &onPressedMyCourse);
    // The third list, which the courses page fills with chapters, stays empty here. A topic named
    // Optics gives the title "Topic (Optics)".
    m_lectures = new TopicOrLectureWidget(QStringLiteral("Topic (") + state.selectedTopic.name +
                                              QStringLiteral(")"),
                                          state.allTopicBasedLecture, {});
    m_lectures->followLoads(m_loads);
    place(m_content, m_strip);
    place(m_content, m_lectures);
}

} // namespace ulvo
