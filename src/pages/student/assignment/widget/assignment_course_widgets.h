#pragma once

#include "widget/card/ulvo_card.h"

#include <QWidget>

#include <vector>

class QScrollArea;

namespace ulvo {

// "My Assignments": the Physics, Mathematics and Chemistry cards in a horizontally scrolling
// strip 210 logical pixels high; "View Details" on a card calls `onPressed` with it. The strip
// never asks the backend for subjects.
class AssignmentCourseWidgets : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 210;
    static constexpr int kCardGap = 33;

    explicit AssignmentCourseWidgets(ULVOCard::OnTap onPressed, QWidget* parent = nullptr);

    const std::vector<ULVOCard*>& cards() const { return m_cards; }
    QScrollArea* strip() const { return m_strip; }

private:
    QScrollArea* m_strip = nullptr;
    std::vector<ULVOCard*> m_cards;
};

} // namespace ulvo
