#include "pages/common/courses/chapterdetail/chapter_detail_screen.h"

#include "base/ui/retire.h"
#include "pages/common/courses/chapterdetail/ui/chapter_detail_thunks.h"
#include "pages/common/courses/widget/chapterdetail/chapter_detail_widget.h"
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "widget/card/list_state_view.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

ChapterDetailScreen::ChapterDetailScreen()
{
    setObjectName(QStringLiteral("ChapterDetailScreen"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upcomingContentPage(content));
}

QWidget* ChapterDetailScreen::getScreen(ULVOCardModel chapter,
                                        std::vector<ULVOCardModel> allChapters)
{
    ChapterDetailAppState initial;
    initial.selectedchapter = std::move(chapter);
    initial.allChapter = std::move(allChapters);
    return getBaseScreen<ChapterDetailAppState>(chapterDetailReducer, std::move(initial),
                                                new ChapterDetailScreen);
}

ChapterDetailScreen* ChapterDetailScreen::of(const QWidget* context)
{
    return ancestorOf<ChapterDetailScreen>(context);
}

void ChapterDetailScreen::onPressedMyCourse(QWidget* context, const ULVOCardModel& chapter)
{
    baseDispatch<ChapterDetailAppState>(context, showTopicsByChapter(context, chapter));
}

void ChapterDetailScreen::onPressedTopic(QWidget* context, const ULVOCardModel& topic)
{
    baseDispatch<ChapterDetailAppState>(context, sendToTopicLectureScreen(context, topic));
}

void ChapterDetailScreen::attach(const std::shared_ptr<Store<ChapterDetailAppState>>& store)
{
    reloadOnWidthSwitch(
        this, [this] { baseDispatch<ChapterDetailAppState>(this, initialFetchTopics(this)); });
    connectStore(
        store, this,
        [](const ChapterDetailAppState& s) {
            return selectedParts(s.selectedchapter, s.allChapter, s.allTopics);
        },
        [this](const auto& shown) {
            render(std::get<0>(shown), std::get<1>(shown), std::get<2>(shown));
        });
    store->dispatch(initialFetchTopics(this));
}

void ChapterDetailScreen::render(const ULVOCardModel& chapter,
                                 const std::vector<ULVOCardModel>& chapters,
                                 const std::vector<ULVOCardModel>& topics)
{
    // The grid is made anew, so its search starts afresh; so is the strip, and its scroll, when
    // another chapter is chosen. The answer to the chapter shown keeps the strip: its chapters
    // stay the same, and rebuilding them would be half of the page's work. While another
    // chapter's topics load, the new grid keeps the old one's height: the page stays where it
    // was scrolled.
    const int gridHeight = m_grid ? m_grid->loadState()->height() : 0;
    const bool stripStays = m_strip && m_stripChapters == chapters && m_stripChosen == chapter;
    if (!stripStays)
        retire(m_content, m_strip);
    retire(m_content, m_grid);
    if (!stripStays) {
        m_strip = new ChapterWidget(QStringLiteral("Physics"), chapters, &onPressedMyCourse);
        m_stripChapters = chapters;
        m_stripChosen = chapter;
    }
    m_grid = new ChapterDetailWidget(&onPressedTopic, topics, chapter);
    m_grid->followLoads(m_loads);
    m_grid->loadState()->keepHeightWhileLoading(gridHeight);
    if (!stripStays)
        place(m_content, m_strip);
    place(m_content, m_grid);
}

} // namespace ulvo
