/*
 * Keeps the full topic list and the filtered one apart in the state. A search reads the full list
 * and replaces only the filtered one, so shortening a query can bring topics back.
 */
#include "pages/common/alltopicswidget/all_topics_widget_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString AllTopicsWidgetAppState::toString() const
{
    return text::form(
        "AllTopicsWidgetAppState",
        {{"allSubjectTopics", text::ofRecords(allSubjectTopics, "ULVOCardModel")},
         {"filterSubjectTopics", text::ofRecords(filterSubjectTopics, "ULVOCardModel")}});
}

AllTopicsWidgetAppState allTopicWidgetStateReducer(const AllTopicsWidgetAppState& state,
                                                   const Action& action)
{
    // Each action replaces one list and leaves the other as it was: a new full list does not
    // refresh the filtered one, which needs its own action.
    auto next = state;
    if (const auto* a = action.action_cast<alltopics::UpdateAllSubjectTopicItem>())
        next.allSubjectTopics = a->value;
    else if (const auto* a = action.action_cast<alltopics::FilteredSubjectTopicItem>())
        next.filterSubjectTopics = a->value;
    else
        return state;
    return next;
}

Thunk<AllTopicsWidgetAppState> filterWithQueryText(QString query)
{
    return [query = std::move(query)](std::shared_ptr<Store<AllTopicsWidgetAppState>> store) {
        store->dispatch(alltopics::FilteredSubjectTopicItem{
            cardsNamed(store->state().allSubjectTopics, query)});
    };
}

} // namespace ulvo
