#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "apiservices/models/soloclasses/soloclass_topicwise_details_response_model.h"
#include "base/action.h"
#include "base/record_identity.h"

#include <QString>

#include <vector>

namespace ulvo {

// The solo topic page's own state. A `selectedTopic` with an empty id means that no topic is
// chosen yet; the material is the answer last applied (its empty form until then), compared by
// identity.
struct SoloclassTopicDetailReduxAppState {
    ULVOCardModel selectedTopic;
    std::vector<ULVOCardModel> allTopics;
    Rec<SoloclassTopicwiseDetailsResponseModel> soloclasstopicdetail;

    bool operator==(const SoloclassTopicDetailReduxAppState&) const = default;
    QString toString() const;
};

namespace soloclasstopicdetail {
struct UpdateAllTopicDetails {
    SoloclassTopicwiseDetailsResponseModel value;
};
struct UpdateAllTopic {
    std::vector<ULVOCardModel> value;
};
struct UpdateSelectedTopic {
    ULVOCardModel value;
};
} // namespace soloclasstopicdetail

SoloclassTopicDetailReduxAppState
soloclassTopicDetailReducer(const SoloclassTopicDetailReduxAppState& state, const Action& action);

} // namespace ulvo
