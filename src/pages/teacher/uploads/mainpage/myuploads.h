#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"

#include <QWidget>

namespace ulvo {

// The teacher's uploads: the subject's topic grid titled "My Uploads" beside the upcoming
// classes; a topic opens its assignments. The page itself loads nothing.
class MyUploads : public QWidget {
    Q_OBJECT
public:
    explicit MyUploads(QWidget* parent = nullptr);

    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& topic);
    QWidget* topicGrid() const { return m_grid; }

private:
    QWidget* m_grid;
};

// Opens the uploads page above the context: an assignment card's "View Details".
void openUploads(QWidget* context);

} // namespace ulvo
