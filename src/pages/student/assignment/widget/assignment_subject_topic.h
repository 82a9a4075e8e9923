#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "widget/card/ulvo_card.h"

#include <QWidget>

#include <vector>

namespace ulvo {

class BuildGridView;

// A grid of topic cards (three columns in a wide window, one otherwise); "View Details" on a
// card calls `onPressed` with it. An empty list shows nothing at all.
class AssignmentSubjectTopic : public QWidget {
    Q_OBJECT
public:
    AssignmentSubjectTopic(std::vector<ULVOCardModel> topics, ULVOCard::OnTap onPressed,
                           QWidget* parent = nullptr);

    const std::vector<ULVOCardModel>& topics() const { return m_topics; }
    BuildGridView* grid() const { return m_grid; } // null for an empty list
    std::vector<ULVOCard*> cards() const;

private:
    std::vector<ULVOCardModel> m_topics;
    BuildGridView* m_grid = nullptr;
};

} // namespace ulvo
