#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// A topic's lecture page's own state: the topic and its lectures as the last load gave them.
struct LibraryLectureReduxAppState {
    ULVOCardModel selectedtopic;
    std::vector<LectureCardModel> allLecturesOfTopic;

    bool operator==(const LibraryLectureReduxAppState&) const = default;
    QString toString() const;
};

namespace librarylecture {
struct UpdateSelectedItem {
    ULVOCardModel value;
};
struct UpdateLectureTopicItem {
    std::vector<LectureCardModel> value;
};
} // namespace librarylecture

LibraryLectureReduxAppState
LibraryLectureTopicStateReducer(const LibraryLectureReduxAppState& state, const Action& action);

} // namespace ulvo
