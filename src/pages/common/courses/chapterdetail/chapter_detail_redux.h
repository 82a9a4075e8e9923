#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The chapter page's own state: the chapter shown, the strip's chapters and the chapter's
// topics as the last load gave them. Cards compare by value, so an answer equal to what the
// page shows changes nothing.
struct ChapterDetailAppState {
    ULVOCardModel selectedchapter;
    std::vector<ULVOCardModel> allChapter;
    std::vector<ULVOCardModel> allTopics;

    bool operator==(const ChapterDetailAppState&) const = default;
    QString toString() const;
};

namespace chapterdetail {
struct UpdateSelectedChapter {
    ULVOCardModel value;
};
struct UpdateAllTopic {
    std::vector<ULVOCardModel> value;
};
} // namespace chapterdetail

ChapterDetailAppState chapterDetailReducer(const ChapterDetailAppState& state,
                                           const Action& action);

} // namespace ulvo
