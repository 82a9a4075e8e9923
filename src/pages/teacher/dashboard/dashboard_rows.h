#pragma once

#include "apiservices/models/assignment/assignment_fields.h"
#include "apiservices/models/cards/latest_assignment_card_model.h"
#include "apiservices/models/cards/latest_completed_class_card_model.h"
#include "apiservices/models/cards/latest_solo_class_card_model.h"
#include "apiservices/models/cards/ulvo_card_model.h"
#include "apiservices/models/ratingfeedback/latest_completed_class_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"

#include <vector>

namespace ulvo {

// The rows of the dashboard lists. A topic without a name is titled "General"; a name is
// shown with only its first letter in upper case.
LatestAssignmentCardModel assignmentCardRow(const AssignmentFields& assignment);
template <typename T>
std::vector<LatestAssignmentCardModel> assignmentCardRows(const std::vector<T>& list)
{
    std::vector<LatestAssignmentCardModel> rows;
    rows.reserve(list.size());
    for (const AssignmentFields& a : list)
        rows.push_back(assignmentCardRow(a));
    return rows;
}
std::vector<LatestSoloClassCardModel>
latestSoloClassRows(const std::vector<AllSoloClassesModelData>& rooms);
std::vector<LatestCompletedClassCardModel>
latestCompletedClassRows(const std::vector<LatestCompletedClassesModelData>& classes);

// The topic cards that "View Details" hands on: the topic, the instructor, and the fixed
// description of the topic (empty when the id is no whole number or the table has none).
ULVOCardModel soloClassTopicCard(const LatestSoloClassCardModel& row);
ULVOCardModel completedClassTopicCard(const LatestCompletedClassCardModel& row);

} // namespace ulvo
