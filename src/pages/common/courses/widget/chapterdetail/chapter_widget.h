#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "widget/card/card_strip.h"
#include "widget/card/ulvo_card.h"

#include <QString>

#include <vector>

namespace ulvo {

// A strip of cards under a heading: one ULVOCard per card in a row 230 logical pixels high that
// scrolls sideways, or "No items" when there are none. "View Details" on a card calls
// `onPressed` with it. Its scroll position lives and ends with the view.
class ChapterWidget : public CardStrip {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 230;

    ChapterWidget(QString title, std::vector<ULVOCardModel> cards, ULVOCard::OnTap onPressed,
                  QWidget* parent = nullptr);

    const std::vector<ULVOCard*>& chapterCards() const { return m_cards; }

private:
    std::vector<ULVOCard*> m_cards;
};

} // namespace ulvo
