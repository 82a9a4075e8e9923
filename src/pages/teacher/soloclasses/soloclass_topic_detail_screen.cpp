/*
 * Builds the solo topic page and redraws its two panels from the page's own store. getScreen seeds
 * that store with the given card; attach then ties the topic strip and the details panel to their
 * parts of the state and dispatches the first load. A tapped card goes through onPressedMyCourse
 * into the same store, so the panels change by way of the state and are not set by the handler.
 */
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"

#include "base/ui/retire.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/teacher/soloclasses/ui/soloclass_topic_detail_thunks.h"
#include "pages/teacher/soloclasses/widget/soloclassroom_description_widgets.h"
#include "pages/teacher/soloclasses/widget/soloclassroom_topics_widgets.h"
#include "widget/card/list_state_view.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

#include <utility>

namespace ulvo {

namespace {

using TopicDetailState = SoloclassTopicDetailReduxAppState;

} // namespace

SoloclassTopicDetailScreen::SoloclassTopicDetailScreen()
{
    setObjectName(QStringLiteral("SoloclassTopicDetailScreen"));
    auto* content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(16);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_detailsState = new ListStateView(content);
    // The state view follows the material loads for the page's whole life, while the topic loads
    // are followed by each new strip in renderTopics.
    m_detailsState->follow(m_materialLoads);
    m_content->addWidget(m_detailsState);
    column->addWidget(upcomingContentPage(content));
}

QWidget* SoloclassTopicDetailScreen::getScreen(const ULVOCardModel& card)
{
    TopicDetailState initial;
    initial.selectedTopic = card;
    return getBaseScreen<TopicDetailState>(soloclassTopicDetailReducer, std::move(initial),
                                           new SoloclassTopicDetailScreen);
}

bool SoloclassTopicDetailScreen::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<TopicDetailState>(context, action);
}

void SoloclassTopicDetailScreen::onPressedMyCourse(QWidget* context, const ULVOCardModel& card)
{
    dispatch(context, soloclasstopicdetail::fetchTopicsDetailForSoloClassRoom(context, card));
}

SoloclassTopicDetailScreen* SoloclassTopicDetailScreen::of(const QWidget* context)
{
    return ancestorOf<SoloclassTopicDetailScreen>(context);
}

ULVOCardModel SoloclassTopicDetailScreen::card() const
{
    const auto store = findStore<TopicDetailState>(this);
    return store ? store->state().selectedTopic : ULVOCardModel{};
}

void SoloclassTopicDetailScreen::attach(const std::shared_ptr<Store<TopicDetailState>>& store)
{
    reloadOnWidthSwitch(this,
                        [this] { dispatch(this, soloclasstopicdetail::initialFetchTopics(this)); });
    connectStore(
        store, this, [](const TopicDetailState& s) -> const auto& { return s.allTopics; },
        [this](const std::vector<ULVOCardModel>& topics) { renderTopics(topics); });
    // Topic and material are selected together, so a change of either one rebuilds the panel: a
    // new choice shows its name at once, over the material still held in the state.
    connectStore(
        store, this,
        [](const TopicDetailState& s) {
            return selectedParts(s.selectedTopic, s.soloclasstopicdetail);
        },
        [this](const auto& shown) { renderDetails(std::get<1>(shown), std::get<0>(shown)); });
    // Dispatched after both connections are made, so that what the load changes in the state
    // reaches the panels.
    store->dispatch(soloclasstopicdetail::initialFetchTopics(this));
}

void SoloclassTopicDetailScreen::renderTopics(const std::vector<ULVOCardModel>& topics)
{
    // The strip is replaced, not updated. The old one has to be retired while m_topics still
    // points to it, and the new one must follow the topic loads again and go back to index 0,
    // above the state view.
    retire(m_content, m_topics);
    m_topics =
        new SoloclassroomTopicsWidgets(topics, &onPressedMyCourse, m_content->parentWidget());
    m_topics->followLoads(m_topicLoads);
    place(m_content, m_topics, 0);
}

void SoloclassTopicDetailScreen::renderDetails(
    const SoloclassTopicwiseDetailsResponseModel& details, const ULVOCardModel& topic)
{
    // Built under the page, so that it finds the user's role and the window's width; the state
    // view deletes the details it showed before.
    m_details = new SoloclassroomDescriptionWidgets(details, topic, m_detailsState);
    m_detailsState->setContent(m_details);
}

} // namespace ulvo
