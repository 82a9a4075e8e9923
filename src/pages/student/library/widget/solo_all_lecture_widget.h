#pragma once

#include "widget/card/model/lecture_card_model.h"

#include <QFrame>
#include <QList>

#include <vector>

class QLabel;
class QScrollArea;

namespace ulvo {

class ULVOHeading;
class ULVOLectureCard;

// The strip of solo classes atop the solo class details page: "Solo Recording (" with the topic
// name (opened from the library) or "all" (from a course) and ")", then a box 220 logical pixels
// high with one lecture card per class in a horizontal list, or "No items". "View Details" on a
// card stacks a further details page of that class, framed, with the standard transition.
class SoloAlllectureWidget : public QFrame {
    Q_OBJECT
public:
    static constexpr int kBoxHeight = 220;

    SoloAlllectureWidget(std::vector<LectureCardModel> lectures, const QString& topicName,
                         bool fromLibrary, QWidget* parent = nullptr);

    ULVOHeading* heading() const { return m_heading; }
    QLabel* emptyText() const { return m_empty; } // null unless the list is empty
    QScrollArea* list() const { return m_list; }  // null for an empty list
    QList<ULVOLectureCard*> cards() const;

private:
    void open(const LectureCardModel& card);

    std::vector<LectureCardModel> m_lectures;
    ULVOHeading* m_heading;
    QLabel* m_empty = nullptr;
    QScrollArea* m_list = nullptr;
};

} // namespace ulvo
