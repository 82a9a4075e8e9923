#pragma once

#include "apiservices/models/cards/topic_assignment_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"
#include "base/record_identity.h"

#include <QString>

#include <vector>

namespace ulvo {

// A topic's assignments page's own state: the topic and its assignments as the last load gave
// them. Both compare by identity: every load hands the list over anew.
struct AssignmentTopicScreenAppState {
    Rec<ULVOCardModel> selectedtopic;
    RecList<TopicAssignmentCardModel> allAssignmentOfTopic;

    bool operator==(const AssignmentTopicScreenAppState&) const = default;
    QString toString() const;
};

namespace assignmenttopic {
struct UpdateSelectedItem {
    ULVOCardModel value;
};
struct UpdateAssignmentItem {
    std::vector<TopicAssignmentCardModel> value;
};
} // namespace assignmenttopic

AssignmentTopicScreenAppState
assignmentTopicStateReducer(const AssignmentTopicScreenAppState& state, const Action& action);

} // namespace ulvo
