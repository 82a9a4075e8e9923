/*
 * Hands the record's topic, mentor name and description to the base row card, with three
 * description lines and no highlighted button, and keeps its own copy of the record.
 */
#include "widget/card/latest_solo_class_card.h"

namespace ulvo {

LatestSoloClassCard::LatestSoloClassCard(QWidget* context, const LatestSoloClassCardModel& record,
                                         ViewDetails onViewDetails, QWidget* parent)
    : DashboardRowCard(context, record.topic, record.mentorName, record.description,
                       {.descriptionLines = 3, .highlightButton = false}, std::move(onViewDetails),
                       parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("LatestSoloClassCard"));
}

} // namespace ulvo
