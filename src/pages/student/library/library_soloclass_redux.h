#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// A topic's solo class page's own state: the topic and its solo classes as cards, as the last
// load gave them.
struct LibrarySoloClassReduxAppState {
    ULVOCardModel selectedtopic;
    std::vector<LectureCardModel> allLecturesOfSoloClass;

    bool operator==(const LibrarySoloClassReduxAppState&) const = default;
    QString toString() const;
};

namespace librarysoloclass {
struct UpdateSelectedItem {
    ULVOCardModel value;
};
struct UpdateLectureTopicItem {
    std::vector<LectureCardModel> value;
};
} // namespace librarysoloclass

LibrarySoloClassReduxAppState
librarySoloClassTopicStateReducer(const LibrarySoloClassReduxAppState& state, const Action& action);

} // namespace ulvo
