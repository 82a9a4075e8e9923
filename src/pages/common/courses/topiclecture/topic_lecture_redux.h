#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "apiservices/models/mycourses/all_lectures_for_topic_response_model.h"
#include "base/action.h"

#include <QString>

#include <vector>

namespace ulvo {

// The topic page's own state: the topic shown, the strip's topics and the topic's lectures as
// the last load gave them, compared by value.
struct TopicLectureAppState {
    ULVOCardModel selectedTopic;
    std::vector<ULVOCardModel> allTopics;
    std::vector<LectureCardModel> allTopicBasedLecture;

    bool operator==(const TopicLectureAppState&) const = default;
    QString toString() const;
};

namespace topiclecture {
struct UpdateSelectedTopic {
    ULVOCardModel value;
};
struct UpdateAllTopic {
    std::vector<LectureCardModel> value;
};
} // namespace topiclecture

TopicLectureAppState topicLectureReducer(const TopicLectureAppState& state, const Action& action);

// One lecture of a topic as its card: the record's id in decimal, "Lecture " and the lecture
// number as the name, an empty status, the detail's description and topic name, the date as
// "dd/MM/yyyy" (a timestamp with a zone by its UTC date) and the class level's label. Throws
// json::ReadError when the date does not read.
LectureCardModel lectureCardFromTopicLecture(const AllLecturesForTopicResponseModelData& lecture);

// The cards of a topic's lectures, in the answer's order; throws as above when any date does
// not read, so one bad record fails the whole list.
std::vector<LectureCardModel>
lectureCardsFromTopicLectures(const std::vector<AllLecturesForTopicResponseModelData>& lectures);

} // namespace ulvo
