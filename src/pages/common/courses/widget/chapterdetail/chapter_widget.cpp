/*
 * Builds the cards and keeps them in two lists: `views` for the strip's setCards, which takes
 * plain widgets, and m_cards, which keeps their own type for chapterCards().
 */
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"

namespace ulvo {

ChapterWidget::ChapterWidget(QString title, std::vector<ULVOCardModel> cards,
                             ULVOCard::OnTap onPressed, QWidget* parent)
    : CardStrip(title, kStripHeight, parent)
{
    setObjectName(QStringLiteral("ChapterWidget"));
    std::vector<QWidget*> views;
    for (const ULVOCardModel& card : cards) {
        auto* view = new ULVOCard(this, card, onPressed);
        views.push_back(view);
        m_cards.push_back(view);
    }
    setCards(views);
}

} // namespace ulvo
