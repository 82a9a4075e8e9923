/*
 * Turns the solo topic page's actions into new states: each of its three actions replaces one
 * field in a copy, and an action of another type gives back the state as it came.
 */
#include "pages/teacher/soloclasses/soloclass_topic_detail_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString SoloclassTopicDetailReduxAppState::toString() const
{
    return text::form(
        "SoloclassTopicDetailReduxAppState",
        {{"selectedTopic", selectedTopic.name},
         {"allTopics", text::ofRecords(allTopics, "ULVOCardModel")},
         {"soloclasstopicdetail", text::record("SoloclassTopicwiseDetailsResponseModel")}});
}

SoloclassTopicDetailReduxAppState
soloclassTopicDetailReducer(const SoloclassTopicDetailReduxAppState& state, const Action& action)
{
    namespace a = soloclasstopicdetail;
    // The copy carries over the fields that the action does not touch, so choosing a topic keeps
    // the earlier material until UpdateAllTopicDetails arrives.
    auto next = state;
    if (const auto* u = action.action_cast<a::UpdateAllTopicDetails>())
        next.soloclasstopicdetail = u->value;
    else if (const auto* u = action.action_cast<a::UpdateAllTopic>())
        next.allTopics = u->value;
    else if (const auto* u = action.action_cast<a::UpdateSelectedTopic>())
        next.selectedTopic = u->value;
    else
        return state;
    return next;
}

} // namespace ulvo
