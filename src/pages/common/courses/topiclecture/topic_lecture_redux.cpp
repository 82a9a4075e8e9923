/*
 * Holds the topic page's state changes and makes lecture cards from a topic's records. Each of its
 * actions replaces one field in a copy of the state; any other action returns the state as it was.
 * The cards come from the courses page's lectureCardOf, which throws on a date that does not read.
 */
#include "pages/common/courses/topiclecture/topic_lecture_redux.h"

#include "base/text_form.h"
#include "pages/common/courses/my_courses_redux.h"

namespace ulvo {

QString TopicLectureAppState::toString() const
{
    return text::form(
        "TopicLectureAppState",
        {{"selectedTopic", selectedTopic.name},
         {"allTopics", text::ofRecords(allTopics, "ULVOCardModel")},
         {"allTopicBasedLecture", text::ofRecords(allTopicBasedLecture, "LectureCardModel")}});
}

TopicLectureAppState topicLectureReducer(const TopicLectureAppState& state, const Action& action)
{
    auto next = state;
    // UpdateAllTopic below carries lectures, not topics: allTopics keeps what the page started
    // with.
    if (const auto* a = action.action_cast<topiclecture::UpdateSelectedTopic>())
        next.selectedTopic = a->value;
    else if (const auto* a = action.action_cast<topiclecture::UpdateAllTopic>())
        next.allTopicBasedLecture = a->value;
    else
        return state;
    return next;
}

LectureCardModel lectureCardFromTopicLecture(const AllLecturesForTopicResponseModelData& lecture)
{
    // The id is the record's own number, where courseLectureCard uses the room id.
    return lectureCardOf(lecture, lecture.liveClassRoomDetail, QString::number(lecture.id));
}

std::vector<LectureCardModel>
lectureCardsFromTopicLectures(const std::vector<AllLecturesForTopicResponseModelData>& lectures)
{
    std::vector<LectureCardModel> cards;
    cards.reserve(lectures.size());
    for (const AllLecturesForTopicResponseModelData& lecture : lectures)
        cards.push_back(lectureCardFromTopicLecture(lecture));
    return cards;
}

} // namespace ulvo
