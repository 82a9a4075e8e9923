#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"

namespace ulvo {

SoloclassTopicDetailScreen::SoloclassTopicDetailScreen(ULVOCardModel card)
    : m_card(std::move(card))
{
    setObjectName(QStringLiteral("SoloclassTopicDetailScreen"));
    setText(objectName());
}

QWidget* SoloclassTopicDetailScreen::getScreen(const ULVOCardModel& card)
{
    return new SoloclassTopicDetailScreen(card);
}

} // namespace ulvo
