#pragma once

#include "widget/card/model/lecture_card_model.h"

#include <QLabel>

#include <vector>

namespace ulvo {

// Stands in for the lecture details page until its own screen lands: it shows its name and
// keeps what it was opened with.
class LibraryLectureDetailsScreen : public QLabel {
    Q_OBJECT
public:
    // The page of the lecture `card`; `lectures` is the list its strip shows.
    static QWidget* getScreen(const LectureCardModel& card,
                              const std::vector<LectureCardModel>& lectures);

    const LectureCardModel& card() const { return m_card; }
    const std::vector<LectureCardModel>& lectures() const { return m_lectures; }

private:
    LibraryLectureDetailsScreen(LectureCardModel card, std::vector<LectureCardModel> lectures);

    LectureCardModel m_card;
    std::vector<LectureCardModel> m_lectures;
};

} // namespace ulvo
