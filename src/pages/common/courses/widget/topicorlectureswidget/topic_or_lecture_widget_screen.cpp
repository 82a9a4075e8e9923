/*
 * Shows one of three bodies, fixed at construction by the title: a notice, a grid of topics or a
 * grid of lectures. Search text goes from the header to filterWithQueryText, which filters the
 * lists as given into a new state; updateState stores that state and calls showBody only if the
 * visible list changed. showBody builds the grid from the state, and taps on its cards read the
 * state again to open a page with the cards then shown.
 */
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"

#include "navigation/page_moves.h"
#include "pages/common/courses/chapterdetail/chapter_detail_screen.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/coming_soon_view.h"
#include "widget/card/list_state_view.h"
#include "widget/card/ulvo_card.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/searchbox/search_header.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace ulvo {

namespace {

// The test for Physics is case-sensitive: "Physics" gives topics, while "physics" falls through to
// lectures.
TopicOrLectureWidget::Body bodyFor(const QString& title)
{
    if (ComingSoonView::isComingSoon(title))
        return TopicOrLectureWidget::Body::ComingSoon;
    if (title.contains(u"Physics"))
        return TopicOrLectureWidget::Body::Topics;
    return TopicOrLectureWidget::Body::Lectures;
}

// The cards whose text, in lower case, contains the query in lower case, in their order.
template <typename Card, typename Texts>
std::vector<Card> matching(const std::vector<Card>& cards, const QString& query, Texts texts)
{
    const QString needle = query.toLower();
    std::vector<Card> out;
    // `texts` returns its array by value; the range-for keeps that temporary alive while the inner
    // loop runs.
    for (const Card& card : cards)
        for (const QString& text : texts(card))
            if (text.toLower().contains(needle)) {
                out.push_back(card);
                // One matching text is enough. Without the break, a lecture whose name and topic
                // name both contain the query would be listed twice.
                break;
            }
    return out;
}

} // namespace

// The body is derived from m_title because `title` has been moved from by then. This relies on
// m_title being declared before m_body, as members are initialised in the order of declaration.
TopicOrLectureWidget::TopicOrLectureWidget(QString title, std::vector<LectureCardModel> lectures,
                                           std::vector<ULVOCardModel> topics, QWidget* parent)
    : QFrame(parent)
    , m_title(std::move(title))
    , m_lectures(std::move(lectures))
    , m_topics(std::move(topics))
    , m_body(bodyFor(m_title))
{
    setObjectName(QStringLiteral("TopicOrLectureWidget"));
    style::makeContentPanel(this);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                                 style::kPanelMargin);
    m_column->setSpacing(16);
    m_header = new SearchHeader(
        m_title, [this](const QString& query) { filterWithQueryText(query); }, this);
    m_column->addWidget(m_header);

    // The state must be filled before showBody, which reads its cards from there.
    m_state = initState();
    if (m_body == Body::ComingSoon) {
        m_column->addWidget(buildComingSoon());
        // Leaves m_loadState and m_list null, which is why followLoads tests the one and
        // updateState keeps showBody from running without the other.
        return;
    }
    m_loadState = new ListStateView(this);
    auto* list = new QWidget;
    m_list = new QVBoxLayout(list);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_loadState->setContent(list);
    m_column->addWidget(m_loadState);
    showBody();
}

void TopicOrLectureWidget::followLoads(const LoadGeneration& loads)
{
    if (m_loadState)
        m_loadState->follow(loads);
}

SearchBox* TopicOrLectureWidget::searchField() const
{
    return m_header->searchField();
}

// Fills both lists unfiltered whichever body is shown, with an empty query.
LecturesWidgetAppState TopicOrLectureWidget::initState() const
{
    LecturesWidgetAppState initial;
    initial.allTopicsForSelectedCourse = m_topics;
    initial.filteredLectureForSelectedCourse = m_lectures;
    return initial;
}

void TopicOrLectureWidget::filterWithQueryText(const QString& query)
{
    // Starts from a copy of the current state, so the list that this title does not search is
    // carried over as it is.
    LecturesWidgetAppState next = m_state;
    if (query.isEmpty()) {
        next.allTopicsForSelectedCourse = m_topics;
        next.filteredLectureForSelectedCourse = m_lectures;
    } else if (m_title.contains(u"Physics")) {
        // Filters m_topics rather than the last result, so each query is judged against the full
        // list: going from "wave" back to "wa" can bring cards back.
        next.allTopicsForSelectedCourse =
            matching(m_topics, query, [](const ULVOCardModel& c) { return std::array{c.name}; });
    } else {
        next.filteredLectureForSelectedCourse =
            matching(m_lectures, query, [](const LectureCardModel& c) {
                // A lecture matches by its own name or by its topic's name.
                return std::array{c.name, c.topicName};
            });
    }
    next.query = query;
    updateState(std::move(next));
}

