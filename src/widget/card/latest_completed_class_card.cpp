/*
 * Fills the dashboard card from a completed class's record, with a three-line description and a
 * plain text button, and keeps a copy.
 */
#include "widget/card/latest_completed_class_card.h"

namespace ulvo {

// The base reads the parameter because m_record is only initialised after it.
LatestCompletedClassCard::LatestCompletedClassCard(const LatestCompletedClassCardModel& record,
                                                   QWidget* context, ViewDetails onViewDetails,
                                                   QWidget* parent)
    : DashboardRowCard(context, record.topicName, record.mentorName, record.description,
                       {.descriptionLines = 3, .highlightButton = false}, std::move(onViewDetails),
                       parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("LatestCompletedClassCard"));
}

} // namespace ulvo
