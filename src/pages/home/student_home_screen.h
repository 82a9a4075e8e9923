#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "pages/home/home_layout_page.h"

namespace ulvo {

// The student's dashboard. At least 800 px inside its margins (a window of 840 or more): the
// panels beside the upcoming-classes side panel; narrower: one column.
class StudentHomeScreen : public HomeLayoutPage {
    Q_OBJECT
public:
    static constexpr int kWideArrangementWidth = 800;

    explicit StudentHomeScreen(QWidget* parent = nullptr);

    // The course page for the card, pushed above the home page in its own frame.
    static void onPressedMyCourse(QWidget* context, const ULVOCardModel& card);
    // The library page for the subject card, pushed the same way.
    static void onPressedLibrary(QWidget* context, const ULVOCardModel& card);

protected:
    bool wantsWideArrangement(int innerWidth) const override;
    QWidget* buildArrangement(bool wide) override;
};

} // namespace ulvo
