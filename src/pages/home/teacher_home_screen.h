#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "pages/home/home_layout_page.h"

namespace ulvo {

// The teacher's dashboard: wide in every window wider than 600 px (the panels beside the
// upcoming-classes side panel), one column otherwise.
class TeacherHomeScreen : public HomeLayoutPage {
    Q_OBJECT
public:
    explicit TeacherHomeScreen(QWidget* parent = nullptr);

    // The same move as the student's: the course page above the home page.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& card);

protected:
    bool wantsWideArrangement(int innerWidth) const override;
    QWidget* buildArrangement(bool wide) override;
};

} // namespace ulvo
