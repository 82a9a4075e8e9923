#pragma once

#include "apiservices/models/cards/lecture_card_model.h"

#include <QWidget>

#include <vector>

namespace ulvo {

class CardStrip;
class ULVOLectureCard;

// The strip of lectures over a lecture's details: "Physics ( <title> )" over a box 220 logical
// pixels high of lecture cards ("No items" when there are none). "View Details" opens that
// lecture's details page with the strip's whole list.
class LibraryAlllectureWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 220;

    LibraryAlllectureWidget(const QString& title, std::vector<LectureCardModel> lectures,
                            QWidget* parent = nullptr);

    void setTitle(const QString& title);

    CardStrip* strip() const { return m_strip; }
    std::vector<ULVOLectureCard*> cards() const;

private:
    std::vector<LectureCardModel> m_lectures;
    CardStrip* m_strip;
};

} // namespace ulvo
