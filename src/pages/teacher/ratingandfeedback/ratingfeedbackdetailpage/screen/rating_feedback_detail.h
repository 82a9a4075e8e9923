#pragma once

#include "widget/card/model/ulvo_card_model.h"

#include <QLabel>

namespace ulvo {

// Stands in for the ratings of a topic until its own page lands: it shows its name and keeps its
// topic card.
class RatingFeedbackDetail : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen(const ULVOCardModel& card);

    const ULVOCardModel& card() const { return m_card; }

private:
    explicit RatingFeedbackDetail(ULVOCardModel card);

    ULVOCardModel m_card;
};

} // namespace ulvo
