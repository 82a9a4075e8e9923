#include "widget/card/latest_assignment_card.h"

#include "app/main_scaffold.h"
#include "pages/teacher/uploads/mainpage/myuploads.h"

namespace ulvo {

LatestAssignmentCard::LatestAssignmentCard(const LatestAssignmentCardModel& record,
                                           QWidget* context, QWidget* parent)
    : DashboardRowCard(context, record.topicName, record.instructorName, record.description,
                       {.descriptionLines = 2, .highlightButton = true}, parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("LatestAssignmentCard"));
}

void LatestAssignmentCard::onViewDetails(QWidget* context)
{
    pushWithoutAnimation(context, new MyUploads);
}

} // namespace ulvo
