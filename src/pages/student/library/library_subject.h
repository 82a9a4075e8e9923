#pragma once

#include "widget/card/ulvo_card.h"

#include <QWidget>

#include <vector>

namespace ulvo {

class CardStrip;

// The library panel "Library": the four subject cards in a horizontal list 230 logical pixels
// high. "View Details" calls `onPressed` with the card.
class LibrarySubject : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 230;

    explicit LibrarySubject(ULVOCard::OnTap onPressed, QWidget* parent = nullptr);

    CardStrip* strip() const { return m_strip; }
    std::vector<ULVOCard*> cards() const;

private:
    CardStrip* m_strip;
};

} // namespace ulvo
