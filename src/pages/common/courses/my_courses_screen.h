#pragma once

#include "widget/card/model/ulvo_card_model.h"

#include <QLabel>

namespace ulvo {

// Stands in for the course page until its own screen lands: it shows its name.
class MyCoursesScreen : public QLabel {
    Q_OBJECT
public:
    static QWidget* getScreen(const ULVOCardModel& card);

    const ULVOCardModel& card() const { return m_card; }

private:
    explicit MyCoursesScreen(ULVOCardModel card);

    ULVOCardModel m_card;
};

} // namespace ulvo