void TopicOrLectureWidget::onPressedMyTopic(QWidget* context, const ULVOCardModel& topic) const
{
    pushWithoutAnimation(context,
                         ChapterDetailScreen::getScreen(topic, m_state.allTopicsForSelectedCourse));
}

void TopicOrLectureWidget::onPressedMyCourse(QWidget* context,
                                             const LectureCardModel& lecture) const
{
    const auto& shown = m_state.filteredLectureForSelectedCourse;
    // Lower-cased first, so that a title such as "Challenge series" counts too.
    if (m_title.toLower().contains(u"challenge"))
        pushWithoutAnimation(context, SoloClassDetailsScreen::getScreen(lecture, false, shown));
    else
        pushWithoutAnimation(context, LibraryLectureDetailsScreen::getScreen(lecture, shown));
}

ComingSoonView* TopicOrLectureWidget::buildComingSoon()
{
    m_soon = new ComingSoonView(m_title, this);
    return m_soon;
}

void TopicOrLectureWidget::updateState(LecturesWidgetAppState state)
{
    if (state == m_state)
        return;
    // Worked out before m_state is overwritten below. Just the list that the body shows is
    // compared: if another letter in the query leaves the same cards, the new query is stored but
    // the grid is not rebuilt.
    const bool listChanged =
        m_body == Body::Topics
            ? state.allTopicsForSelectedCourse != m_state.allTopicsForSelectedCourse
            : state.filteredLectureForSelectedCourse != m_state.filteredLectureForSelectedCourse;
    m_state = std::move(state);
    // While coming soon there is no m_list, and showBody would use a null layout.
    if (listChanged && m_body != Body::ComingSoon)
        showBody();
}

// Replaces the grid or the empty text with one built from m_state. It needs m_list, so the
// constructor calls it last.
void TopicOrLectureWidget::showBody()
{
    for (QWidget* old : {static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_empty)}) {
        if (!old)
            continue;
        m_list->removeWidget(old);
        old->hide();
        // Deleted later from the event loop; taking it out of the layout and hiding it keeps it
        // from showing beside the new content in the meantime.
        old->deleteLater();
    }
    m_grid = nullptr;
    m_empty = nullptr;

    // The taps read the state when they run, so they pass what the search shows then.
    QPointer<TopicOrLectureWidget> self(this);
    BuildGridView::ItemBuilder build;
    std::size_t count = 0;
    if (m_body == Body::Topics) {
        // The builder looks cards up by index in m_state, so this count has to come from the same
        // list. A change to that list brings a new grid through updateState, with a fresh count.
        count = m_state.allTopicsForSelectedCourse.size();
        build = [self](QWidget* context, int i) -> QWidget* {
            return new ULVOCard(context, self->m_state.allTopicsForSelectedCourse.at(i),
                                [self](QWidget* c, const ULVOCardModel& topic) {
                                    // The pointer turns null once the view is destroyed, so a tap
                                    // arriving after that does nothing.
                                    if (self)
                                        self->onPressedMyTopic(c, topic);
                                });
        };
    } else {
        count = m_state.filteredLectureForSelectedCourse.size();
        build = [self](QWidget* context, int i) -> QWidget* {
            return new ULVOLectureCard(context,
                                       self->m_state.filteredLectureForSelectedCourse.at(i),
                                       [self](QWidget* c, const LectureCardModel& lecture) {
                                           if (self)
                                               self->onPressedMyCourse(c, lecture);
                                       });
        };
    }
    if (count == 0) {
        m_empty = new QLabel(QStringLiteral("No items"), m_list->parentWidget());
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setAlignment(Qt::AlignCenter);
        m_list->addWidget(m_empty);
        return;
    }
    // Reached only with at least one card; for an empty list the label is already in place and
    // m_grid stays null.
    m_grid = new BuildGridView(this, build, count, m_list->parentWidget());
    m_list->addWidget(m_grid);
}

// Collects the cells that are topic cards. In a lecture grid the cast fails for each cell, and
// without a grid the loop is skipped, so both cases give an empty list.
std::vector<ULVOCard*> TopicOrLectureWidget::topicCards() const
{
    std::vector<ULVOCard*> out;
    if (m_grid)
        for (int i = 0; i < m_grid->cellCount(); ++i)
            if (auto* card = qobject_cast<ULVOCard*>(m_grid->cell(i)))
                out.push_back(card);
    return out;
}

// The counterpart for lecture cards, empty in a topic grid for the same reason.
std::vector<ULVOLectureCard*> TopicOrLectureWidget::lectureCards() const
{
    std::vector<ULVOLectureCard*> out;
    if (m_grid)
        for (int i = 0; i < m_grid->cellCount(); ++i)
            if (auto* card = qobject_cast<ULVOLectureCard*>(m_grid->cell(i)))
                out.push_back(card);
    return out;
}

} // namespace ulvo
