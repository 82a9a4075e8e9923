#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"
#include "base/store.h"

#include <QString>

#include <vector>

namespace ulvo {

// The subject topic grid's own state: every topic of the subject and the ones the search
// shows, compared by value. The search text lives in the search box only.
struct AllTopicsWidgetAppState {
    std::vector<ULVOCardModel> allSubjectTopics;
    std::vector<ULVOCardModel> filterSubjectTopics;

    bool operator==(const AllTopicsWidgetAppState&) const = default;
    QString toString() const;
};

namespace alltopics {
struct UpdateAllSubjectTopicItem {
    std::vector<ULVOCardModel> value;
};
struct FilteredSubjectTopicItem {
    std::vector<ULVOCardModel> value;
};
} // namespace alltopics

AllTopicsWidgetAppState allTopicWidgetStateReducer(const AllTopicsWidgetAppState& state,
                                                   const Action& action);

// Shows the topics whose name contains `query`, ignoring letter case, from all the subject's
// topics; every topic for an empty query.
Thunk<AllTopicsWidgetAppState> filterWithQueryText(QString query);

} // namespace ulvo
