/*
 * Fills the dashboard card from an assignment record, with a two-line description and a
 * highlighted button, and keeps a copy.
 */
#include "widget/card/latest_assignment_card.h"

namespace ulvo {

// The base is constructed before m_record, so its texts come from the parameter.
LatestAssignmentCard::LatestAssignmentCard(const LatestAssignmentCardModel& record,
                                           QWidget* context, ViewDetails onViewDetails,
                                           QWidget* parent)
    : DashboardRowCard(context, record.topicName, record.instructorName, record.description,
                       {.descriptionLines = 2, .highlightButton = true}, std::move(onViewDetails),
                       parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("LatestAssignmentCard"));
}

} // namespace ulvo
