#pragma once

#include "apiservices/models/cards/lecture_card_model.h"
#include "widget/card/card_strip.h"

#include <QList>

#include <vector>

namespace ulvo {

class ULVOLectureCard;

// The strip of solo classes atop the solo class details page: "Solo Recording (" with the topic
// name (opened from the library) or "all" (from a course) and ")", then a box 220 logical pixels
// high with one lecture card per class in a horizontal list, or "No items". "View Details" on a
// card stacks a further details page of that class, framed, with the standard transition.
class SoloAlllectureWidget : public CardStrip {
    Q_OBJECT
public:
    static constexpr int kBoxHeight = 220;

    SoloAlllectureWidget(std::vector<LectureCardModel> lectures, const QString& topicName,
                         bool fromLibrary, QWidget* parent = nullptr);

    QList<ULVOLectureCard*> lectureCards() const;

private:
    void open(const LectureCardModel& card);

    std::vector<LectureCardModel> m_lectures;
};

} // namespace ulvo
