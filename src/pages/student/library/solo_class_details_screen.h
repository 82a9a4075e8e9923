#pragma once

#include "widget/card/model/lecture_card_model.h"

#include <QLabel>

#include <vector>

namespace ulvo {

// Stands in for the solo class details page until its own screen lands: it shows its name and
// keeps what it was opened with.
class SoloClassDetailsScreen : public QLabel {
    Q_OBJECT
public:
    // The page of the solo class `card`; `fromLibrary` says where it was opened from, `lectures`
    // is the list its strip shows.
    static QWidget* getScreen(const LectureCardModel& card, bool fromLibrary,
                              const std::vector<LectureCardModel>& lectures);

    const LectureCardModel& card() const { return m_card; }
    bool fromLibrary() const { return m_fromLibrary; }
    const std::vector<LectureCardModel>& lectures() const { return m_lectures; }

private:
    SoloClassDetailsScreen(LectureCardModel card, bool fromLibrary,
                           std::vector<LectureCardModel> lectures);

    LectureCardModel m_card;
    bool m_fromLibrary;
    std::vector<LectureCardModel> m_lectures;
};

} // namespace ulvo
