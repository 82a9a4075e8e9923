#include "pages/common/courses/topiclecture/topic_lecture_redux.h"

#include "base/text_form.h"
#include "utils/class_constants.h"
#include "utils/format_time.h"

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
    const std::optional<IsoDateTime> day = readIsoDateTime(lecture.scheduledDate);
    if (!day)
        throw json::ReadError("scheduledDate is not a date");
    const LiveClassRoomDetail& detail = lecture.liveClassRoomDetail;
    return LectureCardModel(QString::number(lecture.id), lecture.roomId,
                            QStringLiteral("Lecture ") + QString::number(detail.lectureNo),
                            QString(), detail.description, detail.topicName,
                            day->date.toString(QStringLiteral("dd/MM/yyyy")),
                            ClassLevel::getValueFromName(lecture.classLevel));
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
