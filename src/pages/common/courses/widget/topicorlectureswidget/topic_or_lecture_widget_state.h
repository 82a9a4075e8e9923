#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// What the topic-or-lecture grid shows: the topic cards and the lecture cards that the search
// left, and the search text. The view keeps it and replaces it whole on every search.
struct LecturesWidgetAppState {
    std::vector<ULVOCardModel> allTopicsForSelectedCourse;
    QString query;
    std::vector<LectureCardModel> filteredLectureForSelectedCourse;

    bool operator==(const LecturesWidgetAppState&) const = default;
    QString toString() const;
};

} // namespace ulvo
