#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"

#include <QWidget>

namespace ulvo {

// The teacher's ratings page: the subject's topics as a searchable grid beside the
// upcoming-classes panel; a topic opens its ratings.
class RatingAndFeedback : public QWidget {
    Q_OBJECT
public:
    explicit RatingAndFeedback(QWidget* parent = nullptr);

    // The grid's handler: opens the ratings page of the tapped topic.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& card);
};

} // namespace ulvo
