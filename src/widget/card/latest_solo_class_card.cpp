#include "widget/card/latest_solo_class_card.h"

#include "app/main_scaffold.h"
#include "pages/teacher/dashboard/dashboard_rows.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"

namespace ulvo {

LatestSoloClassCard::LatestSoloClassCard(QWidget* context, const LatestSoloClassCardModel& record,
                                         QWidget* parent)
    : DashboardRowCard(context, record.topic, record.mentorName, record.description,
                       {.descriptionLines = 3, .highlightButton = false}, parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("LatestSoloClassCard"));
}

void LatestSoloClassCard::onViewDetails(QWidget* context)
{
    pushWithoutAnimation(context,
                         SoloclassTopicDetailScreen::getScreen(soloClassTopicCard(m_record)));
}

} // namespace ulvo
