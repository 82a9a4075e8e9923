#pragma once

#include "widget/card/model/ulvo_card_model.h"
#include "widget/card/ulvo_card.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

namespace ulvo {

class ULVOHeading;

// A strip of cards under a heading, in a content panel: one ULVOCard per card in a row 230
// logical pixels high that scrolls sideways, or "No items" when there are none. "View Details"
// on a card calls `onPressed` with it. Its scroll position lives and ends with the view.
class ChapterWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 230;
    static constexpr int kCardGap = 16;

    ChapterWidget(QString title, std::vector<ULVOCardModel> cards, ULVOCard::OnTap onPressed,
                  QWidget* parent = nullptr);

    ULVOHeading* heading() const { return m_heading; }
    const std::vector<ULVOCard*>& cards() const { return m_cards; }
    QScrollArea* strip() const { return m_strip; } // null when there are no cards
    QLabel* emptyText() const { return m_empty; }  // null when there are cards

private:
    ULVOHeading* m_heading = nullptr;
    QScrollArea* m_strip = nullptr;
    QLabel* m_empty = nullptr;
    std::vector<ULVOCard*> m_cards;
};

} // namespace ulvo
