/*
 * Turns backend records into the rows of the dashboard lists, and rows into the topic cards that
 * are handed on. These are plain conversions without shared state, one row per record in the same
 * order. Titles are settled when the row is made, while the topic's description is looked up only
 * when a topic card is asked for.
 */
#include "pages/teacher/dashboard/dashboard_rows.h"

#include "base/build_settings.h"
#include "data/hardcoded/topic_descriptions.h"
#include "utils/extensions.h"

namespace ulvo {

namespace {

// "" becomes "General" and "optics" becomes "Optics".
QString topicTitle(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("General")
                          : StringExtensions::capitalizeFirstLetter(name);
}

// An id that cannot be read as a number gives an empty description, and no lookup is made.
QString describedTopic(const QString& topicId)
{
    const auto id = readTopicId(topicId);
    return id ? topicDescription(*id) : QString();
}

} // namespace

LatestAssignmentCardModel assignmentCardRow(const AssignmentFields& a)
{
    return {QString::number(a.id), topicTitle(a.topicName), a.topicId, a.instructorName,
            a.description};
}

std::vector<LatestSoloClassCardModel>
latestSoloClassRows(const std::vector<AllSoloClassesModelData>& rooms)
{
    std::vector<LatestSoloClassCardModel> rows;
    rows.reserve(rooms.size());
    // The values are matched to the model's fields by position. Here the topic id comes before the
    // title, while the assignment and completed class rows put the title first, so the lines
    // cannot be copied between them.
    for (const AllSoloClassesModelData& r : rooms)
        rows.push_back(
            {QString::number(r.id), r.topicId, topicTitle(r.topic), r.mentorName, r.description});
    return rows;
}

std::vector<LatestCompletedClassCardModel>
latestCompletedClassRows(const std::vector<LatestCompletedClassesModelData>& classes)
{
    std::vector<LatestCompletedClassCardModel> rows;
    rows.reserve(classes.size());
    for (const LatestCompletedClassesModelData& c : classes) {
        const LiveClassRoomDetail& detail = c.liveClassRoomDetail;
        rows.push_back({QString::number(c.id), topicTitle(detail.topicName), detail.topicId,
                        c.mentorName, detail.description});
    }
    return rows;
}

// The instructor comes from the build settings, not from the row's mentor. An empty topic is not
// replaced by "General" here; rows from latestSoloClassRows already carry that title.
ULVOCardModel soloClassTopicCard(const LatestSoloClassCardModel& row)
{
    return {row.topicId, StringExtensions::capitalizeFirstLetter(row.topic),
            BuildSettings::current().instructorName, describedTopic(row.topicId)};
}

ULVOCardModel completedClassTopicCard(const LatestCompletedClassCardModel& row)
{
    return {row.topicId, row.topicName, BuildSettings::current().instructorName,
            describedTopic(row.topicId)};
}

} // namespace ulvo
